#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// The horoscope in a terminal: `gruselomat --horoscope A,B,C,D,E [--week N] [--pdf FILE]`
// prints the horoscope (or one week) as UTF-8 text, or writes its PDF, without a window.
// A bad command line or a file that can't be written gives one line on standard error
// and status 2, with nothing written.

struct HoroscopeCommand
{
    std::vector<int32_t> Choices; // per question, the chosen answer within it, from 1
    bool OneWeek = false; // false: every week
    int32_t Week = 0; // the week to show when OneWeek
    QString PdfPath; // empty: text on standard output
};

// True when the arguments (without the program name) ask for the terminal horoscope.
bool IsHoroscopeCommand(const QStringList &arguments);

// Reads the arguments into `command`; returns the complaint for the user, or an empty
// string when they make sense. The answer numbers are checked against the questionnaire
// later, when the horoscope is built.
QString ParseHoroscopeCommand(const QStringList &arguments, HoroscopeCommand &command);

// Runs the command for the program's own argv and returns the exit status.
int RunHoroscopeCommand(int argc, char **argv);
