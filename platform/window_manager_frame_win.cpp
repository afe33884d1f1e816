#include "platform/window_manager_frame.h"

#include <QWidget>
#include <QWindow>

// Windows draws the frame itself, from the window's style: Qt knows it once the native
// window is created, before it is shown, so the first placement is already the right one.
QMargins AskWindowManagerForFrame(const QWidget *window)
{
    // What show() does itself. winId() would mark the window native, and a native window
    // makes every other child of its parent native too: those child windows then take the
    // activation from a dialog shown after them.
    const_cast<QWidget *>(window)->createWinId();
    const QWindow *handle = window->windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}
