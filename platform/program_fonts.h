#pragma once

#include <QFont>
#include <QString>

// Loads the Tahoma-metric fonts once, before any widget is built: the compiled-in copy, or
// with GM_SYSTEM_FONTS the one in the system font folder. An installed "Tahoma" wins.
void LoadProgramFonts();

// Where the system's copy of the Tahoma-metric fonts lies. Only tests call this, before
// the fonts are loaded: pointed at an empty folder it stands for a system without that
// copy, so they can show that the layout does not depend on it.
void SetSystemFontFolder(const QString &folder);

// "Tahoma" when available (installed or loaded), else "DejaVu Sans".
QString ProgramFontFamily();

// Sizes are pixels, so the layout does not move with the screen's DPI
// (10 pt at 96 dpi = 13 px, 16 pt = 21 px).
QFont ProgramFont(int pixelSize, bool bold = false);

// The text height the layout assumes: ascent + descent from the OS/2 table's
// usWinAscent/usWinDescent (16 px for Tahoma at 13 px), falling back to
// QFontMetrics when the table is missing.
int WindowsTextHeight(const QFont &font);

// Distance from a text cell's top to its baseline, from the same table (13 for Tahoma
// at 13 px, where Qt's typographic ascent says 10): text drawn at a cell top y sits on
// the baseline y + this.
int WindowsTextAscent(const QFont &font);
