#include "platform/console.h"

#include <cstdio>

QStringList CommandLineArguments(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

bool WriteStandardOutput(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    return std::fwrite(utf8.constData(), 1, std::size_t(utf8.size()), stdout) == std::size_t(utf8.size())
        && std::fflush(stdout) == 0;
}

void WriteStandardError(const QString &text)
{
    std::fputs(text.toUtf8().constData(), stderr); // NOLINT(cert-err33-c) no place is left to report a failing stderr
}
