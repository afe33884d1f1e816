#include "platform/font_engine.h"

void ChooseFontEngine() {}

QByteArray PlatformWithFontEngine(const QByteArray &platform)
{
    return platform;
}
