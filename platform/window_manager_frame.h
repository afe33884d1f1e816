#pragma once

#include <QMargins>

class QWidget;

// The frame the window manager will put around a top-level window that is not shown yet,
// asked for as the freedesktop window manager hints allow (_NET_REQUEST_FRAME_EXTENTS).
// Null margins where there is no such window manager, no X11, or no answer in time.
QMargins AskWindowManagerForFrame(const QWidget *window);
