#pragma once

#include "util/system_file.h"

#include <QIODevice>
#include <QString>

#include <functional>

// Why a file could not be written: what the program itself refuses, or what the system
// refused (with the system's reason).
enum class SaveProblem {
    None,
    Folder, // the name is a folder's
    NotRegularFile, // the name is a pipe, device or socket, which a saved file must not replace
    WriterGaveUp, // the content could not be produced, with no fault of the disk
    System, // the system refused a call; its reason is in SaveResult::Error
};

struct SaveResult
{
    SaveProblem Problem = SaveProblem::None;
    SystemError Error; // for SaveProblem::System

    bool Ok() const { return Problem == SaveProblem::None; }
    // The system's reason, or None when the program itself refused.
    SystemReason Reason() const { return Problem == SaveProblem::System ? Error.Reason : SystemReason::None; }
};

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
