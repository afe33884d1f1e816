/*
 * Writes horoscopes to PDF, reads them back with poppler's tools and checks the text, its order
 * and position, and the fonts; the printable HTML is held to the same order of weeks and cells.
 * The position checks turn layout units into points with OnPaper, gather the words inside a region
 * with ReadRegion and compare them with the Horoscope the file was made from. One temporary folder
 * serves the whole run, so the test of refused paths compares folder listings instead of expecting
 * an empty folder. The full-disk test starts this same program again and takes its other branch
 * there.
 */
#include "assets/program_pictures.h"
#include "content/content_tables.h"
#include "platform/program_fonts.h"
#include "share/horoscope.h"
#include "share/horoscope_pages.h"
#include "share/horoscope_text.h"
#include "tests/share/pdf_tools.h"
#include "tests/full_file_system.h"
#include "tests/test_helpers.h"

#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <QtTest>

// Set in the run of the test on a full disk: the folder the small file system is on.
constexpr char FullDiskFolder[] = "GM_TEST_FULL_DISK";

namespace {
// The page as a reader measures it, in points: A4 with margins of 15 mm, the layout's
// 515 x 770 units scaled to the height between the margins and centred across.
constexpr qreal MarginPt = 15 / 25.4 * 72;
// The height decides the scale: 15 mm are 42.52 pt, which leaves 842 - 85.04 = 756.96 pt for 770
// units, or about 0.983 pt a unit.
constexpr qreal UnitPt = (842 - 2 * MarginPt) / 770;
// At that scale 515 units take 506.3 of the 510 pt between the side margins. Half of the rest,
// about 1.8 pt, goes to the left, so the layout starts near 44.4 pt.
constexpr qreal LeftPt = MarginPt + (595 - 2 * MarginPt - 515 * UnitPt) / 2;
// What a word's box may stand over its cell: rounding of the page size, glyphs' side bearings.
constexpr qreal SlackPt = 1;

// The result is in points from the page's top-left corner, the origin that PdfWord's boxes use
// too, so the two can be compared directly.
QRectF OnPaper(qreal left, qreal top, qreal width, qreal height)
{
    return {LeftPt + left * UnitPt, MarginPt + top * UnitPt, width * UnitPt, height * UnitPt};
}

// The regions of a page, in the layout's units: the header above its rule, and for each
// category k (two columns, three rows) its picture with the caption and the framed text
// below it.
QRectF HeaderRegion()
{
    return OnPaper(0, 0, 515, 72);
}

// The caption's share is the top 70 of a cell's 210 units. For k = 3 both row and column are 1, so
// the region starts at 265, 306.
QRectF CaptionRegion(int k)
{
    const int row = k / 2;
    return OnPaper(k % 2 * 265, 84 + row * 222, 250, 70);
}

// Begins where the caption's 70 units end. For k = 3 it runs from 376 to 516, which leaves 12
// units before the next row at 528.
QRectF TextRegion(int k)
{
    const int row = k / 2;
    return OnPaper(k % 2 * 265, 84 + row * 222 + 70, 250, 140);
}

// Strips line breaks as well as blanks, so an expected text equals ReadRegion's joined words
// wherever the layout broke its lines. The argument is a copy; the caller's string stays whole.
QString WithoutBlanks(QString text)
{
    static const QRegularExpression blank(QStringLiteral("\\s"));
    return text.remove(blank);
}

// The words inside a region in reading order (by line, then from the left), joined without
// blanks, so that a word broken at a hyphen still reads as one.
QString ReadRegion(const QList<PdfWord> &words, const QRectF &region)
{
    QList<PdfWord> inside;
    // A word counts only if its whole box lies in the widened region. One that runs out of its
    // cell is therefore missing from the result, and the caller's comparison fails.
    const QRectF within = region.adjusted(-SlackPt, -SlackPt, SlackPt, SlackPt);
    for (const PdfWord &word : words)
        if (within.contains(word.Box))
            inside << word;
    // Tops up to 1 pt apart count as one line: boxes at 100.0 and 100.6 are ordered by their left
    // edges, while one at 112 comes after both.
    std::stable_sort(inside.begin(), inside.end(), [](const PdfWord &a, const PdfWord &b) {
        if (std::abs(a.Box.top() - b.Box.top()) > 1)
            return a.Box.top() < b.Box.top();
        return a.Box.left() < b.Box.left();
    });
    QString text;
    for (const PdfWord &word : inside)
        text += word.Text;
    return text;
}
}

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
    void everyWordLiesInItsCell_data();
    void everyWordLiesInItsCell();
    void unwritablePathLeavesNothing_data();
    void unwritablePathLeavesNothing();
    void fullDiskLeavesNothing();
    void printDocumentHoldsTheSamePages();

