#pragma once

#include <QString>
#include <QStringList>

// The program's terminal side: --help, --version and the terminal horoscope.
//
// On Windows the program is a windowed program, which gets no console of its own: its text
// goes to the console it was started from, or to wherever its output was redirected.

// The arguments after the program name, as the user typed them, in full Unicode.
QStringList CommandLineArguments(int argc, char **argv);

// Writes text to standard output (as UTF-8; to a Windows console as its own UTF-16, so that
// "ä" shows whatever the console's code page) and flushes it. False when that fails.
bool WriteStandardOutput(const QString &text);

// The same for standard error; a failure there has nowhere to be told.
void WriteStandardError(const QString &text);
