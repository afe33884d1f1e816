#include "platform/print_dialog.h"

// The browser prints a page of its own (take_out_wasm.cpp); Qt's dialog is not linked there.
bool PrintDialogCanOpen()
{
    return false;
}

void OpenPrintDialog(QWidget &, QPrinter &, std::function<void(bool)> done)
{
    done(false);
}
