#pragma once

#include "project_identity.h"

#include <QIcon>

// The program's icon from the compiled-in copies, offered in the drawn sizes up to what a
// window manager shows of a window at `devicePixelRatio`.
QIcon WindowIcon(qreal devicePixelRatio);

class QImage;
class QWindow;

// A drawn size of the icon: the raw pixels where they lie in the program for the sizes a
// window carries, so that the start decodes no PNG; the PNG for the others.
QImage DrawnIcon(int size);

// Ties the running program to its desktop file; on Wayland the compositor finds the icon
// through it.
void ApplyAppIdentity();

// Gives the program's windows the icon (on X11 this becomes _NET_WM_ICON) once `window`
// has shown its first frame: decoding the icon's pictures takes longer than drawing the
// window, and nobody sees the icon before the window.
void GiveIconOnceShown(QWindow &window);
