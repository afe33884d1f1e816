#include "content/content_tables.h"
#include "platform/program_fonts.h"
#include "share/horoscope.h"
#include "share/horoscope_pages.h"
#include "share/horoscope_text.h"
#include "tests/share/pdf_tools.h"
#include "tests/test_helpers.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

// The horoscope on A4 pages, read back with poppler's tools.
class TestHoroscopePages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void oneWeekPerPage_data();
    void oneWeekPerPage();
    void fontsAreEmbedded();
    void unwritablePathLeavesNothing_data();
    void unwritablePathLeavesNothing();

private:
    QTemporaryDir m_dir;
};

void TestHoroscopePages::initTestCase()
{
    LoadProgramFonts();
    QVERIFY(m_dir.isValid());
}

void TestHoroscopePages::init()
{
    FailOnAnyWarning();
}

void TestHoroscopePages::oneWeekPerPage_data()
{
    QTest::addColumn<QList<int>>("choices");
    QTest::addColumn<QString>("answersLine");
    QTest::newRow("first answers") << QList<int>{1, 1, 1, 1, 1}
                                   << QStringLiteral("Deine Antworten: ein Krankenhaus · morgens oder vormittags · ich "
                                                     "bin heterosexuell oder homosexuell · Zwilling oder Widder oder "
                                                     "Zwitter · ich bin gut drauf und will Spaß haben (= Lustig-Tüp)");
    QTest::newRow("mixed answers with a two-line one")
        << QList<int>{6, 2, 5, 11, 9}
        << QStringLiteral("Deine Antworten: ein Tunnel oder eine Brücke · beim Mittagessen · oh, das weiß ich noch "
                          "gar nicht, gute Frage · Star Trek oder Star Wars · meine Stimmung weiß ich erst dann, wenn "
                          "ich in einen Spiegel gesehen habe (= Spiegel-Tüp)");
}

void TestHoroscopePages::oneWeekPerPage()
{
    QFETCH(QList<int>, choices);
    QFETCH(QString, answersLine);
    const Horoscope horoscope =
        HoroscopeForChoices(ContentTables::BuiltIn(), std::vector<int32_t>(choices.begin(), choices.end()));
    const QString path = m_dir.filePath(QStringLiteral("horoscope.pdf"));
    QCOMPARE(WriteHoroscopePdf(path, horoscope), QString());
    GM_SKIP_UNLESS_PDF_TOOLS_RUN();
    QCOMPARE(PdfPageCount(path), 24);
    for (int page = 1; page <= 24 && !QTest::currentTestFailed(); ++page) {
        const QString text = PdfPageText(path, page);
        QVERIFY2(text.startsWith(QStringLiteral("Gruselomat %1. Woche ").arg(page) + answersLine), qPrintable(text));
        // Caption and text of each category, in the page's order.
        qsizetype from = 0;
        for (const HoroscopeEntry &entry : horoscope.Weeks[std::size_t(page - 1)].Entries) {
            const QString cell = CaptionOneLine(entry) + QLatin1Char(' ') + entry.Text.simplified();
            const qsizetype at = text.indexOf(cell, from);
            QVERIFY2(at >= from, qPrintable(QStringLiteral("page %1 lacks, in order: %2").arg(page).arg(cell)));
            from = at + cell.size();
        }
    }
}

void TestHoroscopePages::fontsAreEmbedded()
{
    const QString path = m_dir.filePath(QStringLiteral("fonts.pdf"));
    QCOMPARE(WriteHoroscopePdf(path, HoroscopeForChoices(ContentTables::BuiltIn(), {2, 2, 2, 2, 2})), QString());
    GM_SKIP_UNLESS_PDF_TOOLS_RUN();
    const QStringList embedded = PdfFontsEmbedded(path);
    QVERIFY(!embedded.isEmpty());
    QCOMPARE(embedded, QStringList(embedded.size(), QStringLiteral("yes")));
}

void TestHoroscopePages::unwritablePathLeavesNothing_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing folder") << QStringLiteral("no-such-folder/h.pdf")
                                    << SystemReason("No such file or directory", "Path not found.");
    QTest::newRow("a folder's name") << QStringLiteral("folder") << QStringLiteral("Filename refers to a directory");
    // Windows has no file system that refuses new files and that a test could count on.
    if (!OnWindows())
        QTest::newRow("a file system without files")
            << QStringLiteral("/proc/gruselomat-test.pdf") << QStringLiteral("No such file or directory");
}

void TestHoroscopePages::unwritablePathLeavesNothing()
{
    QFETCH(QString, path);
    QFETCH(QString, reason);
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("folder")));
    const QString target = QDir(m_dir.path()).filePath(path);
    const QStringList before = QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    QCOMPARE(WriteHoroscopePdf(target, HoroscopeForChoices(ContentTables::BuiltIn(), {1, 1, 1, 1, 1})), reason);
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    QVERIFY(!QFileInfo(target).isFile());
}

QTEST_MAIN(TestHoroscopePages)
#include "tst_horoscope_pages.moc"
