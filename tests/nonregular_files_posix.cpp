/*
 * Makes pipes and device nodes for file tests, and can turn an open descriptor into one whose
 * writes fail.
 */
#include "tests/nonregular_files.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

bool RunningAsRoot()
{
    return geteuid() == 0;
}

bool MakeNamedPipe(const QString &path)
{
    return mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
}

bool MakeNullDevice(const QString &path)
{
    return RunningAsRoot() && mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
}

bool FailFurtherWrites(qintptr handle)
{
    const int full = open("/dev/full", O_WRONLY | O_CLOEXEC);
    if (full < 0)
        return false;
    // dup2 puts /dev/full under the writer's own descriptor number, so the writer goes on using it
    // unchanged.
    const bool replaced = dup2(full, int(handle)) >= 0;
    close(full);
    return replaced;
}
