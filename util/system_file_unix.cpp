/*
 * Carries out the work of NewSystemFile and WriteToSystemHandle() with POSIX calls and translates
 * errno through one table. The order is Create(), the writes, SyncAndClose(), then Publish(); the
 * target keeps its old content until the rename in Publish(). SyncAndClose() does not repeat an
 * earlier write failure, so WriteFailure() has to be checked before publishing. Cleanup goes by
 * two fields: m_handle is -1 while no file is open, and m_path is set only once the file exists.
 */
#include "util/system_file.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Each errno value a save or a write to standard output can meet, and what it means.
constexpr SystemCodeReason ErrnoReasons[] = {
    {ENOSPC, SystemReason::NoSpace},
    {EDQUOT, SystemReason::QuotaExceeded},
    {EACCES, SystemReason::NoPermission},
    {EPERM, SystemReason::NoPermission},
    {ENOENT, SystemReason::NoFolder},
    {ENOTDIR, SystemReason::NotAFolder},
    {EROFS, SystemReason::ReadOnly},
    {EISDIR, SystemReason::Folder},
    {ELOOP, SystemReason::LinkLoop},
    {ENAMETOOLONG, SystemReason::NameTooLong},
    {EINVAL, SystemReason::InvalidName},
    {EILSEQ, SystemReason::InvalidName},
    {EIO, SystemReason::DeviceError},
    {ENXIO, SystemReason::DeviceError},
    {ENOMEDIUM, SystemReason::NotReady},
    {EMFILE, SystemReason::TooManyOpenFiles},
    {ENFILE, SystemReason::TooManyOpenFiles},
    {ETXTBSY, SystemReason::RunningProgram},
    {EBUSY, SystemReason::Busy},
    {EFBIG, SystemReason::TooLarge},
    {ENOMEM, SystemReason::NoMemory},
    {EBADF, SystemReason::NotOpen},
};

// Call it directly after the failed call, before another one can change errno.
SystemError LastError()
{
    return SystemErrorOfCode(errno);
}

} // namespace

SystemError SystemErrorOfCode(int code)
{
    return LookUpSystemCode(code, ErrnoReasons);
}

SystemError NewSystemFile::Create(const QString &target)
{
    m_target = target;
    const QByteArray targetName = QFile::encodeName(target);
    struct stat existing
    {
    };
    // Only a regular file lends its permissions; otherwise the new file gets 0666 less the umask.
    const bool replacing = stat(targetName.constData(), &existing) == 0 && S_ISREG(existing.st_mode);
    // Nobody else may read a replacement before it has the old file's permissions.
    const mode_t mode = replacing ? S_IRUSR | S_IWUSR : 0666;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray name = targetName + '.' + FreshNameSuffix().toLatin1();
        // O_EXCL fails with EEXIST when the name is taken, so no existing file is opened by
        // chance. O_CLOEXEC keeps the descriptor out of programs started through exec.
        const int handle = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (handle < 0) {
            if (errno == EEXIST)
                continue;
            return LastError();
        }
        m_handle = handle;
        m_path = QFile::decodeName(name);
        if (replacing)
            fchmod(handle, existing.st_mode & 07777);
        QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
        return {};
    }
    // EEXIST has no row in ErrnoReasons, so a hundred taken names end as Other with that number.
    return SystemErrorOfCode(EEXIST);
}

SystemError WriteToSystemHandle(qintptr handle, const char *data, qint64 length)
{
    while (length > 0) {
        // write() may take only a part: if it takes 4 of 10 bytes, data moves on by 4 and the next
        // round offers the other 6.
        const ssize_t written = ::write(int(handle), data, std::size_t(length));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return LastError();
        }
        // Going on after a write of 0 bytes could loop forever.
        if (written == 0)
            return {SystemReason::Other, 0};
        data += written;
        length -= written;
    }
    return {};
}

SystemError NewSystemFile::SyncAndClose()
{
    SystemError error;
    // Some file systems cannot sync; their data is as safe as it gets.
    if (fsync(int(m_handle)) != 0 && errno != EINVAL && errno != ENOTSUP)
        error = LastError();
    const int handle = int(m_handle);
    // Forgotten before the close, so that the destructor cannot close the same number again when
    // it may already belong to another file.
    m_handle = -1;
    QIODevice::close();
    // A network file system may tell a failed write only here.
    if (::close(handle) != 0 && errno != EINTR && !error.Failed())
        error = LastError();
    return error;
}

SystemError NewSystemFile::Publish()
{
    // rename() swaps the name in one step but only within one file system, which is why the new
    // file lies beside its target. On failure m_published stays false and the destructor removes
    // the new file.
    if (rename(QFile::encodeName(m_path).constData(), QFile::encodeName(m_target).constData()) != 0)
        return LastError();
    m_published = true;
    return {};
}

void NewSystemFile::CloseHandle()
{
    if (m_handle < 0)
        return;
    ::close(int(m_handle));
    m_handle = -1;
    QIODevice::close();
}

void NewSystemFile::Remove()
{
    if (!m_path.isEmpty() && !m_published)
        unlink(QFile::encodeName(m_path).constData());
}
