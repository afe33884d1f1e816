#include "platform/window_manager_frame.h"

// The page places the program's windows, and Qt draws their frames itself once shown.
QMargins AskWindowManagerForFrame(const QWidget *)
{
    return {};
}
