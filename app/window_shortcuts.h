#pragma once

#include <QKeySequence>
#include <QList>

#include <cstdint>

class TQVReg;
class Taa;

// Keys that work in the whole main window, wherever the focus is: exactly the keys that
// the help, the manual page and the README list, so no platform standard keys (here those
// would add Ctrl+F6, Ctrl+Shift+F6, Back and Forward to the page tabs). They all carry
// Ctrl, so they never meet the window's own keys (the plain arrows page the weeks, Ctrl+
// Alt+Shift with letters opens the hidden window):
// - next / previous page tab (Ctrl+Tab, Ctrl+PgDn / Ctrl+Shift+Tab, Ctrl+PgUp): among
//   tabs 1-3, wrapping, skipping a locked tab; nothing while the strip is switched off;
// - quit (Ctrl+Q): ends the program as tab 4 does;
// - compute (Ctrl+Return): what a click on the compute button does, while it is
//   enabled and shown.
void InstallWindowShortcuts(Taa &aa);

// The keys of each command, the same on every platform. Shift+Tab comes as Backtab on
// X11 and as Tab with Shift elsewhere, so the previous tab has both forms.
QList<QKeySequence> NextPageKeys();
QList<QKeySequence> PreviousPageKeys();
QList<QKeySequence> QuitKeys();
QList<QKeySequence> ComputeKeys();

// The enabled page tab (1-3) that `step` (+1 or -1) leads to from the selected one,
// wrapping round; 0 when no other page tab is enabled.
int32_t NeighbourPageTab(const TQVReg &strip, int32_t step);
