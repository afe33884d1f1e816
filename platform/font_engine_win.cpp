#include "platform/font_engine.h"

#include <QtGlobal>

// Measured under Wine with the compiled-in faces and with an installed Tahoma: GDI hints
// 13 px text 6 % wider (the second tab 77 px instead of 93), DirectWrite 3 px wider per tab
// caption and draws no thickened bold; FreeType with vertical hinting gives Linux's widths.
void ChooseFontEngine()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (const QByteArray chosen = PlatformWithFontEngine(platform); chosen != platform)
        qputenv("QT_QPA_PLATFORM", chosen);
}

QByteArray PlatformWithFontEngine(const QByteArray &platform)
{
    if (platform.isEmpty())
        return QByteArrayLiteral("windows:fontengine=freetype");
    const bool windows = platform == "windows" || platform.startsWith("windows:");
    if (!windows || platform.contains("fontengine="))
        return platform;
    return platform + (platform.contains(':') ? "," : ":") + "fontengine=freetype";
}
