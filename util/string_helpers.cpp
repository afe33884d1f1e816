/*
 * Cuts substrings by 1-based position, converts between integers and text, and sorts characters
 * into classes. The letter and special-character tests all ask CharClass, so a change there
 * changes every one of them.
 */
#include "util/string_helpers.h"

#include "util/gm_error.h"

QString LeftChars(const QString &text, int32_t count)
{
    if (count <= 0)
        return QString();
    return text.left(count);
}

QString MidChars(const QString &text, int32_t from, int32_t count)
{
    // A start below 1 counts as 1 without shortening the count: from -2, count 3 on "abcdef" gives
    // "abc".
    const qsizetype start = from < 1 ? 0 : qsizetype(from) - 1;
    if (start >= text.size())
        return QString();
    return count < 0 ? text.mid(start) : text.mid(start, count);
}

QString Int64ToText(int64_t value)
{
    return QString::number(value);
}

int64_t DigitsToInt64(const QString &text)
{
    // Collected before converting, so the error can quote all digits; "-1a2" becomes 12, the sign
    // being dropped.
    QString digits;
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9')
            digits.append(c);
    }
    int64_t value = 0;
    for (const QChar c : digits) {
        // Both builtins return true on overflow, which stops the loop before a wrapped value is
        // used.
        if (__builtin_mul_overflow(value, int64_t{10}, &value)
            || __builtin_add_overflow(value, int64_t{c.unicode() - u'0'}, &value)) {
            throw GmError(QStringLiteral("'%1' is not a valid integer value").arg(digits));
        }
    }
    return value;
}

// Typed by QChar's Unicode categories, the same in every locale ('Z' is exactly 0-9 in the code page).
QChar CharClass(QChar c)
{
    if (c == u' ')
        return u'L';
    if (c.isUpper())
        return u'G';
    if (c.isLower())
        return u'K';
    if (c.isDigit())
        return u'Z';
    return u'S';
}

bool IsLetter(QChar c)
{
    const QChar k = CharClass(c);
    return k == u'G' || k == u'K';
}

bool IsUpperLetter(QChar c)
{
    return CharClass(c) == u'G';
}

bool IsLowerLetter(QChar c)
{
    return CharClass(c) == u'K';
}

bool IsSpecialChar(QChar c)
{
    return CharClass(c) == u'S';
}
