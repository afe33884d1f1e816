#include "platform/window_manager_frame.h"

#include <QWidget>
#include <QWindow>

// Windows draws the frame itself, from the window's style: Qt knows it once the native
// window is created, before it is shown, so the first placement is already the right one.
QMargins AskWindowManagerForFrame(const QWidget *window)
{
    // Created as show() creates it. winId() would mark the window native, which makes every
    // other child of its parent a native window too; where showing a window activates it
    // (the offscreen platform), those took the activation from the dialog shown before them.
    const_cast<QWidget *>(window)->createWinId();
    const QWindow *handle = window->windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}
