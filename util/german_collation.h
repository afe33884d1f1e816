#pragma once

#include <QStringView>

// Negative, 0 or positive: the program's own German collation, case ignored. It is a fixed,
// compiled-in table of the Windows-1252 repertoire (util/german_collation.cpp), never the
// user's locale or the platform's collation, so every platform and every system sorts alike.
// Each character weighs as a short sequence of elements with two weights: letters, digits,
// punctuation and symbols differ at the first level (punctuation is not ignored, digits
// compare one by one), accents at the second, which decides only between texts equal at the
// first; case never counts. "ß" weighs as "ss", "æ" as "ae" and "œ" as "oe", each just after
// the spelled-out form; control characters and the soft hyphen weigh nothing. A character
// outside the table weighs as its canonical decomposition where the table knows its parts,
// else after every letter of the table, by its code.
int GermanCollate(QStringView a, QStringView b);
