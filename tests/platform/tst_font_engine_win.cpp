#include "platform/font_engine.h"
#include "platform/program_fonts.h"

#include <QApplication>
#include <QFontInfo>
#include <QtTest>

// Windows only: the engine is chosen before the application exists, and the program's
// face stands in for a system font the engine cannot find.
class TestFontEngineWin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { LoadProgramFonts(); }
    void engineChoice_data();
    void engineChoice();
    void standInForMissingFonts_data();
    void standInForMissingFonts();
};

void TestFontEngineWin::engineChoice_data()
{
    QTest::addColumn<QByteArray>("given");
    QTest::addColumn<QByteArray>("chosen");
    QTest::newRow("unset") << QByteArray() << QByteArray("windows:fontengine=freetype");
    QTest::newRow("named by the user") << QByteArray("offscreen") << QByteArray("offscreen");
    QTest::newRow("the windows platform as the user put it")
        << QByteArray("windows:nodirectwrite") << QByteArray("windows:nodirectwrite");
}

void TestFontEngineWin::engineChoice()
{
    QFETCH(QByteArray, given);
    QFETCH(QByteArray, chosen);
    const QByteArray before = qgetenv("QT_QPA_PLATFORM");
    if (given.isNull())
        qunsetenv("QT_QPA_PLATFORM");
    else
        qputenv("QT_QPA_PLATFORM", given);
    ChooseFontEngine();
    const QByteArray after = qgetenv("QT_QPA_PLATFORM");
    qputenv("QT_QPA_PLATFORM", before);
    QCOMPARE(after, chosen);
}

void TestFontEngineWin::standInForMissingFonts_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("expected");
    QTest::newRow("a menu font the engine lacks") << "QMenu"
                                                  << "No Such Face Anywhere"
                                                  << "Tahoma";
    QTest::newRow("a message box font it lacks") << "QMessageBox"
                                                 << "No Such Face Anywhere"
                                                 << "Tahoma";
    QTest::newRow("a font it has stays") << "QMenu"
                                         << "DejaVu Sans"
                                         << "DejaVu Sans";
}

void TestFontEngineWin::standInForMissingFonts()
{
    QFETCH(QString, className);
    QFETCH(QString, family);
    QFETCH(QString, expected);
    const QByteArray name = className.toLatin1();
    QFont given(family);
    given.setPointSizeF(8.25);
    QApplication::setFont(given, name.constData());
    StandInForMissingSystemFonts(ProgramFontFamily());
    const QFont after = QApplication::font(name.constData());
    QCOMPARE(QFontInfo(after).family(), expected);
    QCOMPARE(after.pointSizeF(), 8.25);
}

QTEST_MAIN(TestFontEngineWin)
#include "tst_font_engine_win.moc"
