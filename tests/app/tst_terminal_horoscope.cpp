#include "app/terminal_horoscope.h"
#include "tests/full_file_system.h"
#include "tests/share/pdf_tools.h"
#include "tests/nonregular_files.h"
#include "tests/test_helpers.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Run
{
    int Status = -1;
    QByteArray Out;
    QByteArray Err;
};

// The program as a terminal user starts it: no display of any kind.
Run RunProgram(const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"})
        environment.remove(QLatin1String(name));
    // The program must choose a platform that needs no display by itself.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(GM_PROGRAM), arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

} // namespace

// gruselomat --horoscope: text or PDF in a terminal, and its complaints.
class TestTerminalHoroscope : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void recognised_data();
    void recognised();
    void oneWeekAsText();
    void wholeHoroscopeAsText();
    void pdfWithoutDisplay_data();
    void pdfWithoutDisplay();
    void badCommandLines_data();
    void badCommandLines();
    void pdfOnFullOrReadOnlyDisk_data();
    void pdfOnFullOrReadOnlyDisk();

private:
    QTemporaryDir m_dir;
    bool m_pipeMade = false;
};

void TestTerminalHoroscope::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("folder")));
    m_pipeMade = MakeNamedPipe(m_dir.filePath(QStringLiteral("pipe")));
}

void TestTerminalHoroscope::recognised_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("terminal");
    QTest::newRow("nothing") << QStringList{} << false;
    QTest::newRow("unknown option stays ignored") << QStringList{"--fullscreen"} << false;
    QTest::newRow("--horoscope") << QStringList{"--horoscope", "1,1,1,1,1"} << true;
    QTest::newRow("--horoscope=") << QStringList{"--horoscope=1,1,1,1,1"} << true;
    QTest::newRow("--week alone") << QStringList{"--week", "3"} << true;
    QTest::newRow("--pdf= alone") << QStringList{"--pdf=x.pdf"} << true;
    QTest::newRow("no prefix match") << QStringList{"--horoscopes", "--weeks"} << false;
}

void TestTerminalHoroscope::recognised()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, terminal);
    QCOMPARE(IsHoroscopeCommand(arguments), terminal);
}

void TestTerminalHoroscope::oneWeekAsText()
{
    const Run run = RunProgram({"--horoscope=6,2,5,11,9", "--week", "2"});
    QCOMPARE(run.Status, 0);
    QCOMPARE(run.Err, QByteArray());
    QCOMPARE(QString::fromUtf8(run.Out),
             QStringLiteral("2. Woche\n"
                            "\n"
                            "Gesundheit\n"
                            "Die Sterne empfehlen dir diese Woche täglich einen Apfel. Dein Arzt empfiehlt, ihn zu "
                            "essen, statt damit nach ihm zu werfen. Die Sterne sehen das lockerer.\n"
                            "\n"
                            "Geld\n"
                            "Jemand wird dich diese Woche um Geld anpumpen. Es ist dein Spiegelbild. Sag nein, es hat "
                            "selber keins.\n"
                            "\n"
                            "Beruf\n"
                            "Ein Kollege klaut dir diese Woche eine Idee. Es war die Idee, den Kühlschrank in der "
                            "Teeküche sauber zu machen. Lass sie ihm.\n"
                            "\n"
                            "Liebe\n"
                            "Du bekommst einen Heiratsantrag! Eine Taube sitzt auf deinem Fensterbrett und nickt dir "
                            "dreimal zu. In Taubenkreisen gilt das als verbindlich. Überleg es dir gut.\n"
                            "\n"
                            "Ficki-Ficki\n"
                            "Am Freitag wird es richtig heiß im Schlafzimmer: Die Heizung ist kaputt und lässt sich "
                            "nicht mehr herunterdrehen.\n"
                            "Zieh dich luftig an. Der Rest ergibt sich.\n"
                            "\n"
                            "das passiert außerdem\n"
                            "Am Dienstag ruft dich eine unbekannte Nummer an. Du gehst nicht ran. Es waren die Sterne. "
                            "Sie wollten dir dieses Horoskop persönlich vorlesen.\n"));
}

