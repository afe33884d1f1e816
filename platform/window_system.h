#pragma once

// True where the window system places top-level windows itself and ignores a program's
// position (a Wayland compositor). Qt's platform plugin answers, not the build: one build runs
// under X11 and under Wayland.
bool WindowSystemPlacesWindows();
