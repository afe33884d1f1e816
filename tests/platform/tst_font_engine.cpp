#include "platform/font_engine.h"
#include "tests/test_helpers.h"

#include <QtTest>

// Which platform string the program starts Qt with. On Windows it adds FreeType as the font
// engine unless the user chose a platform or engine; on Linux it leaves everything alone.
class TestFontEngine : public QObject
{
    Q_OBJECT

private slots:
    void platformGetsFreeTypeOnWindowsOnly_data();
    void platformGetsFreeTypeOnWindowsOnly();
};

void TestFontEngine::platformGetsFreeTypeOnWindowsOnly_data()
{
    QTest::addColumn<QByteArray>("given");
    QTest::addColumn<QByteArray>("onWindows");
    QTest::newRow("none given") << QByteArray() << QByteArray("windows:fontengine=freetype");
    QTest::newRow("windows alone") << QByteArray("windows") << QByteArray("windows:fontengine=freetype");
    QTest::newRow("windows with an option")
        << QByteArray("windows:darkmode=1") << QByteArray("windows:darkmode=1,fontengine=freetype");
    QTest::newRow("the user's engine") << QByteArray("windows:fontengine=directwrite")
                                       << QByteArray("windows:fontengine=directwrite");
    QTest::newRow("another platform") << QByteArray("offscreen") << QByteArray("offscreen");
    QTest::newRow("a name that only begins alike") << QByteArray("windowsx") << QByteArray("windowsx");
}

void TestFontEngine::platformGetsFreeTypeOnWindowsOnly()
{
    QFETCH(QByteArray, given);
    QFETCH(QByteArray, onWindows);
    QCOMPARE(PlatformWithFontEngine(given), OnWindows() ? onWindows : given);
}

QTEST_GUILESS_MAIN(TestFontEngine)
#include "tst_font_engine.moc"
