#pragma once

#include <QString>

#include <optional>

// The program's answer to its command line. Here only --help (-h) and --version are
// understood; for them the text to print is returned and no window is opened. Otherwise
// nullopt (the terminal horoscope has its own reader, terminal_horoscope.h). Works on the raw argv so it can run before
// any Qt application exists.
std::optional<QString> CommandLineAnswer(int argc, const char *const *argv);
