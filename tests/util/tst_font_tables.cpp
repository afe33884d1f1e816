/*
 * Builds a 180-byte font in memory and checks how SemiboldCopy patches it or turns it down. One
 * test varies the style bits, compares the style fields of the copy, looks for bytes changed
 * outside the permitted ones and adds up the checksums again. The other passes damaged versions of
 * the same font and expects no result. Both address the bytes through the position constants, so a
 * new layout has to start there.
 */
#include "util/font_tables.h"

#include <QSet>
#include <QtEndian>
#include <QtTest>

namespace {
// Where the minimal font below keeps its parts: the offset table, two directory records,
// the OS/2 table and the head table, each table padded to whole words.
constexpr int NumTablesAt = 4;
constexpr int Os2Record = 12;
constexpr int HeadRecord = 28;
constexpr int Os2At = 44;
// Lengths leave out the padding: OS/2 ends at 44 + 78 = 122 and head starts at the next multiple
// of four, 124; head ends at 178 and the file at 180.
constexpr int Os2Length = 78;
constexpr int HeadAt = 124;
constexpr int HeadLength = 54;
constexpr int FontSize = 180;

// Fields inside a directory record and inside the two tables.
constexpr int RecordChecksum = 4;
constexpr int RecordOffset = 8;
constexpr int RecordLength = 12;
constexpr int WeightClass = 4;
constexpr int FsSelection = 62;
constexpr int CheckSumAdjustment = 8;
constexpr int MacStyle = 44;

// The non-const data() detaches a shared QByteArray, so writing into a copy of a font leaves its
// source unchanged. The caller keeps at + 2 within the array.
void Put16(QByteArray &bytes, int at, quint16 value)
{
    qToBigEndian<quint16>(value, bytes.data() + at);
}

void Put32(QByteArray &bytes, int at, quint32 value)
{
    qToBigEndian<quint32>(value, bytes.data() + at);
}

quint16 Get16(const QByteArray &bytes, int at)
{
    return qFromBigEndian<quint16>(bytes.constData() + at);
}

quint32 Get32(const QByteArray &bytes, int at)
{
    return qFromBigEndian<quint32>(bytes.constData() + at);
}

// Adds big-endian words modulo 2^32. Bytes beyond length count as zero whatever the array holds
// there: for the 78 bytes of OS/2 the last word is bytes 76 and 77 and two zeros.
quint32 WordSum(const QByteArray &bytes, int from, int length)
{
    quint32 sum = 0;
    for (int i = 0; i < length; i += 4) {
        quint32 word = 0;
        for (int k = 0; k < 4; ++k)
            word = (word << 8) | (i + k < length ? quint8(bytes[from + i + k]) : 0u);
        sum += word;
    }
    return sum;
}

// A font file of an offset table, a directory and the two tables, filled with a pattern
// so that any byte changed by mistake shows; the checksums are stale on purpose.
QByteArray MinimalFont(quint16 macStyle = 0x0001, quint16 fsSelection = 0x0020, quint16 weight = 700)
{
    QByteArray font(FontSize, '\0');
    // The pattern gives the padding bytes 122, 123, 178 and 179 nonzero values too. A table
    // checksum that took them in would differ from WordSum over the table's length.
    for (int i = Os2At; i < FontSize; ++i)
        font[i] = char(i * 7 + 3);
    Put32(font, 0, 0x00010000);
    Put16(font, NumTablesAt, 2);
    Put16(font, 6, 32);
    Put16(font, 8, 1);
    font.replace(Os2Record, 4, "OS/2");
    Put32(font, Os2Record + RecordChecksum, 0x12345678);
    Put32(font, Os2Record + RecordOffset, Os2At);
    Put32(font, Os2Record + RecordLength, Os2Length);
    font.replace(HeadRecord, 4, "head");
    Put32(font, HeadRecord + RecordChecksum, 0x9ABCDEF0);
    Put32(font, HeadRecord + RecordOffset, HeadAt);
    Put32(font, HeadRecord + RecordLength, HeadLength);
    Put16(font, Os2At + WeightClass, weight);
    Put16(font, Os2At + FsSelection, fsSelection);
    Put16(font, HeadAt + MacStyle, macStyle);
    return font;
}

// The bytes the patch may write: the three style fields and the four checksum words.
QSet<int> PatchedBytes()
{
    QSet<int> patched;
    for (int start : {HeadAt + MacStyle, Os2At + FsSelection, Os2At + WeightClass})
        patched << start << start + 1;
    for (int start : {HeadAt + CheckSumAdjustment, Os2Record + RecordChecksum, HeadRecord + RecordChecksum}) {
        for (int k = 0; k < 4; ++k)
            patched << start + k;
    }
    return patched;
}
} // namespace

class TestFontTables : public QObject
{
    Q_OBJECT

private slots:
    void boldFaceIsDeclaredSemibold_data();
    void boldFaceIsDeclaredSemibold();
    void brokenFilesAreRejected_data();
    void brokenFilesAreRejected();
};

