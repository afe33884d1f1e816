// SemiboldCopy on any bytes. The sanitizers watch that it stays inside the file; the copy has
// the file's size and differs from it only in the fields it writes: head's macStyle and
// checkSumAdjustment, OS/2's usWeightClass and fsSelection, and the two tables' checksums in
// the directory. Where the directory and the two tables do not overlap, the style fields hold
// their new values and a table lying on a word boundary gives the whole file its fixed sum.
#include "fuzz_input.h"

#include "util/font_tables.h"

#include <QByteArray>
#include <QtEndian>

#include <cstring>
#include <optional>
#include <vector>

namespace {

struct Table
{
    std::size_t Record = 0;
    std::size_t Offset = 0;
    std::size_t Length = 0;
};

// The first directory record with the tag, as far as the directory lies inside the file.
std::optional<Table> FirstRecord(const QByteArray &font, const char *tag)
{
    if (font.size() < 12)
        return std::nullopt;
    const auto *data = reinterpret_cast<const uchar *>(font.constData());
    const std::size_t count = qFromBigEndian<quint16>(data + 4);
    for (std::size_t i = 0; i < count && 12 + 16 * (i + 1) <= std::size_t(font.size()); ++i) {
        const std::size_t record = 12 + 16 * i;
        if (std::memcmp(data + record, tag, 4) == 0)
            return Table{record, qFromBigEndian<quint32>(data + record + 8),
                         qFromBigEndian<quint32>(data + record + 12)};
    }
    return std::nullopt;
}

bool Apart(std::size_t aFrom, std::size_t aLength, std::size_t bFrom, std::size_t bLength)
{
    return aFrom + aLength <= bFrom || bFrom + bLength <= aFrom;
}

quint16 Get16(const QByteArray &bytes, std::size_t at)
{
    return qFromBigEndian<quint16>(bytes.constData() + at);
}

quint32 WordSum(const QByteArray &bytes)
{
    quint32 sum = 0;
    for (qsizetype i = 0; i < bytes.size(); i += 4) {
        quint32 word = 0;
        for (qsizetype k = 0; k < 4; ++k)
            word = (word << 8) | (i + k < bytes.size() ? quint8(bytes[i + k]) : 0u);
        sum += word;
    }
    return sum;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    const QByteArray font(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::vector<QString> context{QString::fromLatin1(font.toHex())};
    const std::optional<QByteArray> semibold = SemiboldCopy(font);
    if (!semibold)
        return 0;
    const QByteArray &out = *semibold;
    FUZZ_CHECK(out.size() == font.size(), context);

    const std::optional<Table> head = FirstRecord(font, "head");
    const std::optional<Table> os2 = FirstRecord(font, "OS/2");
    FUZZ_CHECK(head && os2, context);
    std::vector<bool> mayChange(size, false);
    const auto allow = [&](std::size_t from, std::size_t length) {
        FUZZ_CHECK(from + length <= size, context);
        for (std::size_t i = from; i < from + length; ++i)
            mayChange[i] = true;
    };
    allow(head->Offset + 44, 2);
    allow(head->Offset + 8, 4);
    allow(os2->Offset + 4, 2);
    allow(os2->Offset + 62, 2);
    allow(head->Record + 4, 4);
    allow(os2->Record + 4, 4);
    for (std::size_t i = 0; i < size; ++i)
        FUZZ_CHECK(mayChange[i] || out[qsizetype(i)] == font[qsizetype(i)], context);

    const std::size_t directory = 12 + 16 * std::size_t(qFromBigEndian<quint16>(data + 4));
    if (Apart(0, directory, head->Offset, head->Length) && Apart(0, directory, os2->Offset, os2->Length)
        && Apart(head->Offset, head->Length, os2->Offset, os2->Length)) {
        FUZZ_CHECK(Get16(out, head->Offset + 44) == (Get16(font, head->Offset + 44) & ~0x0001), context);
        FUZZ_CHECK(Get16(out, os2->Offset + 62) == (Get16(font, os2->Offset + 62) & ~0x0020), context);
        FUZZ_CHECK(Get16(out, os2->Offset + 4) == 600, context);
        if (head->Offset % 4 == 0)
            FUZZ_CHECK(WordSum(out) == 0xB1B0AFBA, context);
    }
    return 0;
}
