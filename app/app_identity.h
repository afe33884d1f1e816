#pragma once

#include "project_identity.h"

#include <QIcon>

// The program's icon from the compiled-in copies, offered in the drawn sizes up to what a
// window manager shows of a window at `devicePixelRatio`.
QIcon WindowIcon(qreal devicePixelRatio);

class QWindow;

// Ties the running program to its desktop file; on Wayland the compositor finds the icon
// through it.
void ApplyAppIdentity();

// Gives the program's windows the icon (on X11 this becomes _NET_WM_ICON) once `window`
// has shown its first frame: decoding the icon's pictures takes longer than drawing the
// window, and nobody sees the icon before the window.
void GiveIconOnceShown(QWindow &window);
