/*
 * Matches by prefix, so "wayland-egl" counts as well as "wayland".
 */
#include "platform/window_system.h"

#include <QGuiApplication>

bool WindowSystemPlacesWindows()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}
