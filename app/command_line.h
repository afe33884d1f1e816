#pragma once

#include "platform/console.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <vector>

// What the command line asks for. The options are read as getopt reads long options: a
// value follows its option, after "=" or as the next argument, whatever it looks like
// ("--pdf -h" names the file "-h"); "--" ends the options; names are never abbreviated.
// An unknown option or any other argument is refused before anything else happens.

// `gruselomat --horoscope A,B,C,D,E [--week N] [--pdf FILE]`
struct HoroscopeCommand
{
    std::vector<int32_t> Choices; // per question, the chosen answer within it, from 1
    bool OneWeek = false; // false: every week
    int32_t Week = 0; // the week to show when OneWeek
    QString PdfPath; // empty: text on standard output
    QString PdfShown; // the file's name as messages show it, quoted
};

enum class CommandKind {
    Window, // no arguments: the window
    Help,
    Version,
    Horoscope,
    Refused, // a bad command line; Complaint says why
};

struct ProgramCommand
{
    CommandKind Kind = CommandKind::Window;
    HoroscopeCommand Horoscope; // for CommandKind::Horoscope
    QString Complaint; // for CommandKind::Refused: one line, without the program's name
};

// Reads the arguments after the program name. The answer numbers are checked against the
// questionnaire later, when the horoscope is built.
ProgramCommand ReadCommandLine(const QList<CommandArgument> &arguments);

// The texts of --help and --version.
QString HelpText();
QString VersionText();

// The exit status of a bad command line or a file that can't be written, after one line on
// standard error that `Complain` writes.
inline constexpr int UsageStatus = 2;
int Complain(const QString &message);

// Prints an answer on standard output; a failure there is told like any file's, with
// UsageStatus. Returns the exit status.
int PrintAnswer(const QString &text);
