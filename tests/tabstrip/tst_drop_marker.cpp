#include "tabstrip/drop_marker.h"

#include <QLabel>
#include <QtTest>

class TestDropMarker : public QObject
{
    Q_OBJECT

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(".?")); }
    void blackTriangleOnTransparentGround();
    void markerStartsHiddenLeftOfTheHost();
};

// Rows 0..13: the triangle (2,0) (28,0) (15,13) covers columns 2 + y .. 28 - y.
void TestDropMarker::blackTriangleOnTransparentGround()
{
    const QImage marker = DropMarkerImage();
    QCOMPARE(marker.size(), QSize(32, 32));
    QVERIFY(marker.hasAlphaChannel());
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const bool inside = y <= 13 && 2 + y <= x && x <= 28 - y;
            QCOMPARE(marker.pixel(x, y), inside ? qRgba(0, 0, 0, 255) : qRgba(0, 0, 0, 0));
        }
    }
}

void TestDropMarker::markerStartsHiddenLeftOfTheHost()
{
    QWidget host;
    QLabel *marker = CreateDropMarker(&host);
    QCOMPARE(marker->parentWidget(), &host);
    QVERIFY(marker->isHidden());
    QCOMPARE(marker->geometry(), QRect(-32, 0, 32, 32));
    QVERIFY(marker->testAttribute(Qt::WA_TransparentForMouseEvents));
    QCOMPARE(marker->pixmap().toImage(), DropMarkerImage().convertToFormat(marker->pixmap().toImage().format()));
}

QTEST_MAIN(TestDropMarker)
#include "tst_drop_marker.moc"
