// LeftChars, MidChars and Int64ToText at any position and count, the extremes included:
// results are the expected substrings, and Int64ToText reads back through DigitsToInt64.
#include "fuzz_input.h"

#include "util/gm_error.h"
#include "util/string_helpers.h"

#include <algorithm>
#include <limits>
#include <string>

namespace {

// Half the inputs take one of the extreme values instead of the raw one.
int32_t Position(FuzzInput &in)
{
    static constexpr int32_t Extremes[] = {
        std::numeric_limits<int32_t>::min(),     std::numeric_limits<int32_t>::min() + 1, -2, -1, 0, 1, 2,
        std::numeric_limits<int32_t>::max() - 1, std::numeric_limits<int32_t>::max()};
    // Both reads happen whatever the choice, so a position takes five bytes and later values keep
    // their place in the input.
    const uint8_t choice = in.Byte();
    const int32_t raw = in.Int32();
    // The bits above the lowest pick the extreme: choice 9 gives 9 >> 1 = 4, which is the value 0.
    return choice & 1 ? Extremes[(choice >> 1) % std::size(Extremes)] : raw;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    FuzzInput in(data, size);
    const int32_t count = Position(in);
    const int32_t from = Position(in);
    const int32_t midCount = Position(in);
    const uint8_t valueChoice = in.Byte();
    int64_t value = in.Int64();
    // An odd choice moves the value to within 63 of one end of the range: 7 gives the smallest
    // value plus 1.
    if (valueChoice & 1)
        value = valueChoice & 2 ? std::numeric_limits<int64_t>::min() + (valueChoice >> 2)
                                : std::numeric_limits<int64_t>::max() - (valueChoice >> 2);
    const QString text = in.Text();
    const int64_t length = text.size();
    const QString where = QStringLiteral("count %1 from %2 midCount %3").arg(count).arg(from).arg(midCount);

    const QString left = LeftChars(text, count);
    const int64_t leftLength = std::clamp<int64_t>(count, 0, length);
    FUZZ_CHECK(left.size() == leftLength, {text, where});
    FUZZ_CHECK(left == QStringView(text).first(leftLength), {text, where});

    const QString mid = MidChars(text, from, midCount);
    // A start before the text counts as 1 without shortening the count: from -2 with midCount 3
    // gives the first three characters.
    const int64_t start = std::max<int64_t>(from, 1);
    const int64_t available = std::max<int64_t>(length - start + 1, 0);
    // A negative count means the whole rest.
    const int64_t midLength = midCount < 0 ? available : std::min<int64_t>(midCount, available);
    FUZZ_CHECK(mid.size() == midLength, {text, where});
    // With a start far behind the text, sliced would get a position outside it, so it is called
    // only when something is expected.
    if (midLength > 0)
        FUZZ_CHECK(mid == QStringView(text).sliced(start - 1, midLength), {text, where});

    const QString number = Int64ToText(value);
    FUZZ_CHECK(number == QString::fromStdString(std::to_string(value)), {number});
    try {
        // The sign is lost on the way back: -42 returns 42. The smallest value has no positive
        // counterpart, so it must throw, and testing for it first keeps the negation below from
        // overflowing.
        const int64_t back = DigitsToInt64(number);
        FUZZ_CHECK(value != std::numeric_limits<int64_t>::min(), {number});
        FUZZ_CHECK(back == (value < 0 ? -value : value), {number});
    } catch (const GmError &) {
        // Only the smallest value's digits exceed the largest one.
        FUZZ_CHECK(value == std::numeric_limits<int64_t>::min(), {number});
    }
    return 0;
}
