#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// Element 0 holds N; elements 1..N are the 1-based input positions in ascending key order.
using OrderArray = std::vector<int32_t>;

enum SortKind : int {
    SortStrings = 11,
    SortStringRefs = 12,
    SortStringList = 13,
    SortIntegers = 15,
    SortInt64s = 16,
    SortBytes = 19,
    SortJoinedStrings = 21,
    SortJoinedStringRefs = 22,
};

// Inputs of SortToOrder; a kind reads only the members it names. Arrays are 1-based
// (element 0 is never read); StringList lines are counted from 0.
struct SortInput
{
    QString Prefix, Infix, Suffix;
    const std::vector<QString> *Strings = nullptr;
    const std::vector<QString> *SecondStrings = nullptr;
    const std::vector<const QString *> *StringRefs = nullptr;
    const std::vector<const QString *> *SecondStringRefs = nullptr;
    const QStringList *StringList = nullptr;
    const std::vector<int32_t> *Integers = nullptr;
    const std::vector<int64_t> *Int64s = nullptr;
    const std::vector<uint8_t> *Bytes = nullptr;
};

// Blocked binary insertion; equal keys are placed by the searches' own tie rule.
// Throws GmError for an undefined kind, on a 32-bit overflow of kind 15 and (range error)
// when the second array of kind 21/22 is shorter than the first. StringRefs entries must
// not be null.
OrderArray SortToOrder(int sortKind, const SortInput &input);
OrderArray SortStringsToOrder(const std::vector<QString> &strings);
OrderArray SortIntegersToOrder(const std::vector<int32_t> &values);

// Room of one block of the insertion for n elements: max(100, trunc(1.33 * sqrt(n)) + 1).
int32_t BlockCapacity(int32_t n);
