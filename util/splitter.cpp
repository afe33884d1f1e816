/*
 * Cuts a text into separator and other tokens and joins the others into pieces. Scan walks the
 * text from either end and emits tokens that cover it without gaps or overlaps; SelectSeparators
 * then turns some separators back into plain text by their count. Tokenize runs both, restores
 * text order and fills the 1-based arrays from which SplitPieces builds its result. SplitText
 * takes a shortcut through Qt's split for a plain literal.
 */
#include "util/splitter.h"

#include "util/string_helpers.h"

#include <QList>

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace {

struct Pattern
{
    std::optional<CharClassCode> classCode; // none for a literal
    bool inverted = false;
    QString literal;
};

struct Token
{
    qsizetype start; // 0-based
    qsizetype length;
    bool separator;
};

// Folding character by character keeps the length, so a position in the folded text is the same in
// the original; QString::toLower may lengthen a text.
QString LowerPerChar(QString text)
{
    for (QChar &c : text)
        c = c.toLower();
    return text;
}

// ClassPattern casts every code from 0 up to this one unchecked, so the enumerators must stay
// contiguous with Letter last.
constexpr char16_t LastClassCode = char16_t(CharClassCode::Letter);

// Offset itself is no class code: only Any..Letter plus the offset invert.
std::optional<Pattern> ClassPattern(const QString &pattern)
{
    if (pattern.size() != 1)
        return std::nullopt;
    const char16_t code = pattern.front().unicode();
    // A one-character pattern U+0001 thus tests for a digit and U+0015 (21 = 20 + 1) for anything
    // but a digit, while U+0014 and a comma (44) stay literals.
    if (code <= LastClassCode)
        return Pattern{CharClassCode(code), false, {}};
    if (code > InvertedClassOffset && code <= InvertedClassOffset + LastClassCode)
        return Pattern{CharClassCode(code - InvertedClassOffset), true, {}};
    return std::nullopt;
}

std::vector<Pattern> ParsePatterns(const std::vector<QString> &patterns, bool caseInsensitive)
{
    std::vector<Pattern> parsed;
    parsed.reserve(patterns.size());
    for (const QString &p : patterns) {
        if (std::optional<Pattern> classPattern = ClassPattern(p))
            parsed.push_back(*classPattern);
        else
            parsed.push_back({std::nullopt, false, caseInsensitive ? LowerPerChar(p) : p});
    }
    return parsed;
}

bool IsAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The run of digits that starts at pos and extends in scanning direction.
qsizetype DigitRun(QStringView text, qsizetype pos, bool backward)
{
    qsizetype run = 0;
    if (backward) {
        while (pos - run >= 0 && IsAsciiDigit(text[pos - run]))
            ++run;
    } else {
        while (pos + run < text.size() && IsAsciiDigit(text[pos + run]))
            ++run;
    }
    return run;
}

// Needs pos inside the text. Only DigitRun touches length, and it only raises it, so a longer
// match found earlier stands.
bool ClassTest(CharClassCode code, QStringView text, qsizetype pos, bool backward, qsizetype &length)
{
    const QChar c = text[pos];
    switch (code) {
    case CharClassCode::Any:
        return true;
    case CharClassCode::Digit:
        return IsAsciiDigit(c);
    case CharClassCode::DigitRun:
        if (!IsAsciiDigit(c))
            return false;
        length = std::max(length, DigitRun(text, pos, backward));
        return true;
    case CharClassCode::Never:
        return false;
    case CharClassCode::Lower:
        return IsLowerLetter(c);
    case CharClassCode::Special:
        return IsSpecialChar(c);
    case CharClassCode::Upper:
        return IsUpperLetter(c);
    case CharClassCode::Space:
        return c == u' ';
    case CharClassCode::Letter:
        return IsLetter(c);
    }
    return false;
}

// Literals are compared on `compared` (lower-cased in case-insensitive mode); class
// tests always see the unchanged text.
Token MatchAt(QStringView text, QStringView compared, const std::vector<Pattern> &patterns, qsizetype pos,
              bool backward)
{
    bool matched = false;
    // Starting at 1 gives an unmatched character its own token, so Scan always advances. Matches
    // only lengthen it: at "ab" the literal "ab" wins over "a" in either order.
    qsizetype length = 1;
    for (const Pattern &p : patterns) {
        if (!p.classCode) {
            const qsizetype m = p.literal.size();
            // Scanning backward, a literal has to end at pos: two characters found at pos 5 start
            // at 4.
            const qsizetype first = backward ? pos - m + 1 : pos;
            if (first >= 0 && first + m <= compared.size() && compared.sliced(first, m) == p.literal) {
                matched = true;
                length = std::max(length, m);
            }
        } else if (!p.inverted) {
            // The test stands left of || so that it runs even after an earlier match; otherwise a
            // digit run would not set its length.
            matched = ClassTest(*p.classCode, text, pos, backward, length) || matched;
        } else {
            // Inverted codes keep the test's side effect: a digit run still sets the length.
            matched = ClassTest(*p.classCode, text, pos, backward, length) || matched;
            // This negates the earlier patterns' result too, so order counts: at "a", the literal
            // "a" followed by inverted Digit gives no match, the reverse order gives one.
            matched = !matched;
        }
    }
    return {backward ? pos - length + 1 : pos, length, matched};
}

std::vector<Token> Scan(const QString &text, const std::vector<QString> &patterns, const SplitOptions &options)
{
    const bool caseInsensitive = options.caseSensitivity == Qt::CaseInsensitive;
    const bool backward = options.direction == ScanDirection::Backward;
    const bool swapped = options.role == SeparatorRole::NonMatchesAreSeparators;
    const std::vector<Pattern> parsed = ParsePatterns(patterns, caseInsensitive);
    // `compared` is only a view, so this string has to live as long as the loop below.
    const QString lowered = caseInsensitive ? LowerPerChar(text) : QString();
    const QStringView compared = caseInsensitive ? QStringView(lowered) : QStringView(text);

    std::vector<Token> tokens;
    qsizetype pos = backward ? text.size() - 1 : 0;
    while (pos >= 0 && pos < text.size()) {
        Token t = MatchAt(text, compared, parsed, pos, backward);
        t.separator = t.separator != swapped;
        pos += backward ? -t.length : t.length;
        tokens.push_back(t);
    }
    return tokens;
}

// Tokens are in scanning order here; counting from the end walks them backwards.
void SelectSeparators(std::vector<Token> &tokens, const SplitOptions &options)
{
    // Widened first, because the absolute value of the smallest int32_t does not fit into 32 bits.
    const int64_t n = std::llabs(int64_t{options.selectionCount});
    const int mode = options.selectionMode;
    if (mode < 1 || mode > 4)
        return;
    const bool fromEnd = options.countFrom == CountFrom::End;
    int64_t k = 0;
    for (std::size_t step = 0; step < tokens.size(); ++step) {
        Token &t = tokens[fromEnd ? tokens.size() - 1 - step : step];
        if (!t.separator) {
            if (mode == 3)
                k = 0;
            continue;
        }
        // k counts separators as the scan left them, before this loop clears any. Of four with n =
        // 2, mode 1 keeps the 2nd, mode 2 drops only that one and mode 4 keeps the first two; mode
        // 3 restarts after each non-separator, so it keeps the 2nd of each adjacent run.
        ++k;
        switch (mode) {
        case 1:
        case 3:
            t.separator = k == n;
            break;
        case 2:
            t.separator = k != n;
            break;
        case 4:
            t.separator = k <= n;
            break;
        }
    }
}

} // namespace

