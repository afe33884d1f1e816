#include "platform/font_engine.h"

// FreeType already draws the text here, and fontconfig resolves the desktop's fonts.
void ChooseFontEngine() {}

QByteArray PlatformWithFontEngine(const QByteArray &platform)
{
    return platform;
}

void StandInForMissingSystemFonts(const QString &) {}
