#include "platform/window_manager_frame.h"

// No window system here tells a frame before the window is shown.
QMargins AskWindowManagerForFrame(const QWidget *)
{
    return {};
}
