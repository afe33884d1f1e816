/*
 * Runs the built program as a child process and checks what a terminal user gets: exit status,
 * standard output, standard error and the files left behind. The helpers at the top start it
 * without a display, directly or through a shell, and hand back a Run for the tests to compare.
 * Status 0 means success, 2 a refused command line or failed output, and 1 a window that cannot
 * open. Several tests share one temporary folder, prepared in initTestCase(), so each must leave
 * it fit for the next.
 */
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

// A default Run stands for a process that did not start, crashed or ran out of time. Its -1
// matches none of the statuses 0, 1 and 2 that the tests expect, so such a run fails the
// comparison.
struct Run
{
    int Status = -1;
    QByteArray Out;
    QByteArray Err;
};

// The environment of a terminal user: no display of any kind.
QProcessEnvironment WithoutDisplay()
{
    // A copy, so the test's own environment stays as it is. The rest is kept because the program
    // may need it to start, such as the library paths.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Qt on Unix may also look at XDG_SESSION_TYPE when it picks a platform, so clearing the two
    // display variables is not enough.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"})
        environment.remove(QLatin1String(name));
    // The program must choose a platform that needs no display by itself.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return environment;
}

// An empty folder leaves the child in the test's own working directory.
Run RunProcess(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment,
               const QString &folder = QString())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    // waitForFinished() is also false when the program could not be started. A child still running
    // after 60 seconds is killed when `process` is destroyed here. A crash counts as finished, so
    // the exit status type has to be asked for separately.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    // The two streams stay apart, which lets the tests demand that one of them is empty.
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// No shell is involved, so spaces, control characters and newlines in an argument reach the
// program unchanged.
Run RunProgram(const QStringList &arguments)
{
    return RunProcess(QStringLiteral(GM_PROGRAM), arguments, WithoutDisplay());
}

// The program started by a shell, which can hand it bytes that are no UTF-8 and redirect
// its output: `script` sees the program as $0 and `parameters` as $1, $2, ...
Run RunInShell(const QString &script, const QStringList &parameters, const QString &folder)
{
    // sh -c takes the first word after the script as $0. The program's path is thus never pasted
    // into the script text and needs no escaping there.
    return RunProcess(QStringLiteral("/bin/sh"), QStringList{"-c", script, QStringLiteral(GM_PROGRAM)} + parameters,
                      WithoutDisplay(), folder);
}

} // namespace

// gruselomat --horoscope: text or PDF in a terminal, and its complaints.
class TestTerminalHoroscope : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void oneWeekAsText();
    void wholeHoroscopeAsText();
    void pdfWithoutDisplay_data();
    void pdfWithoutDisplay();
    void badCommandLines_data();
    void badCommandLines();
    void pdfOnFullOrReadOnlyDisk_data();
    void pdfOnFullOrReadOnlyDisk();
    void fileNamesAreBytes_data();
    void fileNamesAreBytes();
    void windowWithoutDisplay_data();
    void windowWithoutDisplay();
    void standardOutputFails_data();
    void standardOutputFails();

private:
    // Shared by the tests and removed with the test object. badCommandLines() compares listings of
    // it, so a run must not leave anything there by accident.
    QTemporaryDir m_dir;
    // Stays false where no named pipe can be made. The row that needs the pipe is then left out,
    // and badCommandLines() expects no pipe to exist.
    bool m_pipeMade = false;
};

// QtTest calls this before any data function, so badCommandLines_data() can already rely on
// m_pipeMade and on the folder it names.
void TestTerminalHoroscope::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("folder")));
    m_pipeMade = MakeNamedPipe(m_dir.filePath(QStringLiteral("pipe")));
}

void TestTerminalHoroscope::oneWeekAsText()
{
    // The value is attached with "=" here and given as a separate argument in the next test, so
    // both spellings are covered. The text is compared in full, down to the blank lines and the
    // final newline.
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
    // The heading names the five chosen answers in the order of the questions. It belongs to the
    // whole horoscope; a single week starts directly with its "2. Woche" line.
    QString expected = QStringLiteral("Gruselomat\n"
                                      "Deine Antworten:\n"
                                      "- ein Supermarkt oder ein Kino\n"
                                      "- morgens oder vormittags\n"
                                      "- ich bin heterosexuell und homosexuell\n"
                                      "- Wassermelone\n"
                                      "- ich habe Sehnsucht nach Liebe (= Kuschel-Tüp)\n");
    // Builds the expected text from 24 separate runs. This holds only if the same answers give the
    // same texts in every process, and if a week printed alone reads exactly as it does within the
    // whole.
    for (int w = 1; w <= 24; ++w) {
        const Run week = RunProgram({"--horoscope", "3,1,2,7,4", "--week", QString::number(w)});
        QCOMPARE(week.Status, 0);
        // The newline added in front becomes the blank line that parts a week from what precedes
        // it.
        expected += QLatin1Char('\n') + QString::fromUtf8(week.Out);
    }
    QCOMPARE(QString::fromUtf8(all.Out), expected);
}

