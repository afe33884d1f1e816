/*
 * Reads the icon file once, splits it into its directory entries and compares each with the PNG of
 * its size. Qt Test runs initTestCase() before the other slots and skips them if it fails, so both
 * tests can rely on m_entries. The data rows address entries by index, which ties them to the
 * ascending order of sizes in the file.
 */
#include <QFile>
#include <QImage>
#include <QtEndian>
#include <QtTest>

// The icon file of the Windows executable: one PNG entry per size of data/icons/, each the
// picture's own bytes, in the directory format Windows reads.
class TestWindowsIcon : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void directoryHasOneEntryPerSize();
    void entryHoldsThePictureOfItsSize_data();
    void entryHoldsThePictureOfItsSize();

private:
    struct Entry
    {
        int Width = 0; // as written: 0 stands for 256
        int Height = 0;
        int Planes = 0;
        int BitCount = 0;
        QByteArray Data;
    };
    QByteArray m_file;
    QList<Entry> m_entries;
};

void TestWindowsIcon::initTestCase()
{
    QFile f(QStringLiteral(GM_ICO_UNDER_TEST));
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
    m_file = f.readAll();
    QVERIFY(m_file.size() >= 6);
    const auto *d = reinterpret_cast<const uchar *>(m_file.constData());
    QCOMPARE(qFromLittleEndian<quint16>(d), quint16(0)); // reserved
    QCOMPARE(qFromLittleEndian<quint16>(d + 2), quint16(1)); // an icon, not a cursor
    const int count = qFromLittleEndian<quint16>(d + 4);
    // A header of 6 bytes and 16 per entry: seven entries need 118 bytes before the loop may read
    // them.
    QVERIFY(m_file.size() >= 6 + 16 * count);
    for (qsizetype i = 0; i < count; ++i) {
        const uchar *e = d + 6 + 16 * i;
        const quint32 size = qFromLittleEndian<quint32>(e + 8);
        const quint32 offset = qFromLittleEndian<quint32>(e + 12);
        QVERIFY(offset + size <= quint32(m_file.size()));
        m_entries.append({e[0], e[1], qFromLittleEndian<quint16>(e + 4), qFromLittleEndian<quint16>(e + 6),
                          m_file.mid(offset, size)});
    }
}

void TestWindowsIcon::directoryHasOneEntryPerSize()
{
    QList<int> widths;
    for (const Entry &e : m_entries)
        widths << e.Width;
    QCOMPARE(widths, (QList<int>{16, 24, 32, 48, 64, 128, 0}));
}

void TestWindowsIcon::entryHoldsThePictureOfItsSize_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("pixels");
    QTest::newRow("16 px, the smallest") << 0 << 16;
    QTest::newRow("24 px") << 1 << 24;
    QTest::newRow("32 px") << 2 << 32;
    QTest::newRow("48 px") << 3 << 48;
    QTest::newRow("64 px") << 4 << 64;
    QTest::newRow("128 px") << 5 << 128;
    QTest::newRow("256 px, written as 0") << 6 << 256;
}

void TestWindowsIcon::entryHoldsThePictureOfItsSize()
{
    QFETCH(int, index);
    QFETCH(int, pixels);
    // A missing entry fails the row here instead of indexing past the end of the list.
    QVERIFY(index < m_entries.size());
    const Entry &e = m_entries[index];
    const int written = pixels == 256 ? 0 : pixels;
    QCOMPARE(e.Width, written);
    QCOMPARE(e.Height, written);
    QCOMPARE(e.Planes, 1);
    QCOMPARE(e.BitCount, 32);
    QFile png(QStringLiteral(GM_ICON_FOLDER "/" GM_APP_ID_UNDER_TEST "-%1.png").arg(pixels));
    QVERIFY2(png.open(QIODevice::ReadOnly), qPrintable(png.fileName()));
    // Compares bytes, not pixels: the same picture encoded differently fails too.
    QCOMPARE(e.Data, png.readAll());
    // The directory only states a size; decoding shows the picture has it, which for a written 0
    // means 256 x 256.
    const QImage image = QImage::fromData(e.Data, "PNG");
    QCOMPARE(image.size(), QSize(pixels, pixels));
}

QTEST_GUILESS_MAIN(TestWindowsIcon)
#include "tst_windows_icon.moc"
