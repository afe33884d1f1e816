#include "platform/window_manager_frame.h"

#include <QGuiApplication>

// No window system here tells a frame before the window is shown.
QMargins AskWindowManagerForFrame(const QWidget *)
{
    return {};
}

bool WindowSystemPlacesWindows()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}
