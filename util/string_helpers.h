#pragma once

#include <QChar>
#include <QString>

#include <cstdint>

// Substring extraction and integer/text conversion. Positions are 1-based and
// counted in characters (one QChar per Windows-1252 character).

QString LeftChars(const QString &text, int32_t count);
QString MidChars(const QString &text, int32_t from, int32_t count);
QString Int64ToText(int64_t value);
// Keeps only the digits 0-9; 0 without any digit. Above 2^63-1 it throws GmError
// "'<digits>' is not a valid integer value".
int64_t DigitsToInt64(const QString &text);

// 'G' upper-case letter, 'K' lower-case letter, 'Z' digit, 'L' the space, 'S' anything else.
QChar CharClass(QChar c);
bool IsLetter(QChar c);
bool IsUpperLetter(QChar c);
bool IsLowerLetter(QChar c);
bool IsSpecialChar(QChar c);
