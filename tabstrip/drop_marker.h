#pragma once

#include <QImage>

class QLabel;
class QWidget;

// The drop-position marker: a black triangle pointing down on a transparent 32 x 32
// picture, tip at column 15, row 13; drawn at the given device pixel ratio.
constexpr int DropMarkerSize = 32;
QImage DropMarkerImage(qreal devicePixelRatio = 1);

// Creates the marker as a hidden child of host, left of the visible area and in front
// of its siblings. It never takes mouse input: the strip keeps the mouse during a drag.
QLabel *CreateDropMarker(QWidget *host);