private:
    QTemporaryDir m_dir;
};

// Runs once before the tests, so the fonts are loaded ahead of the first PDF. If the temporary
// folder can't be made, Qt Test runs none of the test functions.
void TestHoroscopePages::initTestCase()
{
    LoadProgramFonts();
    QVERIFY(m_dir.isValid());
}

// Qt Test calls this before each test function and again before each data row.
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

// Searches for every cell from the end of the one before it, so text that is on the page but out
// of order fails like text that is missing.
void TestHoroscopePages::oneWeekPerPage()
{
    QFETCH(QList<int>, choices);
    QFETCH(QString, answersLine);
    const Horoscope horoscope =
        HoroscopeForChoices(ContentTables::BuiltIn(), std::vector<int32_t>(choices.begin(), choices.end()));
    const QString path = m_dir.filePath(QStringLiteral("horoscope.pdf"));
    // The write itself is checked before the skip, so this much is tested even where poppler can't
    // run.
    QCOMPARE(WriteHoroscopePdf(path, horoscope).Problem, SaveProblem::None);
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
            // indexOf gives -1 when nothing is found from that position on. As from starts at 0
            // and only grows, this one comparison covers both a missing and a misplaced cell.
            QVERIFY2(at >= from, qPrintable(QStringLiteral("page %1 lacks, in order: %2").arg(page).arg(cell)));
            from = at + cell.size();
        }
    }
}

void TestHoroscopePages::fontsAreEmbedded()
{
    const QString path = m_dir.filePath(QStringLiteral("fonts.pdf"));
    QCOMPARE(WriteHoroscopePdf(path, HoroscopeForChoices(ContentTables::BuiltIn(), {2, 2, 2, 2, 2})).Problem,
             SaveProblem::None);
    GM_SKIP_UNLESS_PDF_TOOLS_RUN();
    const QStringList embedded = PdfFontsEmbedded(path);
    // Without this check a failed pdffonts would pass, because the list expected below takes its
    // length from the list found.
    QVERIFY(!embedded.isEmpty());
    QCOMPARE(embedded, QStringList(embedded.size(), QStringLiteral("yes")));
}

// Looks only at the HTML string and needs no poppler, so it also runs where the PDF checks are
// skipped.
void TestHoroscopePages::printDocumentHoldsTheSamePages()
{
    const Horoscope horoscope = HoroscopeForChoices(ContentTables::BuiltIn(), {6, 2, 5, 11, 9});
    const QString html = HoroscopePrintHtml(horoscope);
    QVERIFY(html.startsWith(QStringLiteral("<!DOCTYPE html>")));
    // The first piece is what stands before the first section, so pages[n] is week n and there is
    // one piece more than there are weeks.
    const QStringList pages = html.split(QStringLiteral("<section>"));
    QCOMPARE(pages.size(), 1 + 24);
    for (int page = 1; page <= 24 && !QTest::currentTestFailed(); ++page) {
        const QString &week = pages[page];
        QVERIFY(week.startsWith(QStringLiteral("<header><h1>Gruselomat</h1><h2>%1. Woche</h2></header>").arg(page)));
        QVERIFY(week.contains(QStringLiteral("Deine Antworten: ein Tunnel oder eine Brücke · beim Mittagessen · ")));
        qsizetype from = 0;
        for (const HoroscopeEntry &entry : horoscope.Weeks[std::size_t(page - 1)].Entries) {
            // Caption and text are escaped here as they must be in the document; a bare & or < in
            // the content would otherwise not match.
            const QString cell = QStringLiteral("<figcaption>%1</figcaption><p>%2</p>")
                                     .arg(CaptionOneLine(entry).toHtmlEscaped(), entry.Text.toHtmlEscaped());
            const qsizetype at = week.indexOf(cell, from);
            QVERIFY2(at >= from, qPrintable(QStringLiteral("week %1 lacks, in order: %2").arg(page).arg(cell)));
            from = at + cell.size();
        }
    }
    // Each of the six pictures is carried once, as the PDF's at twice the pixels.
    static const QRegularExpression picture(QStringLiteral("(Im\\w+):'data:image/png;base64,([A-Za-z0-9+/=]+)'"));
    QStringList names;
    for (const QRegularExpressionMatch &m : picture.globalMatch(html)) {
        names << m.captured(1);
        const QImage image = QImage::fromData(QByteArray::fromBase64(m.captured(2).toLatin1()), "PNG");
        // Data that can't be decoded gives a null image of size 0 x 0, so a damaged picture shows
        // up here too.
        QCOMPARE(image.size(), ProgramPicture(m.captured(1), 2).size());
    }
    // Comparing the whole list catches a picture that is missing, repeated or out of order, which
    // the size check in the loop can't.
    QCOMPARE(names, (QStringList{"ImGesundheit", "ImGeld", "ImBeruf", "ImLiebe", "ImFick", "ImMinuten"}));
}

