#include "tests/nonregular_files.h"

// Windows has no named pipes or device nodes in its file system, and no /dev/full.

bool RunningAsRoot()
{
    return false;
}

bool MakeNamedPipe(const QString &)
{
    return false;
}

bool MakeNullDevice(const QString &)
{
    return false;
}

bool FailFurtherWrites(qintptr)
{
    return false;
}
