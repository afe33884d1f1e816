#include "app/app_identity.h"

#include <QGuiApplication>
#include <QWindow>
#include <QtTest>

// The running program names its desktop file and carries its icon in every drawn size.
class TestAppIdentity : public QObject
{
    Q_OBJECT

private slots:
    void iconHasEveryDrawnSize();
    void applicationNamesDesktopFileAndIcon();
};

void TestAppIdentity::iconHasEveryDrawnSize()
{
    const QList<QSize> expected{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}};
    const QIcon icon = AppIcon();
    QCOMPARE(icon.availableSizes(), expected);
    for (const QSize &size : expected)
        QCOMPARE(icon.pixmap(size).size(), size);
}

void TestAppIdentity::applicationNamesDesktopFileAndIcon()
{
    ApplyAppIdentity();
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("io.github.gruselomat.Gruselomat"));

    // The icon waits for the window's first frame, and then comes with every size.
    QWindow window;
    window.resize(100, 100);
    GiveIconOnceShown(window);
    QCoreApplication::processEvents();
    QVERIFY(QGuiApplication::windowIcon().isNull());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::sendPostedEvents();
    QCOMPARE(QGuiApplication::windowIcon().availableSizes().size(), 7);
    QCOMPARE(window.icon().availableSizes().size(), 7);
}

QTEST_MAIN(TestAppIdentity)
#include "tst_app_identity.moc"