void TestTerminalHoroscope::pdfWithoutDisplay_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("pages");
    // Both rows end on week 24: the whole horoscope has it on page 24, the single week on page 1.
    // The test can therefore look at page number `pages` and expect the same opening text in both
    // cases.
    QTest::newRow("whole horoscope") << QStringList{} << 24;
    QTest::newRow("one week") << QStringList{"--week", "24"} << 1;
}

void TestTerminalHoroscope::pdfWithoutDisplay()
{
    QFETCH(QStringList, options);
    QFETCH(int, pages);
    // The space and the umlaut check that such a name passes through the command line to the file
    // system intact.
    const QString path = m_dir.filePath(QStringLiteral("Horoskop ä.pdf"));
    // Both rows write to this path. Without the removal, the first row's file could satisfy the
    // size check in the second.
    QFile::remove(path);
    const Run run = RunProgram(QStringList{"--horoscope", "1,1,1,1,1", "--pdf", path} + options);
    QCOMPARE(run.Status, 0);
    QCOMPARE(run.Out, QByteArray());
    QCOMPARE(run.Err, QByteArray());
    // This much is checked on every machine; page count and text need the PDF tools and are
    // skipped where those do not run.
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
    // Nothing creates this folder, whereas "folder" and "pipe" come from initTestCase().
    const QString missing = m_dir.filePath(QStringLiteral("no-such-folder/h.pdf"));
    const QString folder = m_dir.filePath(QStringLiteral("folder"));
    const QString pipe = m_dir.filePath(QStringLiteral("pipe"));
    // Messages are listed without the "gruselomat: " in front and the newline at the end, which
    // the test adds.
    QTest::newRow("four answers") << QStringList{"--horoscope", "1,1,1,1"}
                                  << "--horoscope needs 5 answer numbers, one per question; got 4";
    // Each question has its own range: 5 is too high for question 2 with its 4 answers, while
    // question 1 goes up to 9. Numbers start at 1, so the 0 in the next row is refused too.
    QTest::newRow("answer out of range") << QStringList{"--horoscope", "1,5,1,1,1"}
                                         << "question 2 has the answers 1 to 4; 5 is none of them";
    QTest::newRow("answer zero") << QStringList{"--horoscope", "0,1,1,1,1"}
                                 << "question 1 has the answers 1 to 9; 0 is none of them";
    QTest::newRow("not a number") << QStringList{"--horoscope", "1,1,x,1,1"}
                                  << "--horoscope takes answer numbers separated by commas, not '1,1,x,1,1'";
    QTest::newRow("no answers") << QStringList{"--horoscope"} << "--horoscope needs a value (see gruselomat --help)";
    QTest::newRow("week 0") << QStringList{"--horoscope", "1,1,1,1,1", "--week", "0"}
                            << "--week takes a week from 1 to 24, not 0";
    QTest::newRow("week 25") << QStringList{"--horoscope", "1,1,1,1,1", "--week=25"}
                             << "--week takes a week from 1 to 24, not 25";
    QTest::newRow("week not a number") << QStringList{"--horoscope", "1,1,1,1,1", "--week", "drei"}
                                       << "--week takes a week number, not 'drei'";
    QTest::newRow("week without answers")
        << QStringList{"--week", "3"} << "--week and --pdf need --horoscope A,B,C,D,E";
    QTest::newRow("stray argument") << QStringList{"--horoscope", "1,1,1,1,1", "heute"}
                                    << "unexpected argument 'heute' (see gruselomat --help)";
    QTest::newRow("unknown option") << QStringList{"--horoscope", "1,1,1,1,1", "--farbe"}
                                    << "unknown option '--farbe' (see gruselomat --help)";
    // Refused before any window, where Qt would abort without a display.
    QTest::newRow("a typo of --horoscope")
        << QStringList{"--hroscope", "1,1,1,1,1"} << "unknown option '--hroscope' (see gruselomat --help)";
    QTest::newRow("a single dash") << QStringList{"-horoscope", "1,1,1,1,1"}
                                   << "unknown option '-horoscope' (see gruselomat --help)";
    QTest::newRow("a stray argument alone")
        << QStringList{"heute"} << "unexpected argument 'heute' (see gruselomat --help)";
    // The raw escape byte would switch the terminal to red if it were echoed. The message must
    // show it as the four characters \033, the octal form of 0x1b.
    QTest::newRow("an escape sequence echoed") << QStringList{"--horoscope", "1\x1b[31mRED"}
                                               << "--horoscope takes answer numbers separated by commas, not "
                                                  "'1\\033[31mRED'";
    // Written as \n, the newline cannot split the complaint, which stays on one line.
    QTest::newRow("a newline echoed") << QStringList{"--hor\noscope"}
                                      << "unknown option '--hor\\noscope' (see gruselomat --help)";
    QTest::newRow("week twice") << QStringList{"--horoscope", "1,1,1,1,1", "--week", "1", "--week", "2"}
                                << "--week is given more than once";
    QTest::newRow("pdf in a missing folder")
        << QStringList{"--horoscope", "1,1,1,1,1", "--pdf", missing}
        << QStringLiteral("cannot write '%1': the folder does not exist").arg(missing);
    QTest::newRow("pdf onto a folder") << QStringList{"--horoscope", "1,1,1,1,1", "--pdf", folder}
                                       << QStringLiteral("cannot write '%1': is a folder").arg(folder);
    // Never opened, so it never blocks, and it stays a pipe.
    if (m_pipeMade)
        QTest::newRow("pdf onto a named pipe") << QStringList{"--horoscope", "1,1,1,1,1", "--pdf", pipe}
                                               << QStringLiteral("cannot write '%1': not a regular file").arg(pipe);
    // Linux's /proc is there, but takes no new file. On Windows
    // the path names a missing folder on the current drive.
    if (!OnWindows())
        QTest::newRow("pdf where no file can be made")
            << QStringList{"--horoscope", "1,1,1,1,1", "--pdf", "/proc/gruselomat.pdf"}
            << "cannot write '/proc/gruselomat.pdf': no file can be made in this folder";
    // The week is wrong and the PDF path is usable, so this shows that the options are checked
    // before any file is made; the listing in the test would reveal never.pdf.
    QTest::newRow("bad week before a pdf")
        << QStringList{"--horoscope", "1,1,1,1,1", "--week", "99", "--pdf", m_dir.filePath(QStringLiteral("never.pdf"))}
        << "--week takes a week from 1 to 24, not 99";
}