TokenArrays Tokenize(const QString &text, const std::vector<QString> &patterns, const SplitOptions &options)
{
    std::vector<Token> tokens = Scan(text, patterns, options);
    SelectSeparators(tokens, options);
    // Reversed only now, because the selection counts in scanning order.
    if (options.direction == ScanDirection::Backward)
        std::reverse(tokens.begin(), tokens.end());

    TokenArrays result;
    for (const Token &t : tokens) {
        result.TokenStarts.push_back(static_cast<int32_t>(t.start + 1));
        result.TokenLengths.push_back(static_cast<int32_t>(t.length));
        result.TokenIsSeparator.push_back(t.separator);
        if (t.separator)
            ++result.SeparatorCount;
    }
    return result;
}

// With keepEmpty, ",a,,b" split at commas gives "", "a", "", "b"; without it, "a" and "b".
PieceArray SplitPieces(const QString &text, const std::vector<QString> &patterns, const SplitOptions &options,
                       bool keepEmpty)
{
    const TokenArrays tokens = Tokenize(text, patterns, options);
    const std::size_t count = tokens.TokenStarts.size() - 1;
    PieceArray pieces(1);
    if (count == 0) {
        if (keepEmpty)
            pieces.emplace_back();
        return pieces;
    }
    if (keepEmpty && tokens.TokenIsSeparator[1])
        pieces.emplace_back();
    bool previousWasSeparator = false;
    for (std::size_t k = 1; k <= count; ++k) {
        const bool separator = tokens.TokenIsSeparator[k];
        if (!separator) {
            // A piece opens at the first token or after a separator and later tokens extend it, so
            // text is never appended to element 0.
            if (k == 1 || previousWasSeparator)
                pieces.emplace_back();
            pieces.back() += QStringView(text).sliced(tokens.TokenStarts[k] - 1, tokens.TokenLengths[k]);
        } else if (keepEmpty && previousWasSeparator) {
            pieces.emplace_back();
        }
        previousWasSeparator = separator;
    }
    if (keepEmpty && tokens.TokenIsSeparator[count])
        pieces.emplace_back();
    return pieces;
}

PieceArray SplitText(const QString &text, const QString &separator, bool keepEmpty)
{
    // With one literal separator and the default options the scan's pieces are the
    // segments between its leftmost matches that do not overlap, which a plain search finds
    // without a token per character. The tables are split so at every start.
    if (!separator.isEmpty() && !ClassPattern(separator)) {
        PieceArray pieces(1);
        const Qt::SplitBehavior empties = keepEmpty ? Qt::KeepEmptyParts : Qt::SkipEmptyParts;
        // The parts are views into `text`; toString gives each piece its own copy.
        for (const QStringView piece : QStringView(text).split(separator, empties))
            pieces.push_back(piece.toString());
        return pieces;
    }
    // Class codes need the scan, since Qt's split would search for the code itself.
    return SplitPieces(text, {separator}, SplitOptions{}, keepEmpty);
}
