#pragma once

#include <QString>

// Picks the platform's font engine before the application object exists, so that a line of
// text has the same width and look on every system: on Windows the FreeType engine, which
// sees the compiled-in faces and renders them as on Linux. A platform the user named
// (QT_QPA_PLATFORM) is left as it is.
void ChooseFontEngine();

// Once the program's faces are loaded: where the engine lacks the system's user-interface
// font, the program's family stands in for it at the system's size (menus and message
// boxes would otherwise get whatever face comes first, a serif one under Wine).
void StandInForMissingSystemFonts(const QString &family);
