#pragma once

#include <QString>

// Negative, 0 or positive. Umlauts sort right after their base vowel, the sharp s right
// after "s" ("ss" before "ß"), the hyphen like a plus sign but before it; everything
// else by a fixed German, case-insensitive collation (never the user's locale). Every
// string is prepared alone, so the result is a consistent order across all pairs.
int GermanCompare(const QString &a, const QString &b);
