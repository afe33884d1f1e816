#pragma once

#include <QMargins>
#include <QRect>

#include <functional>

class QWidget;

// Placement of a top-level window by its outer frame, the rectangle the user sees.
//
// The window manager tells a window its frame only once the window is shown. Until then the
// frame last seen on a window of the program stands in (none at first), and the window is
// placed again, before it is first painted, should its own frame turn out different.

// Where the frame margins come from; tests give windows a frame of their own through it.
using FrameMarginsSource = std::function<QMargins(const QWidget *window)>;
// An empty source restores the window manager's.
void SetFrameMarginsSource(FrameMarginsSource source);

// The window's frame margins as far as they are known.
QMargins FrameMarginsOf(const QWidget *window);

// The window's outer rectangle: its client geometry grown by the frame margins.
QRect OuterGeometry(const QWidget *window);

// Maps the outer rectangle to the place where it goes (size unchanged).
using OuterPlacement = std::function<QRect(const QRect &outer)>;

// Places the window's outer rectangle where `place` says, now and once more when the
// window's frame becomes known and differs from the one used.
void PlaceByFrame(QWidget *window, OuterPlacement place);
