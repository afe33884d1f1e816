/*
 * Turns the arguments after the program name into one ProgramCommand, and supplies the texts and
 * output helpers for the commands answered on the terminal. Reading takes two passes: ReadOptions
 * judges only the form of the arguments and files each value under its option's index, then
 * ReadHoroscope interprets the values. Both passes return a complaint, empty on success, and
 * ReadCommandLine turns the first one into a Refused command. Nothing is printed while reading;
 * Complain and PrintAnswer do the writing and return the exit status.
 */
#include "app/command_line.h"

#include "project_identity.h"
#include "util/terminal_quote.h"

#include <array>

namespace {

struct Option
{
    const char *Name; // without its dashes
    bool TakesValue;
};

// These values index Options as well as both arrays in GivenOptions, so their order must match the
// rows of Options. OptionCount stays last, because it gives the arrays their size.
enum OptionIndex { HelpOption, VersionOption, HoroscopeOption, WeekOption, PdfOption, OptionCount };

constexpr std::array<Option, OptionCount> Options = {{
    {"help", false},
    {"version", false},
    {"horoscope", true},
    {"week", true},
    {"pdf", true},
}};

// What the options were given, before their values are understood.
struct GivenOptions
{
    // The braces start every count at zero. The count, not the value, tells whether an option was
    // given: "--pdf=" has a count of 1 and an empty value.
    std::array<int, OptionCount> Count{};
    std::array<CommandArgument, OptionCount> Value;
};

QString Quoted(const CommandArgument &argument)
{
    // Built from the raw bytes rather than Text, so the message does not depend on how the
    // argument was decoded.
    return TerminalQuoted(argument.Bytes);
}

QString PointerToHelp()
{
    return QStringLiteral(" (see gruselomat --help)");
}

int OptionNamed(QByteArrayView name)
{
    // Only a whole name matches, so "hel" gives -1, and so does the empty name left by "--=x".
    for (int i = 0; i < OptionCount; ++i)
        if (name == QByteArrayView(Options[std::size_t(i)].Name))
            return i;
    return -1;
}

// Sorts the arguments into options and their values; the complaint, or an empty string.
QString ReadOptions(const QList<CommandArgument> &arguments, GivenOptions &given)
{
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const CommandArgument &argument = arguments[i];
        const QByteArray &bytes = argument.Bytes;
        // Only the first "--" that is not an option's value gets here. As the program takes no
        // plain arguments, anything after it is refused below, and a trailing "--" changes
        // nothing.
        if (!optionsEnded && bytes == "--") {
            optionsEnded = true;
            continue;
        }
        if (optionsEnded || !bytes.startsWith('-') || bytes == "-")
            return QStringLiteral("unexpected argument %1").arg(Quoted(argument)) + PointerToHelp();
        // Stays -1 for a single dash with anything but "h", so "-x" ends as an unknown option.
        int option = -1;
        qsizetype equals = -1;
        if (bytes == "-h") {
            option = HelpOption;
        } else if (bytes.startsWith("--")) {
            equals = bytes.indexOf('=');
            // For "--week=3" equals is 6, so four characters are taken from position 2: "week".
            // Without "=" the size takes its place.
            option = OptionNamed(QByteArrayView(bytes).sliced(2, (equals < 0 ? bytes.size() : equals) - 2));
        }
        if (option < 0)
            return QStringLiteral("unknown option %1").arg(Quoted(argument)) + PointerToHelp();
        const QString name = QStringLiteral("--") + QLatin1String(Options[std::size_t(option)].Name);
        CommandArgument value;
        if (!Options[std::size_t(option)].TakesValue) {
            // Even an empty value counts here, so "--help=" is refused.
            if (equals >= 0)
                return QStringLiteral("%1 takes no value").arg(name) + PointerToHelp();
        } else if (equals >= 0) {
            const QByteArray valueBytes = bytes.sliced(equals + 1);
            // The name before "=" is ASCII, so the value's text is the rest of the text.
            value = {valueBytes, argument.Text.sliced(equals + 1), argument.NamesFile};
        } else if (i + 1 < arguments.size()) {
            // Stepping i keeps the loop from reading the value as an option of its own: after
            // "--pdf --" the file is named "--" and the options go on.
            value = arguments[++i];
        } else {
            return QStringLiteral("%1 needs a value").arg(name) + PointerToHelp();
        }
        // A repeat is refused even with the same value, and for options without a value too, so no
        // later step has to choose between two.
        if (++given.Count[std::size_t(option)] > 1)
            return QStringLiteral("%1 is given more than once").arg(name);
        given.Value[std::size_t(option)] = value;
    }
    return QString();
}

bool ReadNumber(const QString &text, int32_t &number)
{
    bool ok = false;
    // An empty, non-decimal or overflowing text clears ok. The range is not checked, so "-1" and
    // "99" both pass.
    number = text.trimmed().toInt(&ok, 10);
    return ok;
}