void TestTerminalHoroscope::badCommandLines()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    // Taken before the run, so that a file made or lost by a refused command shows up as a
    // difference. Without the System filter, QDir leaves named pipes out of this listing, hence
    // the separate checks of the pipe below.
    const QStringList before = QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    const Run run = RunProgram(arguments);
    QCOMPARE(run.Status, 2);
    QCOMPARE(run.Out, QByteArray());
    // The whole of standard error is compared, so a stray Qt warning would fail the test as well.
    QCOMPARE(QString::fromUtf8(run.Err), QStringLiteral("gruselomat: ") + message + QLatin1Char('\n'));
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    QCOMPARE(QFileInfo::exists(m_dir.filePath(QStringLiteral("pipe"))), m_pipeMade);
    // Catches a pipe that was replaced by an ordinary file of the same name, which the check for
    // existence alone would let pass. It also holds where no pipe was made.
    QVERIFY(!QFileInfo(m_dir.filePath(QStringLiteral("pipe"))).isFile());
}

void TestTerminalHoroscope::pdfOnFullOrReadOnlyDisk_data()
{
    QTest::addColumn<QString>("mountOptions");
    QTest::addColumn<QString>("reason");
    // The two rows differ in how the small disk is set up and in the reason the program has to
    // give; the command is the same.
    QTest::newRow("full disk") << FullDisk << "no space left on the device";
    QTest::newRow("read-only disk") << ReadOnlyDisk << "read-only file system";
}

