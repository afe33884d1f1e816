#pragma once

#include <functional>

class QPrinter;
class QWidget;

// Whether the system's print dialog can open at all. Windows' own dialog refuses to open
// while no printer is set up, and says nothing; Qt's dialog elsewhere offers printing to a
// file even then.
bool PrintDialogCanOpen();

// Opens the print dialog for the printer, modal to the window; done learns whether the
// user chose to print. The browser prints through its own dialog and has none.
void OpenPrintDialog(QWidget &window, QPrinter &printer, std::function<void(bool)> done);
