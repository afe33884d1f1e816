#include "app/main_window.h"

void Taa::TimerSterneTimer()
{
    // The view keeps the frame: the last one stays on show while the page is hidden.
    ImSterne->Tick(StarList, Random);
}
