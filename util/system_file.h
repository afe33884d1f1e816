#pragma once

#include <QIODevice>
#include <QString>

#include <span>

// Why the system refused a file call, in the program's own terms. Each reason has words in
// both of the program's languages; only Other is told by its number.
enum class SystemReason {
    None,
    NoSpace, // the disk is full
    QuotaExceeded, // the user's share of the disk is used up
    NoPermission, // the folder or file may not be written
    NoFolder, // the folder the file goes into does not exist
    NotAFolder, // a part of the path is a file
    CannotCreate, // the folder is there, but takes no new file
    ReadOnly, // the file system is mounted read-only or the medium is write-protected
    Folder, // the name is a folder's
    LinkLoop, // the symbolic links run in a circle, or too deep
    NameTooLong, // the name, or the whole path, is too long
    InvalidName, // the name is not allowed here
    DeviceError, // the disk or its connection failed to read or write
    NotReady, // no medium in the drive, or the drive is not ready
    TooManyOpenFiles, // the program or the system has too many files open
    RunningProgram, // the file is a program that is running
    Busy, // the file or the device is in use
    TooLarge, // the file is too large for the file system
    NoMemory, // the system ran out of memory
    NotOpen, // the file (or standard output) is closed
    Other, // any other error, told by its number
};

// A failed call as the system reported it: the reason, and the system's own code (an errno
// value, or on Windows an error code of the system's), 0 where the system gave none.
struct SystemError
{
    SystemReason Reason = SystemReason::None;
    int Code = 0;

    bool Failed() const { return Reason != SystemReason::None; }
};

// The reason a code of this system stands for: an errno value, or on Windows an error code
// of GetLastError(). 0 is no failure.
SystemError SystemErrorOfCode(int code);

// For the files of each system: its codes that have a reason of their own, and the look-up
// in such a table (a code not in it is Other); and six random letters for a fresh name.
struct SystemCodeReason
{
    int Code;
    SystemReason Reason;
};
SystemError LookUpSystemCode(int code, std::span<const SystemCodeReason> table);
QString FreshNameSuffix();

// Writes all of `data` to an open file, pipe or terminal of the system's (a file descriptor,
// or a Windows HANDLE), straight through the system's calls.
SystemError WriteToSystemHandle(qintptr handle, const char *data, qint64 length);

// The reason in words, for the window in German and for the terminal in English.
QString GermanReason(const SystemError &error);
QString EnglishReason(const SystemError &error);

// A new file written straight through the system's calls, so that each failure is told by
// the call that failed. Create() makes it under a fresh name beside its target, written
// bytes go to the system as they come (no buffer of Qt's), SyncAndClose() puts them on the
// disk, and Publish() gives the file its target's name. A file not published is removed when
// the object goes.
class NewSystemFile : public QIODevice
{
    Q_OBJECT

public:
    NewSystemFile() = default;
    ~NewSystemFile() override;

    // Creates the file beside `target` and opens it for writing; a file that is already
    // there under the target's name lends the new one its permissions.
    SystemError Create(const QString &target);
    // The system's handle of the open file (a file descriptor, or a Windows HANDLE).
    qintptr Handle() const { return m_handle; }
    // The first write that failed; writes after it fail at once.
    SystemError WriteFailure() const { return m_writeFailure; }
    SystemError SyncAndClose();
    // Replaces whatever the target's name holds with the new file.
    SystemError Publish();

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 length) override;

private:
    void CloseHandle();
    void Remove();

    QString m_target;
    QString m_path; // the fresh name, empty until made
    qintptr m_handle = -1;
    bool m_published = false;
    SystemError m_writeFailure;
};