QString ReadHoroscope(const GivenOptions &given, HoroscopeCommand &command)
{
    // ReadCommandLine calls this only when at least one of the three options was given, so a
    // missing --horoscope means that --week or --pdf stands alone.
    if (given.Count[HoroscopeOption] == 0)
        return QStringLiteral("--week and --pdf need --horoscope A,B,C,D,E");
    const CommandArgument &answers = given.Value[HoroscopeOption];
    // split keeps empty fields, so "1,,3" and an empty value fail in ReadNumber instead of losing
    // a field. The number of fields is not checked here.
    for (const QString &field : answers.Text.split(QLatin1Char(','))) {
        int32_t choice = 0;
        if (!ReadNumber(field, choice))
            return QStringLiteral("--horoscope takes answer numbers separated by commas, not %1").arg(Quoted(answers));
        command.Choices.push_back(choice);
    }
    command.OneWeek = given.Count[WeekOption] > 0;
    if (command.OneWeek && !ReadNumber(given.Value[WeekOption].Text, command.Week))
        return QStringLiteral("--week takes a week number, not %1").arg(Quoted(given.Value[WeekOption]));
    if (given.Count[PdfOption] > 0) {
        const CommandArgument &pdf = given.Value[PdfOption];
        // An empty PdfPath means text on standard output, so an empty name must be refused or it
        // would quietly select that.
        if (pdf.Bytes.isEmpty())
            return QStringLiteral("--pdf needs a file name");
        // Set before the check below, whose message already shows it.
        command.PdfShown = Quoted(pdf);
        if (!pdf.NamesFile)
            return QStringLiteral("cannot write %1: the name is not valid UTF-8, in which the program names files")
                .arg(command.PdfShown);
        command.PdfPath = pdf.Text;
    }
    return QString();
}

} // namespace

ProgramCommand ReadCommandLine(const QList<CommandArgument> &arguments)
{
    ProgramCommand command;
    GivenOptions given;
    // Form errors come before everything else: "--help --bogus" is refused and prints no help.
    if (const QString complaint = ReadOptions(arguments, given); !complaint.isEmpty())
        return {CommandKind::Refused, {}, complaint};
    // Help wins over --version, and both win over the horoscope options, whose values are then
    // never interpreted: "--help --week abc" still prints the help.
    if (given.Count[HelpOption] > 0)
        return {CommandKind::Help, {}, {}};
    if (given.Count[VersionOption] > 0)
        return {CommandKind::Version, {}, {}};
    // The default kind, Window, stands when no option was given.
    if (given.Count[HoroscopeOption] + given.Count[WeekOption] + given.Count[PdfOption] == 0)
        return command;
    // ReadHoroscope may have filled in part of the command before it complains; the refusal
    // carries a fresh, empty one instead.
    if (const QString complaint = ReadHoroscope(given, command.Horoscope); !complaint.isEmpty())
        return {CommandKind::Refused, {}, complaint};
    command.Kind = CommandKind::Horoscope;
    return command;
}

QString VersionText()
{
    return QStringLiteral("Gruselomat ") + QLatin1String(AppVersion) + u'\n';
}

QString HelpText()
{
    // Written by hand, not drawn from Options, so a new or renamed option has to be changed in
    // both places.
    return QStringLiteral("Usage: gruselomat [--help | --version]\n"
                          "       gruselomat --horoscope A,B,C,D,E [--week N] [--pdf FILE]\n"
                          "\n"
                          "Gruselomat is a humorous horoscope for the desktop, in German. Answer five\n"
                          "questions, let the program ask the planets for about a minute, and read your\n"
                          "horoscope for the next 24 weeks, one week per page.\n"
                          "\n"
                          "Keys in the window:\n"
                          "  Ctrl+Tab, Ctrl+PgDn         next page tab (a locked tab is skipped)\n"
                          "  Ctrl+Shift+Tab, Ctrl+PgUp   previous page tab\n"
                          "  Tab, Shift+Tab  next or previous question\n"
                          "  PgDn, PgUp      choose the next or previous answer of the question\n"
                          "  Home, End       choose the first or the last answer\n"
                          "  Space           choose the answer that has the focus\n"
                          "  Ctrl+Return     compute, once all five questions are answered\n"
                          "  Right, Up       next week on the results page\n"
                          "  Left, Down      previous week on the results page\n"
                          "  Ctrl+Q          quit\n"
                          "To quit, you can also choose the tab \"[X] Programm-Ende\" or close the window.\n"
                          "\n"
                          "On the results page, a right click, the Menu key or Shift+F10 opens a menu:\n"
                          "  Ctrl+C          copy the week shown, as text and HTML\n"
                          "  Ctrl+S          save the week shown as a PNG picture\n"
                          "  Ctrl+Shift+S    save the whole horoscope as a PDF, one week per A4 page\n"
                          "  Ctrl+P          print the whole horoscope\n"
                          "\n"
                          "Options:\n"
                          "  -h, --help      show this help and exit\n"
                          "  --version       show the version and exit\n"
                          "  --horoscope A,B,C,D,E\n"
                          "                  print the horoscope for these answers as UTF-8 text and exit,\n"
                          "                  without a window or display; A to E are the numbers of the\n"
                          "                  chosen answers within the five questions, counted from 1\n"
                          "  --week N        with --horoscope: only week N (1 to 24)\n"
                          "  --pdf FILE      with --horoscope: write the PDF to FILE instead of text\n"
                          "A wrong answer number or week, or a file that can't be written, is reported in\n"
                          "one line on standard error with exit status 2, and nothing is written. So is an\n"
                          "unknown option or any other argument. Without a display the window can't open:\n"
                          "that is said in one line, with exit status 1.\n");
}

int Complain(const QString &message)
{
    // Adds the program's name and the line end, so messages are passed without either. Returning
    // the status lets a caller report and exit in one statement.
    WriteStandardError(QStringLiteral("gruselomat: ") + message + u'\n');
    return UsageStatus;
}

int PrintAnswer(const QString &text)
{
    if (const SystemError error = WriteStandardOutput(text); error.Failed())
        return Complain(QStringLiteral("cannot write to standard output: ") + EnglishReason(error));
    return 0;
}
