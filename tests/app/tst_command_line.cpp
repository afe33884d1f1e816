/*
 * Turns rows of raw argument bytes into CommandArgument values, hands them to ReadCommandLine and
 * compares the command that comes back, then checks the version and help texts. One table covers
 * which kind of command results and the exact complaint; the other covers the answers, week and
 * file name of accepted horoscope commands. Complaints and help passages are compared word for
 * word, so rewording them in the program means changing them here too.
 */
#include "app/command_line.h"
#include "project_identity.h"

#include <QtTest>

namespace {

// An argument as Linux hands it over: bytes, which name a file through Qt when they are UTF-8.
CommandArgument Argument(const QByteArray &bytes)
{
    // fromUtf8 puts U+FFFD in place of bytes it can't decode, so encoding the text again gives
    // other bytes than came in. That is how the third member is found: "--week" comes back the
    // same and gives true, while the lone byte 0xfc in "M\xfcller.pdf" comes back as three bytes
    // and gives false.
    const QString text = QString::fromUtf8(bytes);
    return {bytes, text, text.toUtf8() == bytes};
}

// Keeps the order, which matters because an option may take the argument after it as its value.
// The rows hold no program name: an empty list is a start without arguments.
QList<CommandArgument> Arguments(const QList<QByteArray> &list)
{
    QList<CommandArgument> arguments;
    for (const QByteArray &bytes : list)
        arguments.append(Argument(bytes));
    return arguments;
}

} // namespace

// The test table stores its cells by meta type, so the enum has to be known as one before
// addColumn and QFETCH use it. The macro must stand outside the unnamed namespace.
Q_DECLARE_METATYPE(CommandKind)

// What the program makes of its command line: which answer, or which complaint.
class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs the slots by name: kinds_data fills the table, then kinds runs once for each
    // row. Rename both together.
    void kinds_data();
    void kinds();
    void horoscopeOptions_data();
    void horoscopeOptions();
    void texts();
};

