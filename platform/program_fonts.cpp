#include "platform/program_fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QRawFont>
#include <QtEndian>

#include <cmath>
#include <cstring>

namespace {
QString &systemFontFolder()
{
    static QString folder = QStringLiteral("/usr/share/wine/fonts");
    return folder;
}

// The compiled-in copy, unless the build uses the one Debian's fonts-wine installs.
QString TahomaMetricFontFolder()
{
#ifdef GM_SYSTEM_FONTS
    return systemFontFolder();
#else
    return QStringLiteral(":/fonts");
#endif
}

quint32 TableChecksum(const uchar *table, quint32 length)
{
    quint32 sum = 0;
    for (quint32 i = 0; i < length; i += 4) {
        quint32 word = 0;
        for (quint32 k = 0; k < 4; ++k)
            word = (word << 8) | (i + k < length ? table[i + k] : 0);
        sum += word;
    }
    return sum;
}

struct TableEntry
{
    uchar *record = nullptr; // the entry in the table directory
    quint32 offset = 0;
    quint32 length = 0;
};

TableEntry FindTable(QByteArray &font, const char *tag)
{
    auto *data = reinterpret_cast<uchar *>(font.data());
    const quint32 size = quint32(font.size());
    if (size < 12)
        return {};
    const quint16 count = qFromBigEndian<quint16>(data + 4);
    for (quint32 i = 0; i < count && 12 + 16 * (i + 1) <= size; ++i) {
        uchar *record = data + 12 + 16 * i;
        if (memcmp(record, tag, 4) != 0)
            continue;
        const quint32 offset = qFromBigEndian<quint32>(record + 8);
        const quint32 length = qFromBigEndian<quint32>(record + 12);
        if (offset > size || length > size - offset)
            return {};
        return {record, offset, length};
    }
    return {};
}

// The Tahoma-metric bold face has bold advances but regular-weight outlines. Declared a
// semibold face, it still serves bold requests, and Qt then thickens its outlines itself
// while the advances stay. Checksums are recomputed so the copy is a valid font file.
QByteArray SemiboldCopyOfThinBold(QByteArray font)
{
    const TableEntry head = FindTable(font, "head");
    const TableEntry os2 = FindTable(font, "OS/2");
    if (!head.record || head.length < 54 || !os2.record || os2.length < 64)
        return {};
    auto *data = reinterpret_cast<uchar *>(font.data());
    uchar *h = data + head.offset;
    uchar *o = data + os2.offset;
    qToBigEndian<quint16>(qFromBigEndian<quint16>(h + 44) & ~quint16(0x0001), h + 44); // macStyle bold
    qToBigEndian<quint16>(qFromBigEndian<quint16>(o + 62) & ~quint16(0x0020), o + 62); // fsSelection BOLD
    qToBigEndian<quint16>(600, o + 4); // usWeightClass
    qToBigEndian<quint32>(0, h + 8); // checkSumAdjustment, recomputed below
    for (const TableEntry *t : {&head, &os2})
        qToBigEndian<quint32>(TableChecksum(data + t->offset, t->length), t->record + 4);
    qToBigEndian<quint32>(0xB1B0AFBA - TableChecksum(data, quint32(font.size())), h + 8);
    return font;
}

void AddTahomaMetricFonts()
{
    const QString folder = TahomaMetricFontFolder();
    const QString boldPath = folder + QStringLiteral("/tahomabd.ttf");
    QFontDatabase::addApplicationFont(folder + QStringLiteral("/tahoma.ttf"));
    QFile boldFile(boldPath);
    if (!boldFile.open(QIODevice::ReadOnly))
        return;
    const QByteArray patched = SemiboldCopyOfThinBold(boldFile.readAll());
    if (patched.isEmpty() || QFontDatabase::addApplicationFontFromData(patched) < 0)
        QFontDatabase::addApplicationFont(boldPath);
}

QString &chosenFamily()
{
    static QString family;
    return family;
}
}

void SetSystemFontFolder(const QString &folder)
{
    systemFontFolder() = folder;
}

void LoadProgramFonts()
{
    if (!chosenFamily().isEmpty())
        return;
    // An installed Tahoma has a true bold face and is used as it is.
    if (!QFontDatabase::families().contains(QStringLiteral("Tahoma")))
        AddTahomaMetricFonts();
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
