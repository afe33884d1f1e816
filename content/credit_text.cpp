#include "content/credit_text.h"

#include "util/checked.h"
#include "util/splitter.h"
#include "util/string_helpers.h"

namespace {

constexpr QLatin1StringView CreditData("156 19 37 35 37 41 19 70 103 88 101 97 106 84 101 103 88 19 "
                                       "55 92 97 90 102 85 104 96 102 19 25 19 70 233 91 97 88");

// 0x80-0x9F of Windows-1252; the five codes the code page leaves free map to themselves.
const char16_t Cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QChar Cp1252Char(uint8_t code)
{
    if (code >= 0x80 && code <= 0x9F)
        return QChar(Cp1252High[code - 0x80]);
    // Outside 0x80-0x9F, Windows-1252 codes equal their Unicode values.
    return QChar(code);
}

}

QString DecodeCreditData(const QString &data, int32_t offset)
{
    const PieceArray tokens = SplitText(data, QStringLiteral(" "), false);
    QString text;
    for (int32_t i = 1; i <= High(tokens); ++i) {
        const int32_t value = CheckedNarrow<int32_t>(DigitsToInt64(At(tokens, i)));
        const int32_t code = CheckedAdd(value, offset);
        // The test looks at the stored value, not the sum: 52 with offset 13 gives 65, "A", while
        // 243 gives 256, which wraps to character 0 and is still appended.
        if (value != 0)
            text.append(Cp1252Char(uint8_t(code & 0xFF)));
    }
    return text;
}

QString BuildCreditText()
{
    return DecodeCreditData(CreditData, CreditCharOffset);
}
