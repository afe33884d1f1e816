#pragma once

#include <QByteArrayView>
#include <QString>

// An argument or name as a message shows it: in single quotes, with every character that a
// terminal would act on or that does not print written as an escape (\n, \t, \033, a byte
// that is no UTF-8 as \374), and the backslash and the quote escaped too, so that what is
// echoed can neither steer the terminal nor split the message's line.
QString TerminalQuoted(QByteArrayView bytes);
