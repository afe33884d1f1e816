#include "platform/window_manager_frame.h"

#include <QWidget>
#include <QWindow>

// Windows draws the frame itself, from the window's style: Qt knows it once the native
// window is created, before it is shown, so the first placement is already the right one.
QMargins AskWindowManagerForFrame(const QWidget *window)
{
    window->winId();
    const QWindow *handle = window->windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}
