#include "platform/program_fonts.h"

#include "platform/font_engine.h"

#include "util/compiled_in.h"
#include "util/font_tables.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QRawFont>
#include <QtEndian>

#include <cmath>
#include <optional>

namespace {
QString &SystemFontFolder()
{
    static QString folder = QStringLiteral("/usr/share/wine/fonts");
    return folder;
}

// The compiled-in copy, unless the build uses the one Debian's fonts-wine installs.
QString TahomaMetricFontFolder()
{
#ifdef GM_SYSTEM_FONTS
    return SystemFontFolder();
#else
    return QStringLiteral(":/fonts");
#endif
}

void AddTahomaMetricFonts()
{
    const QString folder = TahomaMetricFontFolder();
    const QString regularPath = folder + QStringLiteral("/tahoma.ttf");
    const QString boldPath = folder + QStringLiteral("/tahomabd.ttf");
    if (const QByteArray regular = CompiledInBytes(regularPath);
        regular.isNull() || QFontDatabase::addApplicationFontFromData(regular) < 0)
        QFontDatabase::addApplicationFont(regularPath);
    QByteArray bold = CompiledInBytes(boldPath);
    if (bold.isNull()) {
        QFile boldFile(boldPath);
        if (!boldFile.open(QIODevice::ReadOnly))
            return;
        bold = boldFile.readAll();
    }
    // This bold face has bold advances but regular-weight outlines. Declared a semibold
    // face, it still serves bold requests, and Qt then thickens its outlines itself while
    // the advances stay.
    const std::optional<QByteArray> semibold = SemiboldCopy(bold);
    if (!semibold || QFontDatabase::addApplicationFontFromData(*semibold) < 0)
        QFontDatabase::addApplicationFont(boldPath);
}

QString &ChosenFamily()
{
    static QString family;
    return family;
}
}

void SetSystemFontFolder(const QString &folder)
{
    SystemFontFolder() = folder;
}

void LoadProgramFonts()
{
    if (!ChosenFamily().isEmpty())
        return;
    // An installed Tahoma has a true bold face and is used as it is.
    if (!QFontDatabase::families().contains(QStringLiteral("Tahoma")))
        AddTahomaMetricFonts();
    ChosenFamily() = QFontDatabase::families().contains(QStringLiteral("Tahoma")) ? QStringLiteral("Tahoma")
                                                                                  : QStringLiteral("DejaVu Sans");
    StandInForMissingSystemFonts(ChosenFamily());
}

QString ProgramFontFamily()
{
    LoadProgramFonts();
    return ChosenFamily();
}

QFont ProgramFont(int pixelSize, bool bold)
{
    QFont f(ProgramFontFamily());
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferDefault);
    // Hinted only vertically, the advances stay the design widths on every engine, so a
    // line measures the same everywhere. Full hinting (the default on Windows) rounds each
    // advance up, widens a line by about 6 %, and thins the hyphen away at 11-13 px.
    f.setHintingPreference(QFont::PreferVerticalHinting);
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
