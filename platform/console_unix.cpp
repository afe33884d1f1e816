#include "platform/console.h"

#include <QFile>

#include <unistd.h>

QList<CommandArgument> CommandLineArguments(int argc, char **argv)
{
    QList<CommandArgument> arguments;
    for (int i = 1; i < argc; ++i) {
        const QByteArray bytes(argv[i]);
        const QString text = QFile::decodeName(bytes);
        arguments.append({bytes, text, QFile::encodeName(text) == bytes});
    }
    return arguments;
}

SystemError WriteStandardOutput(const QString &text)
{
    // Straight to the system, so that a full disk or a closed output is told by the write
    // that met it.
    const QByteArray bytes = text.toUtf8();
    return WriteToSystemHandle(STDOUT_FILENO, bytes.constData(), bytes.size());
}

void WriteStandardError(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    WriteToSystemHandle(STDERR_FILENO, bytes.constData(), bytes.size());
}
