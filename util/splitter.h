#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// Piece array: element 0 holds no piece; pieces stand at 1..n.
using PieceArray = std::vector<QString>;

// A pattern of exactly one character whose code is one of these tests the character class
// instead of matching literally; the code plus InvertedClassOffset tests the opposite.
enum class CharClassCode : char16_t {
    Any = 0, // every character
    Digit = 1, // "0" to "9"
    DigitRun = 2, // a digit; the token spans the whole run of digits from there
    Never = 3,
    Lower = 4, // IsLowerLetter
    Special = 5, // IsSpecialChar
    Upper = 6, // IsUpperLetter
    Space = 7, // the blank only, not tab or line breaks
    Letter = 8, // IsLetter
};
inline constexpr char16_t InvertedClassOffset = 20;

enum class SeparatorRole { MatchesAreSeparators, NonMatchesAreSeparators };
enum class ScanDirection { Forward, Backward };
enum class CountFrom { Start, End };

struct SplitOptions
{
    Qt::CaseSensitivity caseSensitivity = Qt::CaseSensitive;
    SeparatorRole role = SeparatorRole::MatchesAreSeparators;
    ScanDirection direction = ScanDirection::Forward;
    CountFrom countFrom = CountFrom::Start;
    // 1..4 select separators by their count; anything else keeps all. The defaults are the
    // configuration of SplitText.
    int32_t selectionMode = 9;
    int32_t selectionCount = 4711;
};

// Token arrays, 1-based (element 0 carries no token).
struct TokenArrays
{
    std::vector<int32_t> TokenStarts{0};
    std::vector<int32_t> TokenLengths{0};
    std::vector<bool> TokenIsSeparator{false};
    int32_t SeparatorCount = 0; // separator tokens left after role and selection
};

TokenArrays Tokenize(const QString &text, const std::vector<QString> &patterns, const SplitOptions &options);
PieceArray SplitPieces(const QString &text, const std::vector<QString> &patterns, const SplitOptions &options,
                       bool keepEmpty);
PieceArray SplitText(const QString &text, const QString &separator, bool keepEmpty);
