/*
 * Answers the arguments that only ask for information: it scans the command line for the help and
 * version flags and returns the text to show, or no value when neither is there. Nothing is
 * printed here and the process isn't ended; both are left to the caller. The texts are built on
 * request, and no state is kept between calls.
 */
#include "app/command_line.h"

#include "project_identity.h"

#include <cstring>

namespace {
QString VersionText()
{
    // Ends in its own newline, as the help text does, so a caller can write either one unchanged.
    return QStringLiteral("Gruselomat ") + QLatin1String(AppVersion) + u'\n';
}

QString HelpText()
{
    // The adjacent literals join into one string, so each line carries its own newline. Keys and
    // option rules are repeated here by hand: nothing ties them to the code that carries them out,
    // such as AnswerButton for PgDn, PgUp, Home and End, so a change there needs one here too.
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
                          "one line on standard error with exit status 2, and nothing is written.\n"
                          "Without --horoscope, --week or --pdf, any other argument is ignored.\n");
}

// Compares whole arguments, case included: --help=x doesn't match. Position doesn't count, so in
// "--pdf -h" the -h is found although it stands where a file name would.
bool Has(int argc, const char *const *argv, std::initializer_list<const char *> names)
{
    // Index 0 is by convention the program's name. Null entries are passed over, as strcmp must
    // not be given one.
    for (int i = 1; i < argc; ++i)
        for (const char *name : names)
            if (argv[i] && std::strcmp(argv[i], name) == 0)
                return true;
    return false;
}
}

std::optional<QString> CommandLineAnswer(int argc, const char *const *argv)
{
    // Looked for first, so help wins whatever the order: "--version --help" returns the help text.
    if (Has(argc, argv, {"--help", "-h"}))
        return HelpText();
    if (Has(argc, argv, {"--version"}))
        return VersionText();
    // An argument unknown here ends up at this point too, without complaint.
    return std::nullopt;
}
