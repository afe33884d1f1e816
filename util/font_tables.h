#pragma once

#include <QByteArray>

#include <optional>

// Byte work on a TrueType/OpenType font file (an sfnt) held in memory; no font engine involved.

// A copy of a bold face that declares itself semibold: the bold bits of head.macStyle and
// OS/2.fsSelection cleared, OS/2.usWeightClass set to 600, and the checksums of the two
// tables and the file's checkSumAdjustment recomputed. The copy has the size of the file and
// differs from it in those fields only. nullopt when the table directory or a table reaches
// past the end of the file, or when head or OS/2 is missing or too short to hold the fields.
std::optional<QByteArray> SemiboldCopy(QByteArray font);
