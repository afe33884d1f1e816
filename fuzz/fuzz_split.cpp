// The tokenizer and the splitter with every option: tokens cover the text without gaps, the
// separator count agrees, and the pieces are exactly the text between separator tokens
// (empty ones dropped unless kept). SplitText with a literal separator and KeepEmpty gives
// the text back when its pieces are joined with the separator, and the pieces of the scan.
#include "fuzz_input.h"

#include "util/splitter.h"

#include <QStringList>

#include <limits>

namespace {

int32_t SelectionCount(uint8_t b)
{
    switch (b % 8) {
    case 0:
        return std::numeric_limits<int32_t>::min();
    case 1:
        return std::numeric_limits<int32_t>::max();
    case 2:
        return 4711;
    default:
        return int8_t(b) / 4; // small, zero and negative counts
    }
}

// A field of the single byte 0x1F stands for class code 0 (NUL separates the fields).
QString Pattern(const QString &field)
{
    return field == QStringLiteral("\x1f") ? QString(QChar(u'\0')) : field;
}

QString Join(const PieceArray &pieces, const QString &separator)
{
    QString out;
    for (std::size_t k = 1; k < pieces.size(); ++k)
        out += (k > 1 ? separator : QString()) + pieces[k];
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    FuzzInput in(data, size);
    const uint8_t flags = in.Byte();
    SplitOptions options;
    options.caseSensitivity = flags & 1 ? Qt::CaseInsensitive : Qt::CaseSensitive;
    options.role = flags & 2 ? SeparatorRole::NonMatchesAreSeparators : SeparatorRole::MatchesAreSeparators;
    options.direction = flags & 4 ? ScanDirection::Backward : ScanDirection::Forward;
    options.countFrom = flags & 8 ? CountFrom::End : CountFrom::Start;
    const bool keepEmpty = flags & 16;
    options.selectionMode = int8_t(in.Byte()) % 12; // 1..4 select, the rest keep all
    options.selectionCount = SelectionCount(in.Byte());

    std::vector<QString> fields = in.Fields(6);
    const QString text = fields.empty() ? QString() : fields.front();
    std::vector<QString> patterns;
    for (std::size_t k = 1; k < fields.size(); ++k)
        patterns.push_back(Pattern(fields[k]));
    const std::vector<QString> context = fields;

    const TokenArrays tokens = Tokenize(text, patterns, options);
    const std::size_t t = tokens.TokenStarts.size() - 1;
    FUZZ_CHECK(tokens.TokenLengths.size() == t + 1 && tokens.TokenIsSeparator.size() == t + 1, context);
    int64_t next = 1;
    int32_t separators = 0;
    std::vector<QString> between{QString()};
    for (std::size_t k = 1; k <= t; ++k) {
        const int64_t start = tokens.TokenStarts[k];
        const int64_t length = tokens.TokenLengths[k];
        FUZZ_CHECK(start == next && length >= 1 && start + length - 1 <= text.size(), context);
        next = start + length;
        if (tokens.TokenIsSeparator[k]) {
            ++separators;
            between.emplace_back();
        } else {
            between.back() += QStringView(text).sliced(start - 1, length);
        }
    }
    FUZZ_CHECK(next == text.size() + 1, context);
    FUZZ_CHECK(tokens.SeparatorCount == separators, context);

    const PieceArray pieces = SplitPieces(text, patterns, options, keepEmpty);
    FUZZ_CHECK(!pieces.empty() && pieces[0].isEmpty(), context);
    std::vector<QString> expected{QString()};
    for (const QString &b : between) {
        if (keepEmpty || !b.isEmpty())
            expected.push_back(b);
    }
    FUZZ_CHECK(pieces == expected, context);

    // SplitText: one literal separator (not a one-character class code), all options fixed.
    const QString separator = patterns.empty() ? QStringLiteral("_") : patterns.front();
    const PieceArray split = SplitText(text, separator, keepEmpty);
    // Its direct search for a literal gives what the scan gives.
    FUZZ_CHECK(split == SplitPieces(text, {separator}, SplitOptions{}, keepEmpty), context);
    const bool classCode = separator.size() == 1
        && (separator.front().unicode() <= 8
            || (separator.front().unicode() >= 21 && separator.front().unicode() <= 28));
    if (!separator.isEmpty() && !classCode) {
        if (keepEmpty)
            FUZZ_CHECK(Join(split, separator) == text, context);
        for (std::size_t k = 1; k < split.size(); ++k)
            FUZZ_CHECK(keepEmpty || !split[k].isEmpty(), context);
        QString joined;
        for (std::size_t k = 1; k < split.size(); ++k)
            joined += split[k];
        // Leftmost, non-overlapping removal is what QString::split does as well.
        FUZZ_CHECK(joined == text.split(separator).join(QString()), context);
    }
    return 0;
}
