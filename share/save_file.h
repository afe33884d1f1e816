#pragma once

#include <QIODevice>
#include <QString>

#include <functional>

// Writes a file completely or not at all: `write` fills a temporary file beside `path`,
// which replaces `path` only when everything went well. Returns an empty string on
// success, else the reason, in the system's words, why the file could not be written.
// `write` returns false when it could not produce its content (reason: `failure`).
QString SaveFileCompletely(const QString &path, const std::function<bool(QIODevice &)> &write,
                           const QString &failure = QString());
