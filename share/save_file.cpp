#include "share/save_file.h"

#include "util/system_error.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace {

// Keeps the system's reason of the first write that failed: Qt keeps only its own text.
class ReasonKeepingSaveFile : public QSaveFile
{
public:
    using QSaveFile::QSaveFile;

    int FirstErrorNumber = 0;
    bool Failed = false;

    void NoteFailure()
    {
        const int number = LastSystemErrorNumber();
        if (!Failed)
            FirstErrorNumber = number;
        Failed = true;
    }

protected:
    qint64 writeData(const char *data, qint64 length) override
    {
        const qint64 written = QSaveFile::writeData(data, length);
        if (written != length || error() != QFileDevice::NoError)
            NoteFailure();
        return written;
    }
};

// Where a chain of symbolic links ends, as an editor writes it; empty for a loop.
QString LinkTarget(const QString &path)
{
    QFileInfo info(path);
    for (int depth = 0; info.isSymbolicLink(); ++depth) {
        if (depth == 40)
            return QString();
        info.setFile(info.symLinkTarget());
    }
    return info.absoluteFilePath();
}

// Only a regular file or a new name may be written; QFileInfo asks without opening, so a
// pipe is never opened and never blocks.
SaveProblem KindOfExisting(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return SaveProblem::None;
    if (info.isDir())
        return SaveProblem::Folder;
    return info.isFile() ? SaveProblem::None : SaveProblem::NotRegularFile;
}

SaveResult SystemFailure(const QString &path, int errorNumber)
{
    SaveProblem problem = ProblemOfErrorNumber(errorNumber);
    // A name that can't be made in a folder that is there is no missing folder.
    if (problem == SaveProblem::NoFolder && QFileInfo(path).absoluteDir().exists())
        problem = SaveProblem::Other;
    return {problem, errorNumber};
}

} // namespace

SaveProblem ProblemOfErrorNumber(int errorNumber)
{
    switch (errorNumber) {
    case 0:
        return SaveProblem::Other;
    case ENOSPC:
        return SaveProblem::NoSpace;
    case EACCES:
    case EPERM:
        return SaveProblem::NoPermission;
    case ENOENT:
        return SaveProblem::NoFolder;
    case EROFS:
        return SaveProblem::ReadOnly;
    case EISDIR:
        return SaveProblem::Folder;
    default:
        return SaveProblem::Other;
    }
}

SaveResult SaveFileCompletely(const QString &path, const std::function<bool(QIODevice &)> &write)
{
    const QString target = LinkTarget(path);
    if (target.isEmpty())
        return {SaveProblem::Other, ELOOP};
    if (const SaveProblem kind = KindOfExisting(target); kind != SaveProblem::None)
        return {kind, 0};

    ReasonKeepingSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly))
        return SystemFailure(target, LastSystemErrorNumber());
    const bool written = write(file);
    // Qt 6.4's commit() publishes the file even when its own final flush fails, so the
    // flush and the sync happen here, where their failure can still cancel.
    if (!file.Failed && file.error() == QFileDevice::NoError && !file.flush())
        file.NoteFailure();
    if (!file.Failed && file.handle() >= 0) {
        if (const int number = SyncFileToDisk(file.handle()); number != 0) {
            file.FirstErrorNumber = number;
            file.Failed = true;
        }
    }
    const bool deviceFailed = file.Failed || file.error() != QFileDevice::NoError;
    // Something may have taken the name meanwhile; it stays as it is.
    const SaveProblem kind = KindOfExisting(target);
    if (!written || deviceFailed || kind != SaveProblem::None) {
        file.cancelWriting();
        if (kind != SaveProblem::None)
            return {kind, 0};
        if (deviceFailed)
            return SystemFailure(target, file.FirstErrorNumber);
        return {SaveProblem::WriterGaveUp, 0};
    }
    if (!file.commit())
        return SystemFailure(target, LastSystemErrorNumber());
    return {};
}

QString GermanSaveReason(const SaveResult &result, const QString &writerFailure)
{
    switch (result.Problem) {
    case SaveProblem::None:
        return QString();
    case SaveProblem::NoSpace:
        return QStringLiteral("Auf dem Datenträger ist kein Platz mehr.");
    case SaveProblem::NoPermission:
        return QStringLiteral("Die Berechtigung zum Schreiben fehlt.");
    case SaveProblem::NoFolder:
        return QStringLiteral("Den Ordner gibt es nicht.");
    case SaveProblem::ReadOnly:
        return QStringLiteral("Der Datenträger ist schreibgeschützt.");
    case SaveProblem::Folder:
        return QStringLiteral("Unter diesem Namen steht ein Ordner.");
    case SaveProblem::NotRegularFile:
        return QStringLiteral("Unter diesem Namen steht keine gewöhnliche Datei.");
    case SaveProblem::WriterGaveUp:
        return writerFailure;
    case SaveProblem::Other:
        break;
    }
    if (result.ErrorNumber == 0)
        return QStringLiteral("Beim Schreiben ist ein Fehler aufgetreten.");
    return QStringLiteral("Das System meldet den Fehler Nummer %1.").arg(result.ErrorNumber);
}

QString EnglishSaveReason(const SaveResult &result, const QString &writerFailure)
{
    switch (result.Problem) {
    case SaveProblem::None:
        return QString();
    case SaveProblem::NoSpace:
        return QStringLiteral("no space left on the device");
    case SaveProblem::NoPermission:
        return QStringLiteral("permission denied");
    case SaveProblem::NoFolder:
        return QStringLiteral("the folder does not exist");
    case SaveProblem::ReadOnly:
        return QStringLiteral("read-only file system");
    case SaveProblem::Folder:
        return QStringLiteral("is a folder");
    case SaveProblem::NotRegularFile:
        return QStringLiteral("not a regular file");
    case SaveProblem::WriterGaveUp:
        return writerFailure;
    case SaveProblem::Other:
        break;
    }
    if (result.ErrorNumber == 0)
        return QStringLiteral("write error");
    return QStringLiteral("system error %1").arg(result.ErrorNumber);
}
