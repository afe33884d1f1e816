#include "platform/focus_return.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

QWidget *WindowToReturnTo(const QDialog &dialog)
{
    QWidget *active = QApplication::activeWindow();
    if (active && active != &dialog && active->isVisible())
        return active;
    QWidget *parent = dialog.parentWidget();
    return parent ? parent->window() : nullptr;
}

} // namespace

void ReturnFocusWhenClosed(QDialog &dialog)
{
    QPointer<QWidget> window = WindowToReturnTo(dialog);
    if (!window)
        return;
    // A dialog without a parent widget still belongs in front of that window, where the
    // window manager keeps it and centres it.
    if (!dialog.parentWidget() && window->windowHandle()) {
        dialog.winId();
        dialog.windowHandle()->setTransientParent(window->windowHandle());
    }
    // A window keeps its focus child while another window is active, so this is the
    // control the user left, even when the dialog has already taken the focus.
    QPointer<QWidget> focus = window->focusWidget();
    QObject::connect(&dialog, &QDialog::finished, window, [window, focus] {
        if (!window || !window->isVisible())
            return;
        window->activateWindow();
        // The dialog's work may have hidden or disabled it (the hidden window's button
        // changes the page); the window's own choice stands then.
        if (focus && focus->window() == window && focus->isVisible() && focus->isEnabled())
            focus->setFocus(Qt::ActiveWindowFocusReason);
    });
}