void TestTerminalHoroscope::pdfOnFullOrReadOnlyDisk()
{
    QFETCH(QString, mountOptions);
    QFETCH(QString, reason);
    const QString folder = m_dir.filePath(QStringLiteral("small"));
    // mkpath() also succeeds when the folder is already there, as it is after a row that was
    // skipped halfway.
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/h.pdf");
    const FullDiskRun run =
        RunOnSmallDisk(folder, mountOptions, {QStringLiteral(GM_PROGRAM), "--horoscope", "1,1,1,1,1", "--pdf", path});
    // The small disk cannot be had on every machine. The helper then gives its reason, and the row
    // is skipped instead of failed.
    if (!run.SkipReason.isEmpty())
        QSKIP(qPrintable(run.SkipReason));
    QCOMPARE(run.Status, 2);
    QCOMPARE(run.Out, QByteArray());
    // Both values go into one arg() call, so a % sign in the path could not be mistaken for a
    // marker.
    QCOMPARE(QString::fromUtf8(run.Err), QStringLiteral("gruselomat: cannot write '%1': %2\n").arg(path, reason));
    // A write that failed must not leave an empty or half-written file behind.
    QCOMPARE(run.Left, QStringList());
    // The next row starts from a fresh folder.
    QVERIFY(QDir(folder).removeRecursively());
}

void TestTerminalHoroscope::fileNamesAreBytes_data()
{
    // Names as printf formats, so that a byte that is no UTF-8 can be written as \374.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("folder"); // made before the run, when not empty
    QTest::addColumn<QByteArray>("left"); // what is in the folder after the run, as bytes
    QTest::addColumn<QString>("complaint");
    // The complaint shows a byte that is no UTF-8 as a backslash and three octal digits. That is
    // the very spelling of the printf format, so the same text, such as M\374ller.pdf, serves as
    // input and as expected output.
    const QString refused = QStringLiteral("gruselomat: cannot write '%1': the name is not valid UTF-8, in which the "
                                           "program names files\n");
    QTest::newRow("a Latin-1 name") << "M\\374ller.pdf"
                                    << "" << QByteArray() << refused.arg("M\\374ller.pdf");
    // The folder was made by the script, so it is still listed afterwards; no h.pdf may appear
    // inside it.
    QTest::newRow("in a Latin-1 folder that is there")
        << "M\\374ller/h.pdf"
        << "M\\374ller" << QByteArray("./M\xfcller\n") << refused.arg("M\\374ller/h.pdf");
    // \303\274 in octal is the byte pair c3 bc, the UTF-8 form of ü, so the file is written under
    // exactly these bytes.
    QTest::newRow("a UTF-8 name") << "M\\303\\274ller.pdf"
                                  << "" << QByteArray("./M\xc3\xbcller.pdf\n") << "";
    // Right after --pdf, "-h" is the option's value and must become a file name instead of being
    // read as an option.
    QTest::newRow("a name like an option") << "-h"
                                           << "" << QByteArray("./-h\n") << "";
}

// The script puts an x before each name and strips it again, so that printf does not take "-h" for
// an option of its own. It keeps the program's status in a variable, because find and rm run after
// it and would overwrite $?. Status 99 marks a folder that could not be made. find leaves out the
// folder itself and goes two levels deep, enough to see a file inside the made folder.
void TestTerminalHoroscope::fileNamesAreBytes()
{
    QFETCH(QString, name);
    QFETCH(QString, folder);
    QFETCH(QByteArray, left);
    QFETCH(QString, complaint);
    if (OnWindows())
        QSKIP("Windows hands the program its arguments as UTF-16");
    // A folder of its own, since the script deletes everything in its working directory and lists
    // all it finds there; the shared m_dir would lose its contents.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The shell lists what is left as bytes, and takes it away again.
    const Run run = RunInShell(QStringLiteral("name=$(printf \"x$1\"); folder=$(printf \"x$2\")\n"
                                              "[ -z \"$2\" ] || mkdir \"${folder#x}\" || exit 99\n"
                                              "\"$0\" --horoscope 1,1,1,1,1 --pdf \"${name#x}\"; status=$?\n"
                                              "find . -mindepth 1 -maxdepth 2; rm -rf ./* ./.[!.]*; exit $status"),
                               {name, folder}, dir.path());
    // Compared before the status, so that a message from the shell or the program appears in the
    // test's report.
    QCOMPARE(QString::fromUtf8(run.Err), complaint);
    QCOMPARE(run.Status, complaint.isEmpty() ? 0 : 2);
    // Standard output carries the shell's listing, so the comparison also fails if the program
    // prints anything there itself.
    QCOMPARE(run.Out, left);
}

