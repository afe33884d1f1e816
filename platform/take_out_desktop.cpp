/*
 * Connects each result to its desktop outlet: a chosen path to the writer, an accepted printer to
 * the print function, a text to the clipboard.
 */
#include "platform/take_out.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPrinter>

#include <memory>

void HandOutFile(const FileHandOut &file)
{
    file.ChoosePath(file.Request, [writeAt = file.WriteAt](const QString &path) {
        if (!path.isEmpty())
            writeAt(path);
    });
}

void HandOutPrintout(const PrintHandOut &printout)
{
    // Shared with the callback, since the dialog may answer after this function has returned.
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setDocName(printout.DocumentName);
    printout.SetUpPrinter(*printer, [printer, printOn = printout.PrintOn](bool accepted) {
        if (accepted)
            printOn(*printer);
    });
}

void PutOnClipboard(const QString &text, const QString &html)
{
    auto *data = new QMimeData;
    data->setText(text);
    data->setHtml(html);
    // The clipboard takes ownership of the data, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
}
