#pragma once

#include <QMargins>

class QWidget;

// The frame the window system will put around a top-level window that is not shown yet.
// On X11 the window manager is asked, as the freedesktop window manager hints allow
// (_NET_REQUEST_FRAME_EXTENTS); on Windows the frame follows from the window's style as soon
// as its native window exists. Null margins where there is no such window manager, no X11,
// or no answer in time.
QMargins AskWindowManagerForFrame(const QWidget *window);
