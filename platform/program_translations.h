#pragma once

#include <QString>

// Qt's own texts (the buttons of message boxes, the file and print dialogs) in German, the
// language of the window, whatever the user's locale: Qt's German catalogue, compiled in,
// or with GM_SYSTEM_TRANSLATIONS the copy installed with Qt's translations. The numbers in
// Qt's widgets (the print dialog's margins) follow German rules too. Installed once, before
// the first dialog can open; false when the catalogue could not be loaded, and Qt then
// speaks English. The window loads it with the pages that lead to Qt's dialogs; a message
// box loads it before it shows.
bool LoadQtGermanTranslations();

// Where the system's copy of Qt's catalogues lies. Only tests call this, before the
// catalogue is loaded: pointed at an empty folder it stands for a system without that copy.
void SetSystemTranslationFolder(const QString &folder);
