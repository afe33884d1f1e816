/*
 * Lets the dialog open only when at least one printer name is listed.
 */
#include "platform/print_dialog.h"

#include <QPrinterInfo>

bool PrintDialogCanOpen()
{
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}
