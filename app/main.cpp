#include "app/app_identity.h"
#include "app/command_line.h"
#include "app/main_window.h"
#include "app/terminal_horoscope.h"
#include "content/content_tables.h"
#include "platform/console.h"
#include "platform/error_guard.h"
#include "platform/font_engine.h"
#include "platform/page_accessibility.h"
#include "platform/program_translations.h"

#include <QDateTime>

int main(int argc, char **argv)
{
    // --help and --version answer before Qt starts, so they need no display.
    if (const std::optional<QString> answer = CommandLineAnswer(argc, argv))
        return WriteStandardOutput(*answer) ? 0 : 1;
    // The terminal horoscope runs without a window, so without a display.
    if (IsHoroscopeCommand(CommandLineArguments(argc, argv)))
        return RunHoroscopeCommand(argc, argv);
    // Every other argument is ignored: Qt sees only the program name.
    int qtArgc = argc > 0 ? 1 : 0;
    ChooseFontEngine();
    GuardedApplication app(qtArgc, argv);
    ApplyAppIdentity();
    MirrorAccessibilityIntoPage();
    const auto seed = quint32(QDateTime::currentMSecsSinceEpoch());
    // The fonts are loaded once the window is on screen, before it is first painted.
    const std::unique_ptr<Taa> aa = Taa::CreateShown(ContentTables::BuiltIn(), seed);
    if (!aa)
        return 0;
    // The window is German, so are the dialogs Qt draws for it, whatever the locale. Only
    // dialogs need the catalogue, so it waits until the window is on screen.
    LoadQtGermanTranslations();
    GiveIconOnceShown(*aa->windowHandle());
    return app.exec();
}
