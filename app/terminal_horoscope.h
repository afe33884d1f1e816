#pragma once

#include "app/command_line.h"

// The horoscope in a terminal: `gruselomat --horoscope A,B,C,D,E [--week N] [--pdf FILE]`
// prints the horoscope (or one week) as UTF-8 text, or writes its PDF, without a window.
// Answers out of range or a file that can't be written give one line on standard error
// and status 2, with nothing written.

// Runs the command (argv is the program's own, for Qt) and returns the exit status.
int RunHoroscopeCommand(const HoroscopeCommand &command, char **argv);