void TestHoroscopePages::everyWordLiesInItsCell_data()
{
    QTest::addColumn<QList<int>>("choices");
    QTest::addColumn<int>("page");
    // The number of newlines in the week's texts. It keeps each row to its purpose: if the content
    // changes and the breaks move to another week, the row fails instead of quietly testing
    // unbroken text.
    QTest::addColumn<int>("lineBreaks");
    // Weeks whose texts have line breaks: the lines after a break are laid out anew.
    QTest::newRow("first answers, week 22: five breaks") << QList<int>{1, 1, 1, 1, 1} << 22 << 5;
    QTest::newRow("mixed answers, week 6: four breaks") << QList<int>{6, 2, 5, 11, 9} << 6 << 4;
    QTest::newRow("first answers, week 6: no break") << QList<int>{1, 1, 1, 1, 1} << 6 << 0;
}

// The header, each caption and each text: all of their words inside their own region, in
// reading order, and no word anywhere else on the page.
void TestHoroscopePages::everyWordLiesInItsCell()
{
    QFETCH(QList<int>, choices);
    QFETCH(int, page);
    QFETCH(int, lineBreaks);
    const Horoscope horoscope =
        HoroscopeForChoices(ContentTables::BuiltIn(), std::vector<int32_t>(choices.begin(), choices.end()));
    const QString path = m_dir.filePath(QStringLiteral("cells.pdf"));
    QCOMPARE(WriteHoroscopePdf(path, horoscope).Problem, SaveProblem::None);
    GM_SKIP_UNLESS_PDF_TOOLS_RUN();
    QList<PdfWord> words = PdfWords(path);
    // Boxes are measured from the corner of their own page, so words of other pages would fall
    // into the same regions.
    words.removeIf([page](const PdfWord &w) { return w.Page != page; });
    QVERIFY(!words.isEmpty());

    const HoroscopeWeek &week = horoscope.Weeks[std::size_t(page - 1)];
    int breaks = 0;
    // Counts the expected characters without blanks, region by region, for the comparison with the
    // whole page at the end.
    qsizetype letters = 0;
    const QString header = QStringLiteral("Gruselomat") + WeekHeading(page) + QStringLiteral("Deine Antworten: ")
        + horoscope.Answers.join(QStringLiteral(" · "));
    QCOMPARE(ReadRegion(words, HeaderRegion()), WithoutBlanks(header));
    letters += WithoutBlanks(header).size();
    // The position of an entry in the week is also its cell: entry 0 is top left, entry 1 top
    // right, entry 2 the left of the second row.
    for (int k = 0; k < int(week.Entries.size()); ++k) {
        const HoroscopeEntry &entry = week.Entries[std::size_t(k)];
        QCOMPARE(ReadRegion(words, CaptionRegion(k)), WithoutBlanks(entry.Caption));
        QCOMPARE(ReadRegion(words, TextRegion(k)), WithoutBlanks(entry.Text));
        letters += WithoutBlanks(entry.Caption).size() + WithoutBlanks(entry.Text).size();
        breaks += int(entry.Text.count(QLatin1Char('\n')));
    }
    // The regions have matched by now, so a surplus here means that some word stands outside all
    // of them.
    qsizetype onPage = 0;
    for (const PdfWord &word : words)
        onPage += word.Text.size();
    QCOMPARE(onPage, letters);
    QCOMPARE(breaks, lineBreaks);
}

