#include "platform/font_engine.h"
#include "platform/program_fonts.h"

#include <QApplication>
#include <QFontInfo>
#include <QtTest>

// Windows only: the program's face stands in for a system font the engine cannot find
// (the engine's choice is tst_font_engine's).
class TestFontEngineWin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { LoadProgramFonts(); }
    void standInForMissingFonts_data();
    void standInForMissingFonts();
};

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
    // Set for the named class alone, so the replacement has to look at class fonts and not just at
    // the application's default.
    QApplication::setFont(given, name.constData());
    StandInForMissingSystemFonts(ProgramFontFamily());
    const QFont after = QApplication::font(name.constData());
    QCOMPARE(QFontInfo(after).family(), expected);
    // The fractional size shows that the family changes but the point size is kept without
    // rounding.
    QCOMPARE(after.pointSizeF(), 8.25);
}

QTEST_MAIN(TestFontEngineWin)
#include "tst_font_engine_win.moc"
