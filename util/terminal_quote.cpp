#include "util/terminal_quote.h"

#include <QChar>

namespace {

// The length of the UTF-8 sequence at `bytes`, and its code point; 0 when it is no valid
// sequence (a stray byte, an overlong form, a surrogate, a number past U+10FFFF).
int Utf8Sequence(QByteArrayView bytes, char32_t &codePoint)
{
    const auto lead = uchar(bytes[0]);
    int length = 0;
    char32_t smallest = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    } else if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
        codePoint = lead & 0x1f;
        smallest = 0x80;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        codePoint = lead & 0x0f;
        smallest = 0x800;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        codePoint = lead & 0x07;
        smallest = 0x10000;
    } else {
        return 0;
    }
    if (bytes.size() < length)
        return 0;
    for (int i = 1; i < length; ++i) {
        const auto next = uchar(bytes[i]);
        if ((next & 0xc0) != 0x80)
            return 0;
        codePoint = (codePoint << 6) | (next & 0x3f);
    }
    if (codePoint < smallest || codePoint > 0x10ffff || (codePoint >= 0xd800 && codePoint <= 0xdfff))
        return 0;
    return length;
}

void AppendOctal(QString &out, uchar byte)
{
    out += u'\\';
    out += QChar(u'0' + (byte >> 6));
    out += QChar(u'0' + ((byte >> 3) & 7));
    out += QChar(u'0' + (byte & 7));
}

// C's short escapes, as GNU tools write them.
QChar ShortEscape(char32_t codePoint)
{
    switch (codePoint) {
    case '\a':
        return u'a';
    case '\b':
        return u'b';
    case '\t':
        return u't';
    case '\n':
        return u'n';
    case '\v':
        return u'v';
    case '\f':
        return u'f';
    case '\r':
        return u'r';
    case '\\':
        return u'\\';
    case '\'':
        return u'\'';
    default:
        return QChar();
    }
}

} // namespace

QString TerminalQuoted(QByteArrayView bytes)
{
    QString out = QStringLiteral("'");
    while (!bytes.isEmpty()) {
        char32_t codePoint = 0;
        const int length = Utf8Sequence(bytes, codePoint);
        if (length == 0) {
            AppendOctal(out, uchar(bytes[0]));
            bytes = bytes.sliced(1);
            continue;
        }
        if (const QChar escape = ShortEscape(codePoint); !escape.isNull()) {
            out += u'\\';
            out += escape;
        } else if (QChar::isPrint(codePoint)) {
            out += QString::fromUcs4(&codePoint, 1);
        } else {
            // Controls, and what does not print (format characters such as a change of the
            // writing direction), byte by byte.
            for (int i = 0; i < length; ++i)
                AppendOctal(out, uchar(bytes[i]));
        }
        bytes = bytes.sliced(length);
    }
    return out + u'\'';
}