void TestTerminalHoroscope::windowWithoutDisplay_data()
{
    QTest::addColumn<QString>("platform"); // QT_QPA_PLATFORM, or empty for Qt's own choice
    QTest::addColumn<bool>("wayland"); // with a WAYLAND_DISPLAY where nothing answers
    QTest::newRow("X11 without DISPLAY") << "xcb" << false;
    QTest::newRow("Qt's own choice without DISPLAY") << "" << false;
    QTest::newRow("Wayland where no compositor answers") << "wayland" << true;
    QTest::newRow("a platform plugin that is not there") << "gruselomat-none" << false;
}

void TestTerminalHoroscope::windowWithoutDisplay()
{
    QFETCH(QString, platform);
    QFETCH(bool, wayland);
    if (OnWindows())
        QSKIP("Windows' own platform needs no display to be reached");
    // An empty runtime folder holds no Wayland socket, so the name set below leads to nothing even
    // on a machine where a compositor is running.
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    QProcessEnvironment environment = WithoutDisplay();
    // WithoutDisplay() sets xcb for the horoscope runs. It is taken out here so that an empty
    // platform really leaves the choice to Qt.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    if (!platform.isEmpty())
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    if (wayland) {
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("gruselomat-nobody"));
    }
    // Without arguments the program tries to open its window.
    const Run run = RunProcess(QStringLiteral(GM_PROGRAM), {}, environment);
    // A missing display gives status 1, apart from the 2 of a refused command line.
    QCOMPARE(run.Status, 1);
    QCOMPARE(run.Out, QByteArray());
    // The complaint names the platform only when the user set one: "xcb" adds "
    // (QT_QPA_PLATFORM='xcb')" after "no display answers", and an empty one adds nothing.
    const QString which = platform.isEmpty() ? QString() : QStringLiteral(" (QT_QPA_PLATFORM='%1')").arg(platform);
    QCOMPARE(QString::fromUtf8(run.Err),
             QStringLiteral("gruselomat: cannot open the window: no display answers%1; run it on a virtual one with "
                            "xvfb-run -a gruselomat, or use gruselomat --horoscope A,B,C,D,E in the terminal\n")
                 .arg(which));
}

void TestTerminalHoroscope::standardOutputFails_data()
{
    QTest::addColumn<QString>("redirect");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("reason");
    // /dev/full accepts being opened and fails on writing, while >&- starts the program with
    // standard output closed. Two such cases times three commands make six rows. Both tuples hold
    // plain C strings and so have the same type, which the braced list needs.
    for (const auto &[name, redirect, reason] : {std::tuple{"full", ">/dev/full", "no space left on the device"},
                                                 std::tuple{"closed", ">&-", "it is not open"}}) {
        QTest::addRow("--help, %s", name) << redirect << QStringList{"--help"} << reason;
        QTest::addRow("--version, %s", name) << redirect << QStringList{"--version"} << reason;
        QTest::addRow("the horoscope, %s", name) << redirect << QStringList{"--horoscope", "1,1,1,1,1"} << reason;
    }
}

void TestTerminalHoroscope::standardOutputFails()
{
    QFETCH(QString, redirect);
    QFETCH(QStringList, arguments);
    QFETCH(QString, reason);
    if (OnWindows())
        QSKIP("no /dev/full, and no shell to close standard output");
    // exec puts the program in the shell's place, so the status is the program's own. "$@" passes
    // the arguments on one by one, and the redirection is appended to the script text because the
    // shell has to parse it.
    const Run run = RunInShell(QStringLiteral("exec \"$0\" \"$@\" ") + redirect, arguments, m_dir.path());
    QCOMPARE(QString::fromUtf8(run.Err),
             QStringLiteral("gruselomat: cannot write to standard output: %1\n").arg(reason));
    // Output that could not be delivered counts as a failure, even for --help and --version.
    QCOMPARE(run.Status, 2);
}

// Sets up a QCoreApplication without a GUI, so the test itself runs where there is no display.
QTEST_GUILESS_MAIN(TestTerminalHoroscope)
#include "tst_terminal_horoscope.moc"
