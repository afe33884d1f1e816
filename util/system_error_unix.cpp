#include "util/system_error.h"

#include <cerrno>
#include <unistd.h>

int LastSystemErrorNumber()
{
    return errno;
}

int SyncFileToDisk(int handle)
{
    if (fsync(handle) == 0)
        return 0;
    // Some file systems (and pipes) cannot sync; their data is as safe as it gets.
    return errno == EINVAL || errno == ENOTSUP ? 0 : errno;
}
