// DigitsToInt64 against a plain reference: the ASCII digits read as a decimal number, or
// the conversion error when they exceed 2^63 - 1. Any other exception escapes and is a finding.
#include "fuzz_input.h"

#include "util/gm_error.h"
#include "util/string_helpers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    FuzzInput in(data, size);
    const QString text = in.Text();

    std::string digits;
    for (const QChar c : text) {
        if (c.unicode() >= '0' && c.unicode() <= '9')
            digits += char(c.unicode());
    }
    const std::size_t firstNonZero = digits.find_first_not_of('0');
    const std::string significant = firstNonZero == std::string::npos ? "" : digits.substr(firstNonZero);
    const std::string largest = "9223372036854775807";
    const bool fits =
        significant.size() < largest.size() || (significant.size() == largest.size() && significant <= largest);

    try {
        const int64_t value = DigitsToInt64(text);
        FUZZ_CHECK(fits, {text});
        uint64_t expected = 0;
        for (const char d : significant)
            expected = expected * 10 + uint64_t(d - '0');
        FUZZ_CHECK(value >= 0 && uint64_t(value) == expected, {text});
    } catch (const GmError &e) {
        FUZZ_CHECK(!fits, {text, e.message()});
        const QString message = QStringLiteral("'%1' is not a valid integer value").arg(QString::fromLatin1(digits));
        FUZZ_CHECK(e.message() == message, {text, e.message()});
    }
    return 0;
}
