#include "anim/ink_runs.h"

#include <QImage>
#include <QtTest>

namespace {

// A pixel of the backdrop that is not sky, and the title lines' own pixel there
// (premultiplied; 0 where the lines leave it alone).
struct InkPixel
{
    QPoint At;
    QRgb Backdrop;
    QRgb Title;
};

using InkPixels = QList<InkPixel>;

constexpr bool Grey = true;
constexpr bool Colour = false;
using RunsOfRows = QList<QList<InkRun>>; // the runs of row 0, of row 1, ...

// White title lines of coverage a over the black sky, as the backdrop and as the layer.
InkPixel WhiteOverSky(int x, int a, int y = 0)
{
    return {QPoint(x, y), qRgb(a, a, a), qRgba(a, a, a, a)};
}

}

Q_DECLARE_METATYPE(InkPixels)
Q_DECLARE_METATYPE(RunsOfRows)

char *toString(const InkRun &run)
{
    return qstrdup(qPrintable(QStringLiteral("{%1, %2, %3, %4, %5}")
                                  .arg(run.Left)
                                  .arg(run.Length)
                                  .arg(run.Grey ? "grey" : "colour")
                                  .arg(run.Offset)
                                  .arg(run.TitleFromBackdrop ? "title from backdrop" : "title kept")));
}

class TestInkRuns : public QObject
{
    Q_OBJECT

private slots:
    void encodesRuns_data();
    void encodesRuns();
    void bandsOfRowsEncodeAsTheWhole();
};

void TestInkRuns::encodesRuns_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("titled");
    QTest::addColumn<InkPixels>("ink");
    QTest::addColumn<RunsOfRows>("runs");

    // A run: {Left, Length, grey, Offset of its first pixel in the grey or the colour ink,
    // title follows from the backdrop}.
    QTest::newRow("plain sky: no run") << QSize(40, 1) << true << InkPixels{} << RunsOfRows{{}};
    QTest::newRow("gap of 32 sky pixels: one run")
        << QSize(80, 1) << true << InkPixels{WhiteOverSky(0, 255), WhiteOverSky(33, 128)}
        << RunsOfRows{{{0, 34, Grey, 0, true}}};
    QTest::newRow("gap of 33 sky pixels: two runs")
        << QSize(80, 1) << true << InkPixels{WhiteOverSky(0, 255), WhiteOverSky(34, 128)}
        << RunsOfRows{{{0, 1, Grey, 0, true}, {34, 1, Grey, 1, true}}};
    QTest::newRow("gap measured from the last ink, not the run's start")
        << QSize(80, 1) << true << InkPixels{WhiteOverSky(0, 255), WhiteOverSky(20, 90), WhiteOverSky(53, 17)}
        << RunsOfRows{{{0, 54, Grey, 0, true}}};
    QTest::newRow("run up to the right edge")
        << QSize(40, 1) << true << InkPixels{WhiteOverSky(30, 200), WhiteOverSky(39, 60)}
        << RunsOfRows{{{30, 10, Grey, 0, true}}};
    QTest::newRow("ink on the last column alone")
        << QSize(40, 1) << true << InkPixels{WhiteOverSky(39, 1)} << RunsOfRows{{{39, 1, Grey, 0, true}}};
    QTest::newRow("title pixel that is not white: kept")
        << QSize(40, 1) << true
        << InkPixels{WhiteOverSky(4, 255), {QPoint(5, 0), qRgb(128, 64, 64), qRgba(128, 64, 64, 128)}}
        << RunsOfRows{{{4, 2, Colour, 0, false}}};
    QTest::newRow("credit text beside the title: runs of their own")
        << QSize(80, 1) << true
        << InkPixels{{QPoint(2, 0), qRgb(4, 4, 4), 0}, {QPoint(3, 0), qRgb(2, 2, 2), 0}, WhiteOverSky(40, 255)}
        << RunsOfRows{{{2, 2, Grey, 0, false}, {40, 1, Grey, 2, true}}};
    QTest::newRow("credit text without title lines")
        << QSize(40, 1) << false << InkPixels{{QPoint(10, 0), qRgb(4, 4, 4), 0}, {QPoint(12, 0), qRgb(3, 3, 3), 0}}
        << RunsOfRows{{{10, 3, Grey, 0, false}}};
    QTest::newRow("grey and colour runs: each kind of ink one after the other")
        << QSize(80, 1) << true
        << InkPixels{WhiteOverSky(0, 255), {QPoint(40, 0), qRgb(9, 0, 0), 0}, WhiteOverSky(79, 3)}
        << RunsOfRows{{{0, 1, Grey, 0, true}, {40, 1, Colour, 0, false}, {79, 1, Grey, 1, true}}};
    QTest::newRow("each row its own runs, the ink one after the other")
        << QSize(40, 3) << true
        << InkPixels{WhiteOverSky(3, 255, 0), WhiteOverSky(0, 77, 2), WhiteOverSky(1, 78, 2), WhiteOverSky(39, 79, 2)}
        << RunsOfRows{{{3, 1, Grey, 0, true}}, {}, {{0, 2, Grey, 1, true}, {39, 1, Grey, 3, true}}};
}

