#include "platform/page_window.h"

// The window manager frames and keeps the window where it was put.
void FitPageAroundWindow(QWidget *, std::function<void()>) {}
