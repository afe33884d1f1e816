/*
 * Shows Qt's print dialog and passes the user's decision on to the callback.
 */
#include "platform/print_dialog.h"

#include "platform/error_guard.h"
#include "platform/focus_return.h"

#include <QPrintDialog>

#include <utility>

void OpenPrintDialog(QWidget &window, QPrinter &printer, std::function<void(bool)> done)
{
    auto *dialog = new QPrintDialog(&printer, &window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(QStringLiteral("Horoskop drucken"));
    ReturnFocusWhenClosed(*dialog);
    // The window is the connection's context, so done is not called once the window is destroyed.
    QObject::connect(dialog, &QDialog::finished, &window,
                     [done = std::move(done)](int result) { Guarded([&] { done(result == QDialog::Accepted); }); });
    // Returns at once, so the printer must outlive this call.
    dialog->open();
}
