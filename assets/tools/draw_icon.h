#pragma once

#include <QDir>

// Writes the application icon: one PNG per hicolor size (<id>-<size>.png) and the
// scalable <id>.svg, both from the same list of shapes.
bool WriteAppIcons(const QDir &dir);
