#pragma once

#include <QString>

#include <functional>

// What the user is asked for a file to save: the dialog's title, a suggested path, the
// file type filter and the suffix added to a name typed without one.
struct SaveRequest
{
    QString Title;
    QString SuggestedPath;
    QString Filter;
    QString DefaultSuffix;
};

// Asks for the path to save to in Qt's own save dialog, modal to the whole program, and
// returns at once: `chosen` gets the path once the dialog closes, or an empty string when
// the user cancelled. Afterwards the window that was active has the focus back where it
// was. The dialog writes nothing of its own: the caller remembers a folder for the session.
void ChooseSavePath(const SaveRequest &request, std::function<void(const QString &)> chosen);