void TestInkRuns::encodesRuns()
{
    QFETCH(QSize, size);
    QFETCH(bool, titled);
    QFETCH(InkPixels, ink);
    QFETCH(RunsOfRows, runs);

    QImage backdrop(size, QImage::Format_RGB32);
    backdrop.fill(Qt::black);
    QImage titleLayer(size, QImage::Format_ARGB32_Premultiplied);
    titleLayer.fill(Qt::transparent);
    for (const InkPixel &p : ink) {
        backdrop.setPixel(p.At, p.Backdrop);
        titleLayer.setPixel(p.At, p.Title);
    }

    const InkRuns encoded = EncodeInkRuns(backdrop, titled ? titleLayer : QImage());

    QCOMPARE(int(encoded.FirstRunOfRow.size()), size.height() + 1);
    for (int y = 0; y < size.height(); ++y) {
        const std::span<const InkRun> row = encoded.OfRow(y);
        QCOMPARE(QList<InkRun>(row.begin(), row.end()), runs.at(y));
        for (const InkRun &run : row)
            for (int x = run.Left; x < run.Left + run.Length; ++x)
                QCOMPARE(encoded.InkOfRun(run, x), backdrop.pixel(x, y));
        // The lines' pixel is found anywhere: in the runs, in their gaps and beside them.
        for (int x = 0; x < size.width(); ++x)
            QCOMPARE(encoded.TitleAt(x, y), titleLayer.pixel(x, y));
    }
}

// Sky rows and bands of inked rows, appended one after the other, give the runs of the
// whole backdrop: row numbers, offsets into the ink and the title lines' pixels alike.
void TestInkRuns::bandsOfRowsEncodeAsTheWhole()
{
    const QSize size(60, 9);
    QImage backdrop(size, QImage::Format_RGB32);
    backdrop.fill(Qt::black);
    QImage titleLayer(size, QImage::Format_ARGB32_Premultiplied);
    titleLayer.fill(Qt::transparent);
    for (const InkPixel &p : {WhiteOverSky(5, 200, 2), WhiteOverSky(50, 30, 3), WhiteOverSky(0, 255, 5),
                              InkPixel{QPoint(20, 5), qRgb(4, 4, 4), 0}, WhiteOverSky(59, 9, 6)}) {
        backdrop.setPixel(p.At, p.Backdrop);
        titleLayer.setPixel(p.At, p.Title);
    }
    const InkRuns whole = EncodeInkRuns(backdrop, titleLayer);

    InkRuns banded;
    AppendSkyRows(banded, 2);
    AppendInkRows(banded, backdrop.copy(0, 2, 60, 3), titleLayer.copy(0, 2, 60, 3));
    AppendInkRows(banded, backdrop.copy(0, 5, 60, 2), titleLayer.copy(0, 5, 60, 2));
    AppendSkyRows(banded, 2);

    QCOMPARE(banded.FirstRunOfRow, whole.FirstRunOfRow);
    QCOMPARE(QList<InkRun>(banded.Runs.begin(), banded.Runs.end()),
             QList<InkRun>(whole.Runs.begin(), whole.Runs.end()));
    QCOMPARE(banded.GreyInk, whole.GreyInk);
    QCOMPARE(banded.Ink, whole.Ink);
    QCOMPARE(banded.TitleInk, whole.TitleInk);
    QCOMPARE(int(whole.Runs.size()), 4); // rows 2, 3, 5 (title and credit in one run) and 6
}

QTEST_MAIN(TestInkRuns)
#include "tst_ink_runs.moc"