void TestCommandLine::kinds_data()
{
    QTest::addColumn<QList<QByteArray>>("arguments");
    QTest::addColumn<CommandKind>("kind");
    QTest::addColumn<QString>("complaint");
    // The complaint is empty unless a row gives one, so a row for an accepted command also demands
    // that it carries no complaint.
    const auto row = [](const char *name, QList<QByteArray> arguments, CommandKind kind, const char *complaint = "") {
        QTest::newRow(name) << arguments << kind << QString::fromUtf8(complaint);
    };
    row("no arguments", {}, CommandKind::Window);
    row("--help", {"--help"}, CommandKind::Help);
    row("-h", {"-h"}, CommandKind::Help);
    row("--version", {"--version"}, CommandKind::Version);
    // Help comes last in this row and in the next one, so it has to win by rank and not by being
    // read first.
    row("help wins over version", {"--version", "--help"}, CommandKind::Help);
    row("help wins over the horoscope", {"--horoscope", "1,1,1,1,1", "-h"}, CommandKind::Help);
    row("the horoscope", {"--horoscope", "1,1,1,1,1"}, CommandKind::Horoscope);
    row("a value after =", {"--horoscope=1,1,1,1,1"}, CommandKind::Horoscope);
    // --pdf takes the next argument whatever it looks like, so -h is a file name here and asks for
    // no help.
    row("a value that looks like an option", {"--horoscope", "1,1,1,1,1", "--pdf", "-h"}, CommandKind::Horoscope);
    // --week takes its neighbour in the same way, but the value then fails as a number. The result
    // is a complaint about the week, not the version.
    row("a week that looks like an option", {"--horoscope", "1,1,1,1,1", "--week", "--version"}, CommandKind::Refused,
        "--week takes a week number, not '--version'");
    row("a typo", {"--hroscope", "1,1,1,1,1"}, CommandKind::Refused,
        "unknown option '--hroscope' (see gruselomat --help)");
    row("a single dash", {"-horoscope", "1,1,1,1,1"}, CommandKind::Refused,
        "unknown option '-horoscope' (see gruselomat --help)");
    row("an unknown option with a value", {"--farbe=rot"}, CommandKind::Refused,
        "unknown option '--farbe=rot' (see gruselomat --help)");
    // A mistake outranks even --help: the unknown option is reported although help was asked for
    // first.
    row("an unknown option next to help", {"--help", "--farbe"}, CommandKind::Refused,
        "unknown option '--farbe' (see gruselomat --help)");
    row("Qt's own options are none of the program's", {"-platform", "xcb"}, CommandKind::Refused,
        "unknown option '-platform' (see gruselomat --help)");
    row("no abbreviations", {"--vers"}, CommandKind::Refused, "unknown option '--vers' (see gruselomat --help)");
    row("a stray argument", {"heute"}, CommandKind::Refused, "unexpected argument 'heute' (see gruselomat --help)");
    row("an empty argument", {""}, CommandKind::Refused, "unexpected argument '' (see gruselomat --help)");
    row("a lone dash", {"-"}, CommandKind::Refused, "unexpected argument '-' (see gruselomat --help)");
    row("after the end of the options", {"--", "--help"}, CommandKind::Refused,
        "unexpected argument '--help' (see gruselomat --help)");
    // The option is known here, so the complaint is about the value. An unknown option, as in
    // --farbe=rot, is echoed whole with its value.
    row("a value for a switch", {"--version=2"}, CommandKind::Refused,
        "--version takes no value (see gruselomat --help)");
    row("a value missing at the end", {"--horoscope"}, CommandKind::Refused,
        "--horoscope needs a value (see gruselomat --help)");
    // Both spellings count as the same option, so "--week 1" followed by "--week=2" is a
    // repetition.
    row("an option twice", {"--horoscope", "1,1,1,1,1", "--week", "1", "--week=2"}, CommandKind::Refused,
        "--week is given more than once");
    row("a week without answers", {"--week", "3"}, CommandKind::Refused, "--week and --pdf need --horoscope A,B,C,D,E");
    // After the = there is a value, though an empty one. It gets its own complaint, unlike a value
    // missing at the end of the line.
    row("an empty file name", {"--horoscope", "1,1,1,1,1", "--pdf="}, CommandKind::Refused, "--pdf needs a file name");
    // What is echoed can neither steer the terminal nor split the line.
    row("an escape sequence echoed", {"--horoscope", "1\x1b[31mRED"}, CommandKind::Refused,
        "--horoscope takes answer numbers separated by commas, not '1\\033[31mRED'");
    // The argument holds a real newline, while the expected text holds a backslash and an n.
    row("a newline echoed", {"--horoscope", "1,1,1,1,1", "--week", "3\nfalsch"}, CommandKind::Refused,
        "--week takes a week number, not '3\\nfalsch'");
    row("a quote echoed", {"--x'y"}, CommandKind::Refused, "unknown option '--x\\'y' (see gruselomat --help)");
    // The echo shows an undecodable byte in octal: 0xfc is 252, written \374. In the literal the
    // hex escape ends at the l, which is no hex digit; a letter from a to f there would be
    // swallowed by it.
    row("a name that is no UTF-8", {"--horoscope", "1,1,1,1,1", "--pdf", "M\xfcller.pdf"}, CommandKind::Refused,
        "cannot write 'M\\374ller.pdf': the name is not valid UTF-8, in which the program names files");
    row("a folder that is no UTF-8", {"--horoscope", "1,1,1,1,1", "--pdf=M\xfcller/h.pdf"}, CommandKind::Refused,
        "cannot write 'M\\374ller/h.pdf': the name is not valid UTF-8, in which the program names files");
}

void TestCommandLine::kinds()
{
    QFETCH(QList<QByteArray>, arguments);
    QFETCH(CommandKind, kind);
    QFETCH(QString, complaint);
    const ProgramCommand command = ReadCommandLine(Arguments(arguments));
    QCOMPARE(command.Kind, kind);
    QCOMPARE(command.Complaint, complaint);
}

