/*
 * Reports the print dialog as available without looking for a printer.
 */
#include "platform/print_dialog.h"

bool PrintDialogCanOpen()
{
    return true;
}
