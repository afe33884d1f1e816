#pragma once

#include <QString>

// Guards the construction of Qt's application object. Qt aborts the process (SIGABRT) when
// it can't start its platform: no X display, a Wayland compositor that does not answer, a
// QT_QPA_PLATFORM that names a plugin which is not there. While a watch lives, that abort
// becomes one line on standard error and exit status 1. Qt's own start-up messages are held
// back meanwhile, so that the line stays alone; once the application stands and the watch
// goes, they are handed on to Qt's handler (or only the critical ones, with DropNotes).
class PlatformStartWatch
{
public:
    enum Notes { KeepNotes, DropNotes };

    PlatformStartWatch(QString failureLine, Notes notes);
    ~PlatformStartWatch();

    PlatformStartWatch(const PlatformStartWatch &) = delete;
    PlatformStartWatch &operator=(const PlatformStartWatch &) = delete;
};

// The line for a window that can't open for want of a display: what failed and how else
// the program can be started.
QString NoDisplayLine();