void TestHoroscopePages::unwritablePathLeavesNothing_data()
{
    // Relative paths are taken from the temporary folder. QDir::filePath hands an absolute one,
    // such as the one in /proc, back unchanged.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing folder") << QStringLiteral("no-such-folder/h.pdf") << "Den Ordner gibt es nicht.";
    QTest::newRow("a folder's name") << QStringLiteral("folder") << "Unter diesem Namen steht ein Ordner.";
    // Linux's /proc is there, but takes no new file: ENOENT, and no missing folder. On Windows
    // the path names a missing folder on the current drive.
    if (!OnWindows())
        QTest::newRow("a file system without files")
            << QStringLiteral("/proc/gruselomat-test.pdf") << "In diesem Ordner lässt sich keine Datei anlegen.";
}

void TestHoroscopePages::unwritablePathLeavesNothing()
{
    QFETCH(QString, path);
    QFETCH(QString, reason);
    // mkpath also succeeds when the folder is already there, as it is from the second row on. It
    // must come before the listing, or the folder itself would count as a change.
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("folder")));
    const QString target = QDir(m_dir.path()).filePath(path);
    const QStringList before = QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    const SaveResult result = WriteHoroscopePdf(target, HoroscopeForChoices(ContentTables::BuiltIn(), {1, 1, 1, 1, 1}));
    // The second argument is the sentence for a writer that gave up. Its plain marker makes a
    // refusal by the system that is blamed on the writer easy to tell.
    QCOMPARE(GermanSaveReason(result, QStringLiteral("(writer)")), reason);
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    // The listing covers only the temporary folder; this also covers a target outside it.
    QVERIFY(!QFileInfo(target).isFile());
}

// Plays two parts. With the environment variable set it is the inner run that saves onto the full
// disk; without it, it prepares the folder, starts the inner run and judges its outcome.
void TestHoroscopePages::fullDiskLeavesNothing()
{
    if (const QByteArray folder = qgetenv(FullDiskFolder); !folder.isEmpty()) {
        // On the full disk, in the private mount namespace.
        const QDir dir(QString::fromLocal8Bit(folder));
        const QByteArray old = "%PDF-1.4 das alte Horoskop\n";
        QFile file(dir.filePath(QStringLiteral("alt.pdf")));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
        file.close();
        const Horoscope horoscope = HoroscopeForChoices(ContentTables::BuiltIn(), {1, 1, 1, 1, 1});
        // The first name must not come into being, the second must keep its old bytes. Both rounds
        // end with the same folder, so the second starts from what the first has verified.
        for (const char *name : {"neu.pdf", "alt.pdf"}) {
            const SaveResult result = WriteHoroscopePdf(dir.filePath(QLatin1String(name)), horoscope);
            QCOMPARE(GermanSaveReason(result, QStringLiteral("(writer)")),
                     QStringLiteral("Auf dem Datenträger ist kein Platz mehr."));
            // Hidden and system entries are listed too, so a partly written helper file can't go
            // unnoticed.
            QCOMPARE(dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                     QStringList{"alt.pdf"});
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), old);
            file.close();
        }
        return;
    }
    const QString folder = m_dir.filePath(QStringLiteral("full"));
    QVERIFY(QDir().mkpath(folder));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(FullDiskFolder), folder);
    // Starts this executable with the name of this one test function, so the inner run does
    // nothing else.
    const FullDiskRun run =
        RunOnSmallDisk(folder, FullDisk,
                       {QCoreApplication::applicationFilePath(), QStringLiteral("fullDiskLeavesNothing")}, environment);
    if (!run.SkipReason.isEmpty())
        QSKIP(qPrintable(run.SkipReason));
    QVERIFY2(run.Status == 0, (run.Out + run.Err).constData());
    // A skipped test also ends with status 0, so the PASS line is needed to show that the inner
    // checks were really made.
    QVERIFY2(run.Out.contains("PASS   : TestHoroscopePages::fullDiskLeavesNothing()"), run.Out.constData());
    QCOMPARE(run.Left, QStringList{"alt.pdf"});
    // The inner run's files were on the file system mounted over the folder in its own namespace;
    // seen from here, the folder has stayed empty.
    QVERIFY(QDir(folder).isEmpty());
}

// The generated main reads test names from the command line, which the full-disk test relies on
// when it starts the program again.
QTEST_MAIN(TestHoroscopePages)
#include "tst_horoscope_pages.moc"
