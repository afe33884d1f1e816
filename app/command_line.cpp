#include "app/command_line.h"

#include "project_identity.h"

#include <cstring>

namespace {
QString VersionText()
{
    return QStringLiteral("Gruselomat ") + QLatin1String(AppVersion) + u'\n';
}

QString HelpText()
{
    return QStringLiteral(
        "Usage: gruselomat [--help | --version]\n"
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
        "Options:\n"
        "  -h, --help      show this help and exit\n"
        "  --version       show the version and exit\n"
        "Any other argument is ignored.\n");
}

bool Has(int argc, const char *const *argv, std::initializer_list<const char *> names)
{
    for (int i = 1; i < argc; ++i)
        for (const char *name : names)
            if (argv[i] && std::strcmp(argv[i], name) == 0)
                return true;
    return false;
}
}

std::optional<QString> CommandLineAnswer(int argc, const char *const *argv)
{
    if (Has(argc, argv, {"--help", "-h"}))
        return HelpText();
    if (Has(argc, argv, {"--version"}))
        return VersionText();
    return std::nullopt;
}
