#include "util/system_error.h"

#include <cerrno>
#include <io.h>
#include <windows.h>

namespace {

// Qt's file code on Windows fails through the Win32 calls, which leave their reason in
// GetLastError(), not in errno.
int ErrnoOfWin32Error(DWORD error)
{
    switch (error) {
    case ERROR_SUCCESS:
        return 0;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return EACCES;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
        return ENOENT;
    case ERROR_WRITE_PROTECT:
        return EROFS;
    case ERROR_DIRECTORY:
        return EISDIR;
    default:
        return int(error);
    }
}

} // namespace

int LastSystemErrorNumber()
{
    if (const int fromWin32 = ErrnoOfWin32Error(GetLastError()); fromWin32 != 0)
        return fromWin32;
    return errno;
}

int SyncFileToDisk(int handle)
{
    return _commit(handle) == 0 ? 0 : errno;
}
