#pragma once

#include "platform/save_dialog.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class QPrinter;

// How results leave the program: the desktop's way (a save dialog and a file written in
// place, the print dialog and a printer, the system's clipboard) or the browser's (a
// download, the browser's own print dialog, the page's clipboard). The build picks one.

// A file the user asked to save.
struct FileHandOut
{
    // The desktop asks where with ChoosePath and writes there with WriteAt; a cancelled
    // dialog writes nothing.
    SaveRequest Request;
    std::function<void(const SaveRequest &, std::function<void(const QString &)>)> ChoosePath;
    std::function<void(const QString &path)> WriteAt;
    // The browser keeps no file beyond the page: it makes the bytes with Bytes (nothing
    // when they could not be made) and downloads them under the suggested file name.
    std::function<std::optional<QByteArray>()> Bytes;
    std::function<void()> BytesFailed;
};
void HandOutFile(const FileHandOut &file);

// A printout the user asked for.
struct PrintHandOut
{
    QString DocumentName;
    // The desktop lets the user set up a printer and then prints on it.
    std::function<void(QPrinter &, std::function<void(bool)>)> SetUpPrinter;
    std::function<void(QPrinter &)> PrintOn;
    // The browser prints a page of its own, this HTML document, through its print dialog.
    std::function<QString()> Html;
};
void HandOutPrintout(const PrintHandOut &printout);

// Puts a text on the clipboard as plain text and as HTML: mail and chat programs paste
// the HTML, terminals the text.
void PutOnClipboard(const QString &text, const QString &html);
