#include "platform/program_fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QRawFont>
#include <QtEndian>

#include <cmath>

namespace {
const char *const TahomaFiles[] = {
    "/usr/share/wine/fonts/tahoma.ttf",
    "/usr/share/wine/fonts/tahomabd.ttf",
};

QString &chosenFamily()
{
    static QString family;
    return family;
}
}

void LoadProgramFonts()
{
    if (!chosenFamily().isEmpty())
        return;
    if (!QFontDatabase::families().contains(QStringLiteral("Tahoma"))) {
        for (const char *file : TahomaFiles)
            QFontDatabase::addApplicationFont(QString::fromLatin1(file));
    }
    chosenFamily() = QFontDatabase::families().contains(QStringLiteral("Tahoma"))
        ? QStringLiteral("Tahoma")
        : QStringLiteral("DejaVu Sans");
}

QString ProgramFontFamily()
{
    LoadProgramFonts();
    return chosenFamily();
}

QFont ProgramFont(int pixelSize, bool bold)
{
    QFont f(ProgramFontFamily());
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferDefault);
    return f;
}

namespace {
struct WinMetrics
{
    int ascent = 0;
    int descent = 0;
};

// usWinAscent/usWinDescent of the OS/2 table scaled to the font's pixel size, as the
// classic desktop computes a text cell; typographic metrics when the table is missing.
WinMetrics WindowsMetrics(const QFont &font)
{
    const QRawFont raw = QRawFont::fromFont(font);
    const QByteArray os2 = raw.fontTable("OS/2");
    const QByteArray head = raw.fontTable("head");
    if (os2.size() >= 78 && head.size() >= 20) {
        const auto *o = reinterpret_cast<const uchar *>(os2.constData());
        const auto *h = reinterpret_cast<const uchar *>(head.constData());
        const double unitsPerEm = qFromBigEndian<quint16>(h + 18);
        const double ppem = raw.pixelSize();
        if (unitsPerEm > 0)
            return {int(std::lround(qFromBigEndian<quint16>(o + 74) * ppem / unitsPerEm)),
                    int(std::lround(qFromBigEndian<quint16>(o + 76) * ppem / unitsPerEm))};
    }
    const QFontMetrics fm(font);
    return {fm.ascent(), fm.height() - fm.ascent()};
}
}

int WindowsTextHeight(const QFont &font)
{
    const WinMetrics m = WindowsMetrics(font);
    return m.ascent + m.descent;
}

int WindowsTextAscent(const QFont &font)
{
    return WindowsMetrics(font).ascent;
}
