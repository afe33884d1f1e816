#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// Piece array: element 0 holds no piece; pieces stand at 1..n.
using PieceArray = std::vector<QString>;

enum class SeparatorRole { MatchesAreSeparators, NonMatchesAreSeparators };
enum class ScanDirection { Forward, Backward };
enum class CountFrom { Start, End };

struct SplitOptions
{
    Qt::CaseSensitivity caseSensitivity = Qt::CaseSensitive;
    SeparatorRole role = SeparatorRole::MatchesAreSeparators;
    ScanDirection direction = ScanDirection::Forward;
    CountFrom countFrom = CountFrom::Start;
    int32_t selectionMode = 9;    // 1..4 select separators; anything else keeps all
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
