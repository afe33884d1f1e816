#pragma once

#include <QIcon>

// The one reverse-DNS id of the program: the name of its desktop file, metainfo and icons.
inline constexpr char AppId[] = "io.github.gruselomat.Gruselomat";

// The program's icon in every drawn size, from the compiled-in copies.
QIcon AppIcon();

// Ties the running program to its desktop file and gives its windows the icon
// (on X11 this becomes _NET_WM_ICON, on Wayland the compositor finds the desktop file).
void ApplyAppIdentity();
