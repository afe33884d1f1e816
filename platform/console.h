#pragma once

#include "util/system_file.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The program's terminal side: --help, --version and the terminal horoscope.
//
// On Windows the program is a windowed program, which gets no console of its own: its text
// goes to the console it was started from, or to wherever its output was redirected.

// One argument after the program name, as the user gave it.
struct CommandArgument
{
    // Its bytes, for messages: on Linux the bytes given, on Windows the UTF-8 of its UTF-16.
    QByteArray Bytes;
    // Its text, in full Unicode.
    QString Text;
    // Whether Text names exactly the file Bytes name. On Linux a name is bytes, and Qt names
    // files in UTF-8: bytes that are no UTF-8 (a Latin-1 "ü") can't be named through Qt.
    bool NamesFile = true;
};

QList<CommandArgument> CommandLineArguments(int argc, char **argv);

// Writes text to standard output (as UTF-8; to a Windows console as its own UTF-16, so that
// "ä" shows whatever the console's code page) and flushes it. The system's reason when that
// fails.
SystemError WriteStandardOutput(const QString &text);

// The same for standard error; a failure there has nowhere to be told.
void WriteStandardError(const QString &text);
