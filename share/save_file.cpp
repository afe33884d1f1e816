#include "share/save_file.h"

#include <QDir>
#include <QFileInfo>

namespace {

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

SaveResult SystemFailure(const QString &path, SystemError error)
{
    // A name that can't be made in a folder that is there is no missing folder.
    if (error.Reason == SystemReason::NoFolder && QFileInfo(path).absoluteDir().exists())
        error.Reason = SystemReason::CannotCreate;
    return {SaveProblem::System, error};
}

} // namespace

SaveResult SaveFileCompletely(const QString &path, const std::function<bool(QIODevice &)> &write)
{
    const QString target = LinkTarget(path);
    if (target.isEmpty())
        return {SaveProblem::System, {SystemReason::LinkLoop, 0}};
    if (const SaveProblem kind = KindOfExisting(target); kind != SaveProblem::None)
        return {kind, {}};

    NewSystemFile file;
    if (const SystemError error = file.Create(target); error.Failed())
        return SystemFailure(target, error);
    const bool written = write(file);
    if (const SystemError error = file.WriteFailure(); error.Failed())
        return SystemFailure(target, error);
    if (!written)
        return {SaveProblem::WriterGaveUp, {}};
    // The data is on the disk before it takes the name, so that a full or failing disk
    // shows now rather than after the file has replaced the old one.
    if (const SystemError error = file.SyncAndClose(); error.Failed())
        return SystemFailure(target, error);
    // Something may have taken the name meanwhile; it stays as it is.
    if (const SaveProblem kind = KindOfExisting(target); kind != SaveProblem::None)
        return {kind, {}};
    if (const SystemError error = file.Publish(); error.Failed())
        return SystemFailure(target, error);
    return {};
}

QString GermanSaveReason(const SaveResult &result, const QString &writerFailure)
{
    switch (result.Problem) {
    case SaveProblem::None:
        return QString();
    case SaveProblem::Folder:
        return QStringLiteral("Unter diesem Namen steht ein Ordner.");
    case SaveProblem::NotRegularFile:
        return QStringLiteral("Unter diesem Namen steht keine gewöhnliche Datei.");
    case SaveProblem::WriterGaveUp:
        return writerFailure;
    case SaveProblem::System:
        break;
    }
    return GermanReason(result.Error);
}

QString EnglishSaveReason(const SaveResult &result, const QString &writerFailure)
{
    switch (result.Problem) {
    case SaveProblem::None:
        return QString();
    case SaveProblem::Folder:
        return QStringLiteral("is a folder");
    case SaveProblem::NotRegularFile:
        return QStringLiteral("not a regular file");
    case SaveProblem::WriterGaveUp:
        return writerFailure;
    case SaveProblem::System:
        break;
    }
    return EnglishReason(result.Error);
}
