#include "platform/console.h"

#include <QFile>

#include <cerrno>
#include <unistd.h>

namespace {

SystemError WriteAll(int handle, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = write(handle, data, std::size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return SystemErrorOfCode(errno);
        }
        data += written;
        left -= written;
    }
    return {};
}

} // namespace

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
    return WriteAll(STDOUT_FILENO, text.toUtf8());
}

void WriteStandardError(const QString &text)
{
    WriteAll(STDERR_FILENO, text.toUtf8());
}
