#pragma once

#include "project_identity.h"

#include <QIcon>

// The program's icon in every drawn size, from the compiled-in copies.
QIcon AppIcon();

// Ties the running program to its desktop file and gives its windows the icon
// (on X11 this becomes _NET_WM_ICON, on Wayland the compositor finds the desktop file).
void ApplyAppIdentity();
