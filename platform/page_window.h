#pragma once

#include <functional>

class QWidget;

// Where a web page shows the program, the page is fitted around the main window: the
// window keeps its normal size and frame (not the full screen Qt gives it there), the page
// shows it centred, scaled down where the viewport is smaller than the window and at 1:1
// where it is larger, and `recentre` puts it back in the middle whenever the viewport
// changes. The page is told when the window has painted its first frame. On the desktop
// nothing happens here.
// Call once, before the window is first shown.
void FitPageAroundWindow(QWidget *window, std::function<void()> recentre);
