#include "app/terminal_horoscope.h"

#include "content/content_tables.h"
#include "platform/platform_start.h"
#include "platform/program_fonts.h"
#include "share/horoscope.h"
#include "share/horoscope_pages.h"
#include "share/horoscope_text.h"
#include "util/gm_error.h"

#include <QGuiApplication>

#include <optional>

int RunHoroscopeCommand(const HoroscopeCommand &command, char **argv)
{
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
        // Qt's start-up notes (such as a missing session runtime folder) are no news to someone
        // asking for a file; what goes wrong with the file itself is told below.
        std::optional<PlatformStartWatch> watch(
            std::in_place, QStringLiteral("gruselomat: cannot write the PDF: Qt's offscreen platform does not start"),
            PlatformStartWatch::DropNotes);
        QGuiApplication app(qtArgc, argv);
        watch.reset();
        LoadProgramFonts();
        if (const SaveResult result = WriteHoroscopePdf(command.PdfPath, horoscope); !result.Ok())
            return Complain(
                QStringLiteral("cannot write %1: %2")
                    .arg(command.PdfShown, EnglishSaveReason(result, QString::fromLatin1(PdfWriterFailureEnglish))));
        return 0;
    }

    return PrintAnswer(command.OneWeek ? WeekPlainText(horoscope.Weeks.front()) : HoroscopePlainText(horoscope));
}
