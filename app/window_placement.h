#pragma once

#include <QRect>

#include <cstdint>

class QObject;
class QWidget;

// Placement of a top-level window on the screen. "Outer" sizes include the window frame,
// "client" sizes do not; a window's position is that of its frame.

// Largest right edge (left + width) and bottom edge (top + height) among the visible direct
// child controls of the window; 0 when there is none.
int32_t RightmostChildEdge(const QWidget *window);
int32_t BottommostChildEdge(const QWidget *window);

// Resizes the window so that its client area just holds its visible child controls plus the
// two margins. The position stays. A fixed-size window stays fixed at the new size.
void FitClientToControls(QWidget *window, int32_t rightMargin, int32_t bottomMargin);

// The window's outer rectangle moved inside the work area as far as possible. Left and top
// are applied last, so a window larger than the area lies on its left and top edges.
QRect ClampToWorkArea(QRect window, const QRect &workArea);
void ClampToWorkArea(QWidget *window);

// The window's outer rectangle centred on the area (truncating division).
QRect CenteredOn(const QRect &window, const QRect &area);

// Centres the window on the work area of its screen (target nullptr) or on the target
// control's rectangle, then clamps it to the work area.
void CenterOnWorkArea(QWidget *window, const QWidget *target = nullptr);

// The x of the control's left edge in the client coordinates of `reference` (an ancestor),
// or in screen coordinates when `reference` is a QScreen. 0 when `reference` is neither.
int32_t LeftRelativeTo(const QWidget *control, const QObject *reference);
