#include "app/app_identity.h"
#include "assets/program_pictures.h"

#include <QGuiApplication>
#include <QWindow>
#include <QtTest>

// The running program names its desktop file and carries its icon in the sizes a window
// manager shows at the screen's pixel ratio.
class TestAppIdentity : public QObject
{
    Q_OBJECT

private slots:
    void iconOffersSizesForThePixelRatio_data();
    void iconOffersSizesForThePixelRatio();
    void rawSizesHoldThePngsPixels();
    void applicationNamesDesktopFileAndIcon();
};

void TestAppIdentity::iconOffersSizesForThePixelRatio_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QList<int>>("offered");
    const QList<int> upTo64{16, 24, 32, 48, 64};
    QTest::newRow("1x") << 1.0 << upTo64;
    QTest::newRow("1.5x") << 1.5 << upTo64;
    QTest::newRow("2x") << 2.0 << (upTo64 + QList<int>{128});
    QTest::newRow("4x") << 4.0 << (upTo64 + QList<int>{128, 256});
    QTest::newRow("tiny ratio still offers the smallest") << 0.1 << QList<int>{16};
}

void TestAppIdentity::iconOffersSizesForThePixelRatio()
{
    QFETCH(qreal, ratio);
    QFETCH(QList<int>, offered);
    const QIcon icon = WindowIcon(ratio);
    QList<QSize> expected;
    for (int size : offered)
        expected << QSize(size, size);
    QCOMPARE(icon.availableSizes(), expected);
    for (const QSize &size : expected)
        QCOMPARE(icon.pixmap(size).size(), size);
    // A launcher's size is drawn when asked for, though not offered.
    QCOMPARE(icon.pixmap(QSize(256, 256)).size(), QSize(256, 256));
}

void TestAppIdentity::rawSizesHoldThePngsPixels()
{
    for (int size : AppIconSizes) {
        const QString png = QStringLiteral(":/icons/%1-%2.png").arg(QLatin1String(AppId)).arg(size);
        const QImage drawn = DrawnIcon(size);
        QCOMPARE(drawn.size(), QSize(size, size));
        QCOMPARE(drawn.format(), size <= AppRawIconLargest ? QImage::Format_RGBA8888 : QImage::Format_ARGB32);
        QCOMPARE(drawn.convertToFormat(QImage::Format_ARGB32),
                 CompiledInPng(png).convertToFormat(QImage::Format_ARGB32));
    }
}

void TestAppIdentity::applicationNamesDesktopFileAndIcon()
{
    ApplyAppIdentity();
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("io.github.gruselomat.Gruselomat"));

    // The icon waits for the window's first frame, and then comes in the sizes up to 64 px.
    QWindow window;
    window.resize(100, 100);
    GiveIconOnceShown(window);
    QCoreApplication::processEvents();
    QVERIFY(QGuiApplication::windowIcon().isNull());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::sendPostedEvents();
    QCOMPARE(QGuiApplication::windowIcon().availableSizes().size(), 5);
    QCOMPARE(window.icon().availableSizes().last(), QSize(64, 64));
}

QTEST_MAIN(TestAppIdentity)
#include "tst_app_identity.moc"
