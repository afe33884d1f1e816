#include "platform/save_dialog.h"

#include "platform/error_guard.h"
#include "platform/focus_return.h"

#include <QFileDialog>

#include <utility>

namespace {

// Qt's file dialog writes its folder history into the user's settings whenever one is
// destroyed (a QtProject file in the configuration folder, the registry on Windows), and a
// save dialog of the system's own keeps lists of its own. So the program asks with Qt's
// dialog and keeps that one dialog for the whole run, never destroyed: nothing is written
// that the user did not ask for.
QFileDialog &TheSaveDialog()
{
    static QFileDialog *const dialog = [] {
        auto *d = new QFileDialog;
        d->setOption(QFileDialog::DontUseNativeDialog);
        d->setAcceptMode(QFileDialog::AcceptSave);
        d->setFileMode(QFileDialog::AnyFile);
        // Without a parent it stays apart from any one window, so no window's end ends it.
        d->setWindowModality(Qt::ApplicationModal);
        return d;
    }();
    return *dialog;
}

} // namespace

void ChooseSavePath(const SaveRequest &request, std::function<void(const QString &)> chosen)
{
    QFileDialog &dialog = TheSaveDialog();
    if (dialog.isVisible())
        return;
    // The answers of earlier uses are gone with their calls.
    QObject::disconnect(&dialog, &QDialog::finished, nullptr, nullptr);
    dialog.setWindowTitle(request.Title);
    dialog.setNameFilter(request.Filter);
    dialog.setDefaultSuffix(request.DefaultSuffix);
    dialog.selectFile(request.SuggestedPath);
    ReturnFocusWhenClosed(dialog);
    QObject::connect(&dialog, &QDialog::finished, &dialog, [&dialog, chosen = std::move(chosen)](int result) {
        const QStringList files = dialog.selectedFiles();
        Guarded([&] { chosen(result == QDialog::Accepted && !files.isEmpty() ? files.constFirst() : QString()); });
    });
    dialog.show();
}
