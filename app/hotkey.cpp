#include "app/main_window.h"

namespace {

// The two letters of the sequence, held down with Ctrl, Alt and Shift.
constexpr int FirstLetter = Qt::Key_G;
constexpr int SecondLetter = Qt::Key_M;

}

void Taa::HandleHotkey(int key)
{
    if (key == SecondLetter && HotkeyArmed)
        OpenHiddenWindow(*this);
    // Any other key in between, a modifier's fresh press included, breaks the sequence.
    HotkeyArmed = key == FirstLetter;
}
