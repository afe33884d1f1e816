/*
 * Carries out the work of NewSystemFile and WriteToSystemHandle() with Win32 calls and translates
 * GetLastError() through one table. Create() opens a fresh file beside the target, writes go out
 * in chunks, SyncAndClose() flushes and closes, and Publish() moves the file over the target. The
 * handle has to be closed before the file can be moved or deleted, because it is opened without
 * sharing. A write failure stays in WriteFailure() and is not returned again by SyncAndClose(), so
 * it has to be checked before Publish().
 */
#include "util/system_file.h"

#include <QDir>

#include <windows.h>

#include <algorithm>
#include <string>

namespace {

// mingw's headers lack it.
constexpr int DiskQuotaExceeded = 1295; // ERROR_DISK_QUOTA_EXCEEDED

// The Windows error codes a save or a write to standard output can meet, and what each
// means. Windows' own numbers, never to be read as errno values.
constexpr SystemCodeReason CodeReasons[] = {
    {ERROR_DISK_FULL, SystemReason::NoSpace},
    {ERROR_HANDLE_DISK_FULL, SystemReason::NoSpace},
    {DiskQuotaExceeded, SystemReason::QuotaExceeded},
    {ERROR_ACCESS_DENIED, SystemReason::NoPermission},
    {ERROR_PRIVILEGE_NOT_HELD, SystemReason::NoPermission},
    {ERROR_PATH_NOT_FOUND, SystemReason::NoFolder},
    {ERROR_FILE_NOT_FOUND, SystemReason::NoFolder},
    {ERROR_INVALID_DRIVE, SystemReason::NoFolder},
    {ERROR_BAD_NETPATH, SystemReason::NoFolder},
    {ERROR_BAD_NET_NAME, SystemReason::NoFolder},
    {ERROR_WRITE_PROTECT, SystemReason::ReadOnly},
    {ERROR_DIRECTORY, SystemReason::InvalidName},
    {ERROR_INVALID_NAME, SystemReason::InvalidName},
    {ERROR_BAD_PATHNAME, SystemReason::InvalidName},
    {ERROR_FILENAME_EXCED_RANGE, SystemReason::NameTooLong},
    {ERROR_CANT_RESOLVE_FILENAME, SystemReason::LinkLoop},
    {ERROR_READ_FAULT, SystemReason::DeviceError},
    {ERROR_WRITE_FAULT, SystemReason::DeviceError},
    {ERROR_CRC, SystemReason::DeviceError},
    {ERROR_SECTOR_NOT_FOUND, SystemReason::DeviceError},
    {ERROR_GEN_FAILURE, SystemReason::DeviceError},
    {ERROR_IO_DEVICE, SystemReason::DeviceError},
    {ERROR_DEV_NOT_EXIST, SystemReason::DeviceError},
    {ERROR_NOT_READY, SystemReason::NotReady},
    {ERROR_TOO_MANY_OPEN_FILES, SystemReason::TooManyOpenFiles},
    {ERROR_SHARING_VIOLATION, SystemReason::Busy},
    {ERROR_LOCK_VIOLATION, SystemReason::Busy},
    {ERROR_BUSY, SystemReason::Busy},
    {ERROR_FILE_TOO_LARGE, SystemReason::TooLarge},
    {ERROR_NOT_ENOUGH_MEMORY, SystemReason::NoMemory},
    {ERROR_OUTOFMEMORY, SystemReason::NoMemory},
    {ERROR_INVALID_HANDLE, SystemReason::NotOpen},
    {ERROR_BROKEN_PIPE, SystemReason::NotOpen},
    {ERROR_NO_DATA, SystemReason::NotOpen},
};

// Only right after a call that returned failure: Windows leaves the last code of any call.
SystemError LastError()
{
    return SystemErrorOfCode(int(GetLastError()));
}

// Win32's wide calls take UTF-16 text, and backslashes are Windows' own separators where Qt uses
// forward slashes.
std::wstring NativeName(const QString &path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

} // namespace

SystemError SystemErrorOfCode(int code)
{
    return LookUpSystemCode(code, CodeReasons);
}

SystemError NewSystemFile::Create(const QString &target)
{
    m_target = target;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name = target + u'.' + FreshNameSuffix();
        // CREATE_NEW fails when the name is taken, so no existing file is overwritten. Share mode
        // 0 keeps others from opening the file until the handle is closed.
        const HANDLE handle = CreateFileW(NativeName(name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                          FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle == INVALID_HANDLE_VALUE) {
            // Saved at once, since the calls below could change the last error. The length test
            // counts the suffix too: a target of 255 characters grows by a dot and six letters to
            // 262, which is past MAX_PATH (260), so a not-found code becomes NameTooLong.
            const DWORD code = GetLastError();
            if (code == ERROR_FILE_EXISTS || code == ERROR_ALREADY_EXISTS)
                continue;
            // Past its length limit, Windows (and Wine, for a name too long for the host's
            // file system) reports a path or a file as not found.
            if ((code == ERROR_PATH_NOT_FOUND || code == ERROR_FILE_NOT_FOUND) && NativeName(name).size() >= MAX_PATH)
                return {SystemReason::NameTooLong, int(code)};
            return SystemErrorOfCode(int(code));
        }
        m_handle = reinterpret_cast<qintptr>(handle);
        // Set only after the file was made, so Remove() never deletes a file that this object did
        // not create.
        m_path = name;
        // Opens Qt's side of the device; without it QIODevice would refuse writes before they
        // reach writeData().
        QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
        return {};
    }
    // This code has no row in CodeReasons, so it comes out as Other with its number.
    return SystemErrorOfCode(ERROR_FILE_EXISTS);
}

SystemError WriteToSystemHandle(qintptr handle, const char *data, qint64 length)
{
    while (length > 0) {
        DWORD written = 0;
        // WriteFile() takes a 32-bit count, so the minimum is taken in 64 bits before the cast. A
        // length of 2.5 MiB goes out as 1 MiB, 1 MiB and 0.5 MiB.
        const DWORD chunk = DWORD(std::min<qint64>(length, 1 << 20));
        if (!WriteFile(reinterpret_cast<HANDLE>(handle), data, chunk, &written, nullptr))
            return LastError();
        // A success that wrote nothing would otherwise repeat without end.
        if (written == 0)
            return {SystemReason::Other, 0};
        data += written;
        length -= written;
    }
    return {};
}

SystemError NewSystemFile::SyncAndClose()
{
    const auto handle = reinterpret_cast<HANDLE>(m_handle);
    SystemError error;
    // The reason is read before closing can replace it. The handle is closed even when the flush
    // fails, and the first failure is the one returned.
    if (!FlushFileBuffers(handle))
        error = LastError();
    m_handle = -1;
    QIODevice::close();
    // The leading :: picks the Win32 function; without it the name would mean the member
    // CloseHandle(), which takes no argument.
    if (!::CloseHandle(handle) && !error.Failed())
        error = LastError();
    return error;
}

SystemError NewSystemFile::Publish()
{
    // Without MOVEFILE_REPLACE_EXISTING an existing target would make the move fail.
    // MOVEFILE_WRITE_THROUGH makes the call wait until the move has reached the disk.
    if (!MoveFileExW(NativeName(m_path).c_str(), NativeName(m_target).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return LastError();
    m_published = true;
    return {};
}

void NewSystemFile::CloseHandle()
{
    // -1 is also the value of INVALID_HANDLE_VALUE, so it cannot be the handle of an open file.
    if (m_handle == -1)
        return;
    ::CloseHandle(reinterpret_cast<HANDLE>(m_handle));
    m_handle = -1;
    QIODevice::close();
}

void NewSystemFile::Remove()
{
    // An empty m_path means Create() made no file; after Publish() the fresh name is gone and the
    // file belongs to the target.
    if (!m_path.isEmpty() && !m_published)
        DeleteFileW(NativeName(m_path).c_str());
}
