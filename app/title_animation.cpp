#include "app/main_window.h"

#include <utility>

void Taa::TimerSterneTimer()
{
    // The frame is complete before the image gets it, so no half-drawn sky ever shows.
    if (!TitlePainter.DrawTitlePage(TitleFrame, ImSterne->size(), StarList, Random, ImSterne->devicePixelRatioF()))
        return;
    // The frame covers the whole image without transparency: painting the page beneath it
    // first, 100 times a second, would be wasted.
    ImSterne->setAttribute(Qt::WA_OpaquePaintEvent);
    // The frame the image gives up is drawn over on the next tick, so the shown one is never copied.
    QImage shownBefore = ImSterne->Picture();
    ImSterne->SetPicture(TitleFrame);
    TitleFrame = std::move(shownBefore);
}
