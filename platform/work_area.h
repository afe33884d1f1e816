#pragma once

#include <QRect>

class QWidget;

// The usable part of the screen that shows the window (without task bars and docks),
// in global coordinates; the primary screen when the window has none yet.
QRect WorkAreaOf(const QWidget *window);
