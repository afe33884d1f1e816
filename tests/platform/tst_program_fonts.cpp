#include "platform/program_fonts.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QtTest>

class TestProgramFonts : public QObject
{
    Q_OBJECT

private slots:
    void tahomaMetricFontIsLoaded();
    void windowsTextHeight_data();
    void windowsTextHeight();
};

void TestProgramFonts::tahomaMetricFontIsLoaded()
{
    QCOMPARE(ProgramFontFamily(), QStringLiteral("Tahoma"));
    QCOMPARE(QFontInfo(ProgramFont(13)).family(), QStringLiteral("Tahoma"));
    QCOMPARE(QFontInfo(ProgramFont(13)).pixelSize(), 13);
}

void TestProgramFonts::windowsTextHeight_data()
{
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("height");
    QTest::newRow("13px regular") << 13 << false << 16;
    QTest::newRow("13px bold") << 13 << true << 16;
}

void TestProgramFonts::windowsTextHeight()
{
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(int, height);
    QCOMPARE(WindowsTextHeight(ProgramFont(pixelSize, bold)), height);
}

QTEST_MAIN(TestProgramFonts)
#include "tst_program_fonts.moc"
