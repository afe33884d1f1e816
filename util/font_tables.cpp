#include "util/font_tables.h"

#include <QtEndian>

#include <cstring>
#include <limits>

namespace {
// The offset table before the directory: sfntVersion, numTables and three search hints.
constexpr quint32 OffsetTableSize = 12;
constexpr quint32 NumTablesAt = 4;
// A directory record: tag, checksum, offset, length.
constexpr quint32 RecordSize = 16;
constexpr quint32 RecordChecksumAt = 4;
constexpr quint32 RecordOffsetAt = 8;
constexpr quint32 RecordLengthAt = 12;

constexpr quint32 HeadCheckSumAdjustmentAt = 8;
constexpr quint32 HeadMacStyleAt = 44;
constexpr quint32 HeadMinimumLength = 54;
constexpr quint16 MacStyleBold = 0x0001;

constexpr quint32 Os2WeightClassAt = 4;
constexpr quint32 Os2FsSelectionAt = 62;
constexpr quint32 Os2MinimumLength = 64;
constexpr quint16 FsSelectionBold = 0x0020;
constexpr quint16 SemiboldWeight = 600;

// The whole file's checksum comes out as this once checkSumAdjustment is set.
constexpr quint32 FileChecksumTarget = 0xB1B0AFBA;

// The sum of the big-endian 32-bit words, the last one padded with zeros.
quint32 Checksum(const uchar *bytes, quint32 length)
{
    quint32 sum = 0;
    for (quint32 i = 0; i < length; i += 4) {
        quint32 word = 0;
        for (quint32 k = 0; k < 4; ++k)
            word = (word << 8) | (i + k < length ? bytes[i + k] : 0);
        sum += word;
    }
    return sum;
}

struct Table
{
    quint32 Record = 0; // where its directory record starts
    quint32 Offset = 0;
    quint32 Length = 0;
};

// The first table with the tag; nullopt when there is none or it reaches past the end.
// The caller has checked that the whole directory lies inside the file.
std::optional<Table> FindTable(const uchar *data, quint32 size, quint16 count, const char *tag)
{
    for (quint32 i = 0; i < count; ++i) {
        const quint32 record = OffsetTableSize + RecordSize * i;
        if (std::memcmp(data + record, tag, 4) != 0)
            continue;
        const quint32 offset = qFromBigEndian<quint32>(data + record + RecordOffsetAt);
        const quint32 length = qFromBigEndian<quint32>(data + record + RecordLengthAt);
        if (offset > size || length > size - offset)
            return std::nullopt;
        return Table{record, offset, length};
    }
    return std::nullopt;
}

void ClearBits(uchar *field, quint16 bits)
{
    qToBigEndian<quint16>(qFromBigEndian<quint16>(field) & ~bits, field);
}
} // namespace

std::optional<QByteArray> SemiboldCopy(QByteArray font)
{
    // Compared unsigned: where qsizetype has 32 bits (the browser's machine), the largest
    // quint32 cast to it is -1, and every file would count as too large.
    if (font.size() < qsizetype(OffsetTableSize) || quint64(font.size()) > std::numeric_limits<quint32>::max())
        return std::nullopt;
    const quint32 size = quint32(font.size());
    auto *data = reinterpret_cast<uchar *>(font.data());
    const quint16 count = qFromBigEndian<quint16>(data + NumTablesAt);
    if (OffsetTableSize + RecordSize * quint32(count) > size)
        return std::nullopt;
    const std::optional<Table> head = FindTable(data, size, count, "head");
    const std::optional<Table> os2 = FindTable(data, size, count, "OS/2");
    if (!head || head->Length < HeadMinimumLength || !os2 || os2->Length < Os2MinimumLength)
        return std::nullopt;

    ClearBits(data + head->Offset + HeadMacStyleAt, MacStyleBold);
    ClearBits(data + os2->Offset + Os2FsSelectionAt, FsSelectionBold);
    qToBigEndian<quint16>(SemiboldWeight, data + os2->Offset + Os2WeightClassAt);
    // checkSumAdjustment counts as zero in every checksum, its own included.
    qToBigEndian<quint32>(0, data + head->Offset + HeadCheckSumAdjustmentAt);
    for (const Table &t : {*head, *os2})
        qToBigEndian<quint32>(Checksum(data + t.Offset, t.Length), data + t.Record + RecordChecksumAt);
    qToBigEndian<quint32>(FileChecksumTarget - Checksum(data, size), data + head->Offset + HeadCheckSumAdjustmentAt);
    return font;
}
