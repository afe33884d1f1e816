#pragma once

#include <QString>

#include <optional>

// The program's answer to its command line. Only --help (-h) and --version are understood;
// for them the text to print is returned and no window is opened. Every other argument is
// ignored (nullopt). Works on the raw argv so it can run before any Qt application exists.
std::optional<QString> CommandLineAnswer(int argc, const char *const *argv);