void TestTerminalHoroscope::wholeHoroscopeAsText()
{
    const Run all = RunProgram({"--horoscope", "3,1,2,7,4"});
    QCOMPARE(all.Status, 0);
    QCOMPARE(all.Err, QByteArray());
    QString expected = QStringLiteral("Gruselomat\n"
                                      "Deine Antworten:\n"
                                      "- ein Supermarkt oder ein Kino\n"
                                      "- morgens oder vormittags\n"
                                      "- ich bin heterosexuell und homosexuell\n"
                                      "- Wassermelone\n"
                                      "- ich habe Sehnsucht nach Liebe (= Kuschel-Tüp)\n");
    for (int w = 1; w <= 24; ++w) {
        const Run week = RunProgram({"--horoscope", "3,1,2,7,4", "--week", QString::number(w)});
        QCOMPARE(week.Status, 0);
        expected += QLatin1Char('\n') + QString::fromUtf8(week.Out);
    }
    QCOMPARE(QString::fromUtf8(all.Out), expected);
}

void TestTerminalHoroscope::pdfWithoutDisplay_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("pages");
    QTest::newRow("whole horoscope") << QStringList{} << 24;
    QTest::newRow("one week") << QStringList{"--week", "24"} << 1;
}

void TestTerminalHoroscope::pdfWithoutDisplay()
{
    QFETCH(QStringList, options);
    QFETCH(int, pages);
    const QString path = m_dir.filePath(QStringLiteral("Horoskop ä.pdf"));
    QFile::remove(path);
    const Run run = RunProgram(QStringList{"--horoscope", "1,1,1,1,1", "--pdf", path} + options);
    QCOMPARE(run.Status, 0);
    QCOMPARE(run.Out, QByteArray());
    QCOMPARE(run.Err, QByteArray());
    QVERIFY(QFileInfo(path).size() > 0);
    GM_SKIP_UNLESS_PDF_TOOLS_RUN();
    QCOMPARE(PdfPageCount(path), pages);
    QVERIFY(
        PdfPageText(path, pages).startsWith(QStringLiteral("Gruselomat 24. Woche Deine Antworten: ein Krankenhaus")));
}