void TestCommandLine::horoscopeOptions_data()
{
    QTest::addColumn<QList<QByteArray>>("arguments");
    QTest::addColumn<std::vector<int32_t>>("choices");
    QTest::addColumn<int>("week"); // 0: every week
    QTest::addColumn<QString>("pdf");
    QTest::addColumn<QString>("pdfShown");
    // The choices must come back in the order given, neither sorted nor checked for rising values.
    QTest::newRow("text") << QList<QByteArray>{"--horoscope", "6,2,5,11,9"} << std::vector<int32_t>{6, 2, 5, 11, 9} << 0
                          << ""
                          << "";
    // Blanks around the numbers are dropped, and the week may come before the answers it belongs
    // to.
    QTest::newRow("one week, options in any order") << QList<QByteArray>{"--week=3", "--horoscope", " 1, 2,3,4 ,5"}
                                                    << std::vector<int32_t>{1, 2, 3, 4, 5} << 3 << ""
                                                    << "";
    QTest::newRow("a file named like an option") << QList<QByteArray>{"--horoscope", "1,1,1,1,1", "--pdf", "-h"}
                                                 << std::vector<int32_t>{1, 1, 1, 1, 1} << 0 << "-h"
                                                 << "'-h'";
    QTest::newRow("a UTF-8 name after =")
        << QList<QByteArray>{"--pdf=M\xc3\xbcller.pdf", "--horoscope", "1,1,1,1,1"}
        << std::vector<int32_t>{1, 1, 1, 1, 1} << 0 << u"Müller.pdf"_qs << u"'Müller.pdf'"_qs;
    // The path keeps the real newline, since it has to name that very file. Only the shown form is
    // quoted and escaped.
    QTest::newRow("a name with a newline") << QList<QByteArray>{"--horoscope", "1,1,1,1,1", "--pdf", "a\nb.pdf"}
                                           << std::vector<int32_t>{1, 1, 1, 1, 1} << 0 << "a\nb.pdf"
                                           << "'a\\nb.pdf'";
}

void TestCommandLine::horoscopeOptions()
{
    QFETCH(QList<QByteArray>, arguments);
    QFETCH(std::vector<int32_t>, choices);
    QFETCH(int, week);
    QFETCH(QString, pdf);
    QFETCH(QString, pdfShown);
    const ProgramCommand command = ReadCommandLine(Arguments(arguments));
    QCOMPARE(command.Kind, CommandKind::Horoscope);
    QCOMPARE(command.Horoscope.Choices, choices);
    // The single column week serves two fields: 0 demands that OneWeek is false and that Week
    // itself is 0.
    QCOMPARE(command.Horoscope.OneWeek, week != 0);
    QCOMPARE(command.Horoscope.Week, week);
    QCOMPARE(command.Horoscope.PdfPath, pdf);
    QCOMPARE(command.Horoscope.PdfShown, pdfShown);
}

void TestCommandLine::texts()
{
    QCOMPARE(VersionText(), QStringLiteral("Gruselomat %1\n").arg(QLatin1String(AppVersion)));
    const QString help = HelpText();
    QVERIFY(help.startsWith(QStringLiteral("Usage: gruselomat [--help | --version]\n"
                                           "       gruselomat --horoscope A,B,C,D,E [--week N] [--pdf FILE]\n\n")));
    // The newlines at both ends pin the whole line, so extra text before or after it fails the
    // check.
    QVERIFY(help.contains(QLatin1String("\n  Left, Down      previous week on the results page\n")));
    QVERIFY(help.contains(QLatin1String("\n  Ctrl+Q          quit\n")));
    QVERIFY(help.contains(QLatin1String("\"[X] Programm-Ende\"")));
    // Searched as one piece, so the order of these lines and the absence of others between them
    // count as well.
    QVERIFY(help.contains(QStringLiteral("a right click, the Menu key or Shift+F10 opens a menu:\n"
                                         "  Ctrl+C          copy the week shown, as text and HTML\n"
                                         "  Ctrl+S          save the week shown as a PNG picture\n"
                                         "  Ctrl+Shift+S    save the whole horoscope as a PDF, one week per A4 page\n"
                                         "  Ctrl+P          print the whole horoscope\n")));
    QVERIFY(help.contains(QLatin1String("\n  --week N        with --horoscope: only week N (1 to 24)\n")));
    QVERIFY(help.contains(QLatin1String("exit status 2")));
    // endsWith also demands that nothing follows the last sentence but its one newline.
    QVERIFY(
        help.endsWith(QLatin1String("unknown option or any other argument. Without a display the window can't open:\n"
                                    "that is said in one line, with exit status 1.\n")));
}

// Creates a QCoreApplication only, so these tests run without a display.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
