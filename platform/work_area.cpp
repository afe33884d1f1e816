/*
 * Finds the usable rectangle of a window's screen; without any screen the result is null.
 */
#include "platform/work_area.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

QRect WorkAreaOf(const QWidget *window)
{
    QScreen *screen = window ? window->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}
