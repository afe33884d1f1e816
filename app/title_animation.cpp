#include "app/main_window.h"

void Taa::TimerSterneTimer()
{
    // The frame is complete before the image gets it, so no half-drawn sky ever shows.
    if (TitlePainter.DrawTitlePage(TitleFrame, ImSterne->size(), StarList, Random))
        ImSterne->SetPicture(TitleFrame);
}
