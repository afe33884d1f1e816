#pragma once

#include <QString>

// Negative, 0 or positive, by the program's own German, case-insensitive collation
// (GermanCollate: a fixed table compiled in, never the user's locale or the platform's
// collation, so the same answers give the same horoscope on every system), after rewriting
// both strings for the pair: when either holds an umlaut, that umlaut sorts right after its
// base vowel; when either holds a sharp s, it sorts right after "s" ("ss" before "ß"); when
// either holds a hyphen, it sorts like a plus sign but before it. A pair without any of these characters compares
// exactly as the collation does. Since the rewriting depends on the pair, no consistent order across pairs is promised:
// "ª" equals "a" and "ª!ä" sorts after "ª", yet before "a".
int GermanCompare(const QString &a, const QString &b);
