#include "app/main_window.h"

#include "engine/text_order.h"
#include "platform/widget_colours.h"
#include "tabstrip/tab_strip.h"
#include "util/checked.h"

namespace {

// The two letters of the sequence, held down with Ctrl, Alt and Shift.
constexpr int FirstLetter = Qt::Key_G;
constexpr int SecondLetter = Qt::Key_M;

} // namespace

void Taa::HandleHotkey(int key)
{
    if (key == SecondLetter && State.HotkeyArmed)
        OpenHiddenWindow(*this);
    // Any other key in between, a modifier's fresh press included, breaks the sequence.
    State.HotkeyArmed = key == FirstLetter;
}

MaintenanceActions Taa::HiddenWindowActions()
{
    return {
        [this] {
            At(MainTabStrip->Tabs, ResultsTab).Enabled = true;
            MainTabStrip->PaintTabs();
        },
        [this] { SetIdentityOrder(High(At(State.CategoryTexts, 1)), State.CategoryOrder); },
        [this] {
            for (int32_t k = 1; k <= CategoryCount; ++k)
                SetFillColour(At(CategoryPanels, k), Colours::Lime);
        },
        [this] { MainTabStrip->SelectTab(ResultsTab); },
    };
}
