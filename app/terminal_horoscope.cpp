#include "app/terminal_horoscope.h"

#include "content/content_tables.h"
#include "platform/console.h"
#include "platform/program_fonts.h"
#include "share/horoscope.h"
#include "share/horoscope_pages.h"
#include "share/horoscope_text.h"
#include "util/gm_error.h"

#include <QCommandLineParser>
#include <QGuiApplication>

namespace {

constexpr int UsageStatus = 2;

const QStringList &CommandOptions()
{
    static const QStringList options = {QStringLiteral("horoscope"), QStringLiteral("week"), QStringLiteral("pdf")};
    return options;
}

int Complain(const QString &message)
{
    WriteStandardError("gruselomat: " + message + "\n");
    return UsageStatus;
}

QtMessageHandler QtOwnHandler = nullptr;

void DropStartupNote(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if ((type == QtCriticalMsg || type == QtFatalMsg) && QtOwnHandler)
        QtOwnHandler(type, context, message);
}

bool ReadNumber(const QString &text, int32_t &number)
{
    bool ok = false;
    number = text.trimmed().toInt(&ok, 10);
    return ok;
}

} // namespace

bool IsHoroscopeCommand(const QStringList &arguments)
{
    for (const QString &argument : arguments) {
        for (const QString &option : CommandOptions()) {
            const QString name = QStringLiteral("--") + option;
            if (argument == name || argument.startsWith(name + QLatin1Char('=')))
                return true;
        }
    }
    return false;
}

QString ParseHoroscopeCommand(const QStringList &arguments, HoroscopeCommand &command)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption horoscope(CommandOptions()[0], QString(), QStringLiteral("A,B,C,D,E"));
    const QCommandLineOption week(CommandOptions()[1], QString(), QStringLiteral("N"));
    const QCommandLineOption pdf(CommandOptions()[2], QString(), QStringLiteral("FILE"));
    parser.addOptions({horoscope, week, pdf});
    if (!parser.parse(QStringList{QStringLiteral("gruselomat")} + arguments))
        return parser.errorText();
    if (!parser.positionalArguments().isEmpty())
        return QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().constFirst());
    for (const QString &option : CommandOptions()) {
        if (parser.values(option).size() > 1)
            return QStringLiteral("--%1 is given more than once").arg(option);
    }
    if (!parser.isSet(horoscope))
        return QStringLiteral("--week and --pdf need --horoscope A,B,C,D,E");

    command = HoroscopeCommand();
    for (const QString &field : parser.value(horoscope).split(QLatin1Char(','))) {
        int32_t choice = 0;
        if (!ReadNumber(field, choice))
            return QStringLiteral("--horoscope takes answer numbers separated by commas, not '%1'")
                .arg(parser.value(horoscope));
        command.Choices.push_back(choice);
    }
    command.OneWeek = parser.isSet(week);
    if (command.OneWeek && !ReadNumber(parser.value(week), command.Week))
        return QStringLiteral("--week takes a week number, not '%1'").arg(parser.value(week));
    if (parser.isSet(pdf)) {
        command.PdfPath = parser.value(pdf);
        if (command.PdfPath.isEmpty())
            return QStringLiteral("--pdf needs a file name");
    }
    return QString();
}

int RunHoroscopeCommand(int argc, char **argv)
{
    HoroscopeCommand command;
    if (const QString complaint = ParseHoroscopeCommand(CommandLineArguments(argc, argv), command);
        !complaint.isEmpty())
        return Complain(complaint);

    Horoscope horoscope;
    try {
        horoscope = HoroscopeForChoices(ContentTables::BuiltIn(), command.Choices);
    } catch (const GmError &e) {
        return Complain(e.message());
    }
    const int32_t weeks = int32_t(horoscope.Weeks.size());
    if (command.OneWeek && (command.Week < 1 || command.Week > weeks))
        return Complain(QStringLiteral("--week takes a week from 1 to %1, not %2").arg(weeks).arg(command.Week));
    if (command.OneWeek)
        horoscope.Weeks = {horoscope.Weeks[std::size_t(command.Week - 1)]};

    if (!command.PdfPath.isEmpty()) {
        // Fonts and painting need a Gui application, but no display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        int qtArgc = 1;
        // Qt's start-up notes (such as a missing session runtime folder) are no news to
        // someone asking for a file; what goes wrong with the file itself is told below.
        QtOwnHandler = qInstallMessageHandler(DropStartupNote);
        QGuiApplication app(qtArgc, argv);
        qInstallMessageHandler(QtOwnHandler);
        LoadProgramFonts();
        if (const QString reason = WriteHoroscopePdf(command.PdfPath, horoscope); !reason.isEmpty())
            return Complain(QStringLiteral("cannot write %1: %2").arg(command.PdfPath, reason));
        return 0;
    }

    const QString text = command.OneWeek ? WeekPlainText(horoscope.Weeks.front()) : HoroscopePlainText(horoscope);
    if (!WriteStandardOutput(text))
        return Complain(QStringLiteral("cannot write to standard output"));
    return 0;
}
