#pragma once

#include <QIODevice>
#include <QString>

#include <functional>

// Why a file could not be written. The kinds a user can act on have their own words; any
// other failure of the system is shown with its error number.
enum class SaveProblem {
    None,
    NoSpace, // the disk is full
    NoPermission, // the folder or file may not be written
    NoFolder, // the folder the file goes into does not exist
    ReadOnly, // the file system is mounted read-only
    Folder, // the name is a folder's
    NotRegularFile, // the name is a pipe, device or socket, which a saved file must not replace
    WriterGaveUp, // the content could not be produced, with no fault of the disk
    Other, // any other error number
};

struct SaveResult
{
    SaveProblem Problem = SaveProblem::None;
    int ErrorNumber = 0; // the system's errno value, when it gave one

    bool Ok() const { return Problem == SaveProblem::None; }
};

// The kind of failure an errno value stands for; ENOENT is taken for the missing folder.
SaveProblem ProblemOfErrorNumber(int errorNumber);

// Writes a file completely or not at all: `write` fills a temporary file beside `path`,
// which replaces `path` only when the writer, every write, the final flush and the sync
// to disk succeeded; else the old file stays byte for byte and no temporary file is left.
// A symbolic link is followed and its target rewritten; only a regular file or a new name
// is written, never a folder, pipe, device or socket. `write` returns false when it could
// not produce its content.
SaveResult SaveFileCompletely(const QString &path, const std::function<bool(QIODevice &)> &write);

// The reason for the window's messages, in the program's German; `writerFailure` is said
// when the writer gave up ("Das Bild konnte nicht erzeugt werden.").
QString GermanSaveReason(const SaveResult &result, const QString &writerFailure);
// The same for the terminal, in English like the rest of its output.
QString EnglishSaveReason(const SaveResult &result, const QString &writerFailure);
