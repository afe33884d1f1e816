#pragma once

#include <QByteArray>
#include <QString>

// Chooses, before the application object exists, the font engine that draws the program's
// Tahoma-metric faces with the advances the layout is measured in. Nothing to choose on
// Linux; on Windows FreeType, as on Linux, since the system's engines hint the faces wider.
void ChooseFontEngine();

// The value of QT_QPA_PLATFORM that ChooseFontEngine leaves for a given one (empty: none
// set). A platform or font engine the user names stays as named.
QByteArray PlatformWithFontEngine(const QByteArray &platform);

// Once the program's faces are loaded: where the engine lacks the system's user-interface
// font, the program's family stands in for it at the system's size (menus and message
// boxes would otherwise get whatever face comes first, a serif one under Wine).
void StandInForMissingSystemFonts(const QString &family);