void TestTerminalHoroscope::badCommandLines_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    const QString missing = m_dir.filePath(QStringLiteral("no-such-folder/h.pdf"));
    const QString folder = m_dir.filePath(QStringLiteral("folder"));
    const QString pipe = m_dir.filePath(QStringLiteral("pipe"));
    QTest::newRow("four answers") << QStringList{"--horoscope", "1,1,1,1"}
                                  << "--horoscope needs 5 answer numbers, one per question; got 4";
    QTest::newRow("answer out of range") << QStringList{"--horoscope", "1,5,1,1,1"}
                                         << "question 2 has the answers 1 to 4; 5 is none of them";
    QTest::newRow("answer zero") << QStringList{"--horoscope", "0,1,1,1,1"}
                                 << "question 1 has the answers 1 to 9; 0 is none of them";
    QTest::newRow("not a number") << QStringList{"--horoscope", "1,1,x,1,1"}
                                  << "--horoscope takes answer numbers separated by commas, not '1,1,x,1,1'";
    QTest::newRow("no answers") << QStringList{"--horoscope"} << "Missing value after '--horoscope'.";
    QTest::newRow("week 0") << QStringList{"--horoscope", "1,1,1,1,1", "--week", "0"}
                            << "--week takes a week from 1 to 24, not 0";
    QTest::newRow("week 25") << QStringList{"--horoscope", "1,1,1,1,1", "--week=25"}
                             << "--week takes a week from 1 to 24, not 25";
    QTest::newRow("week not a number") << QStringList{"--horoscope", "1,1,1,1,1", "--week", "drei"}
                                       << "--week takes a week number, not 'drei'";
    QTest::newRow("week without answers")
        << QStringList{"--week", "3"} << "--week and --pdf need --horoscope A,B,C,D,E";
    QTest::newRow("stray argument") << QStringList{"--horoscope", "1,1,1,1,1", "heute"}
                                    << "unexpected argument 'heute'";
    QTest::newRow("unknown option") << QStringList{"--horoscope", "1,1,1,1,1", "--farbe"} << "Unknown option 'farbe'.";
    QTest::newRow("week twice") << QStringList{"--horoscope", "1,1,1,1,1", "--week", "1", "--week", "2"}
                                << "--week is given more than once";
    QTest::newRow("pdf in a missing folder")
        << QStringList{"--horoscope", "1,1,1,1,1", "--pdf", missing}
        << QStringLiteral("cannot write %1: the folder does not exist").arg(missing);
    QTest::newRow("pdf onto a folder") << QStringList{"--horoscope", "1,1,1,1,1", "--pdf", folder}
                                       << QStringLiteral("cannot write %1: is a folder").arg(folder);
    // Never opened, so it never blocks, and it stays a pipe.
    if (m_pipeMade)
        QTest::newRow("pdf onto a named pipe") << QStringList{"--horoscope", "1,1,1,1,1", "--pdf", pipe}
                                               << QStringLiteral("cannot write %1: not a regular file").arg(pipe);
    // Linux's /proc is there, but takes no new file. On Windows
    // the path names a missing folder on the current drive.
    if (!OnWindows())
        QTest::newRow("pdf where no file can be made")
            << QStringList{"--horoscope", "1,1,1,1,1", "--pdf", "/proc/gruselomat.pdf"}
            << "cannot write /proc/gruselomat.pdf: no file can be made in this folder";
    QTest::newRow("bad week before a pdf")
        << QStringList{"--horoscope", "1,1,1,1,1", "--week", "99", "--pdf", m_dir.filePath(QStringLiteral("never.pdf"))}
        << "--week takes a week from 1 to 24, not 99";
}

void TestTerminalHoroscope::badCommandLines()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const QStringList before = QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    const Run run = RunProgram(arguments);
    QCOMPARE(run.Status, 2);
    QCOMPARE(run.Out, QByteArray());
    QCOMPARE(QString::fromUtf8(run.Err), QStringLiteral("gruselomat: ") + message + QLatin1Char('\n'));
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    QCOMPARE(QFileInfo::exists(m_dir.filePath(QStringLiteral("pipe"))), m_pipeMade);
    QVERIFY(!QFileInfo(m_dir.filePath(QStringLiteral("pipe"))).isFile());
}

void TestTerminalHoroscope::pdfOnFullOrReadOnlyDisk_data()
{
    QTest::addColumn<QString>("mountOptions");
    QTest::addColumn<QString>("reason");
    QTest::newRow("full disk") << FullDisk << "no space left on the device";
    QTest::newRow("read-only disk") << ReadOnlyDisk << "read-only file system";
}

void TestTerminalHoroscope::pdfOnFullOrReadOnlyDisk()
{
    QFETCH(QString, mountOptions);
    QFETCH(QString, reason);
    const QString folder = m_dir.filePath(QStringLiteral("small"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/h.pdf");
    const FullDiskRun run =
        RunOnSmallDisk(folder, mountOptions, {QStringLiteral(GM_PROGRAM), "--horoscope", "1,1,1,1,1", "--pdf", path});
    if (!run.SkipReason.isEmpty())
        QSKIP(qPrintable(run.SkipReason));
    QCOMPARE(run.Status, 2);
    QCOMPARE(run.Out, QByteArray());
    QCOMPARE(QString::fromUtf8(run.Err), QStringLiteral("gruselomat: cannot write %1: %2\n").arg(path, reason));
    QCOMPARE(run.Left, QStringList());
    QVERIFY(QDir(folder).removeRecursively());
}

QTEST_GUILESS_MAIN(TestTerminalHoroscope)
#include "tst_terminal_horoscope.moc"
