#include "app/app_identity.h"
#include "app/command_line.h"
#include "app/main_window.h"
#include "app/terminal_horoscope.h"
#include "content/content_tables.h"
#include "platform/console.h"
#include "platform/error_guard.h"
#include "platform/font_engine.h"
#include "platform/platform_start.h"
#include "platform/page_accessibility.h"
#include "platform/running_marker.h"

#include <QDateTime>

#include <optional>

int main(int argc, char **argv)
{
    MarkProgramRunning();
    // The command line is answered before Qt starts, so the terminal side needs no display.
    const ProgramCommand command = ReadCommandLine(CommandLineArguments(argc, argv));
    switch (command.Kind) {
    case CommandKind::Refused:
        return Complain(command.Complaint);
    case CommandKind::Help:
        return PrintAnswer(HelpText());
    case CommandKind::Version:
        return PrintAnswer(VersionText());
    case CommandKind::Horoscope:
        return RunHoroscopeCommand(command.Horoscope, argv);
    case CommandKind::Window:
        break;
    }
    // Qt sees only the program name: the command line is the program's own.
    int qtArgc = argc > 0 ? 1 : 0;
    ChooseFontEngine();
    std::optional<PlatformStartWatch> watch(std::in_place, NoDisplayLine(), PlatformStartWatch::KeepNotes);
    GuardedApplication app(qtArgc, argv);
    watch.reset();
    ApplyAppIdentity();
    MirrorAccessibilityIntoPage();
    const auto seed = quint32(QDateTime::currentMSecsSinceEpoch());
    // The fonts are loaded once the window is on screen, before it is first painted.
    const std::unique_ptr<Taa> aa = Taa::CreateShown(ContentTables::BuiltIn(), seed);
    // Broken tables: their box is open, the only window, and closing it ends the program.
    if (!aa)
        return app.exec();
    GiveIconOnceShown(*aa->windowHandle());
    return app.exec();
}
