#include "platform/page_window.h"

// The window manager frames and keeps the window where it was put.
// NOLINTNEXTLINE(performance-unnecessary-value-param) one signature for all systems; the browser keeps the callback
void FitPageAroundWindow(QWidget *, std::function<void()>) {}