void TestFontTables::boldFaceIsDeclaredSemibold_data()
{
    QTest::addColumn<int>("macStyle");
    QTest::addColumn<int>("fsSelection");
    QTest::addColumn<int>("weight");
    QTest::addColumn<int>("expectedMacStyle");
    QTest::addColumn<int>("expectedFsSelection");
    // The bold flag is 0x0001 in macStyle and 0x0020 in fsSelection, and no other bit may go:
    // 0xFFFF becomes 0xFFFE and 0xFFDF. The weight needs no expected column, as it must come out
    // as 600 in each row.
    QTest::newRow("bold") << 0x0001 << 0x0020 << 700 << 0x0000 << 0x0000;
    QTest::newRow("bold italic keeps italic") << 0x0003 << 0x0021 << 700 << 0x0002 << 0x0001;
    QTest::newRow("every other bit stays") << 0xFFFF << 0xFFFF << 900 << 0xFFFE << 0xFFDF;
    QTest::newRow("a regular face only gets the weight") << 0x0000 << 0x0040 << 400 << 0x0000 << 0x0040;
}

void TestFontTables::boldFaceIsDeclaredSemibold()
{
    QFETCH(int, macStyle);
    QFETCH(int, fsSelection);
    QFETCH(int, weight);
    QFETCH(int, expectedMacStyle);
    QFETCH(int, expectedFsSelection);
    const QByteArray font = MinimalFont(quint16(macStyle), quint16(fsSelection), quint16(weight));

    const std::optional<QByteArray> semibold = SemiboldCopy(font);
    QVERIFY(semibold.has_value());
    const QByteArray &out = *semibold;
    QCOMPARE(out.size(), font.size());
    QCOMPARE(int(Get16(out, HeadAt + MacStyle)), expectedMacStyle);
    QCOMPARE(int(Get16(out, Os2At + FsSelection)), expectedFsSelection);
    QCOMPARE(int(Get16(out, Os2At + WeightClass)), 600);
    const QSet<int> patched = PatchedBytes();
    for (int i = 0; i < font.size(); ++i) {
        if (!patched.contains(i) && out[i] != font[i])
            QFAIL(qPrintable(QStringLiteral("byte %1 changed").arg(i)));
    }

    // A valid font file again: each table sums to its record's checksum (head with
    // checkSumAdjustment taken as zero), and the whole file to the fixed sum.
    QCOMPARE(Get32(out, Os2Record + RecordChecksum), WordSum(out, Os2At, Os2Length));
    // The adjustment is worked out from the sum of the whole file, which includes the head
    // checksum in the directory. Without zeroing it here, each of the two values would depend on
    // the other.
    QByteArray headZeroed = out;
    Put32(headZeroed, HeadAt + CheckSumAdjustment, 0);
    QCOMPARE(Get32(out, HeadRecord + RecordChecksum), WordSum(headZeroed, HeadAt, HeadLength));
    QCOMPARE(WordSum(out, 0, FontSize), 0xB1B0AFBAu);
}

void TestFontTables::brokenFilesAreRejected_data()
{
    QTest::addColumn<QByteArray>("font");
    const QByteArray font = MinimalFont();
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("shorter than the offset table") << font.left(11);
    QTest::newRow("directory cut short") << font.left(HeadRecord + 8);
    QTest::newRow("truncated file") << font.left(HeadAt + HeadLength - 1);

    QByteArray pastTheEnd = font;
    Put32(pastTheEnd, HeadRecord + RecordOffset, FontSize);
    QTest::newRow("table pointing past the end") << pastTheEnd;
    QByteArray tooLong = font;
    Put32(tooLong, Os2Record + RecordLength, FontSize - Os2At + 1);
    QTest::newRow("table length past the end") << tooLong;
    QByteArray wrapping = font;
    Put32(wrapping, HeadRecord + RecordOffset, HeadAt);
    // In 32 bits 124 + 0xFFFFFFFF comes to 123, which looks like an end inside the file, so the
    // bounds check has to work without wrapping.
    Put32(wrapping, HeadRecord + RecordLength, 0xFFFFFFFF);
    QTest::newRow("length that wraps round") << wrapping;
    QByteArray moreTables = font;
    // Eleven records end at 12 + 11 * 16 = 188, past the 180 bytes; ten would end at 172 and still
    // fit.
    Put16(moreTables, NumTablesAt, 11);
    QTest::newRow("more tables than the directory holds") << moreTables;

    QByteArray noHead = font;
    noHead.replace(HeadRecord, 4, "hea ");
    QTest::newRow("no head table") << noHead;
    QByteArray noOs2 = font;
    noOs2.replace(Os2Record, 4, "OS/3");
    QTest::newRow("no OS/2 table") << noOs2;
    QByteArray noTables = font;
    Put16(noTables, NumTablesAt, 0);
    QTest::newRow("directory lists no tables") << noTables;

    QByteArray shortHead = font;
    // macStyle at 44 still lies within 53 bytes, so this row is about the table's full size and
    // not about the field.
    Put32(shortHead, HeadRecord + RecordLength, HeadLength - 1);
    QTest::newRow("head shorter than its fixed size") << shortHead;
    QByteArray shortOs2 = font;
    // fsSelection takes bytes 62 and 63, so a length of 63 holds only its first half.
    Put32(shortOs2, Os2Record + RecordLength, FsSelection + 1);
    QTest::newRow("OS/2 too short for fsSelection") << shortOs2;
}

void TestFontTables::brokenFilesAreRejected()
{
    QFETCH(QByteArray, font);
    // The rows all expect the same empty result, so a new row should break one thing only, or it
    // cannot show which check turned the font down.
    QVERIFY(!SemiboldCopy(font).has_value());
}

QTEST_MAIN(TestFontTables)
#include "tst_font_tables.moc"
