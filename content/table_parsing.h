#pragma once

#include "engine/category_count.h"
#include "util/splitter.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <exception>
#include <vector>

// Broken built-in content: the message names the table by its search mark. The start-up
// shows it once and ends the program.
class BrokenContent : public std::exception
{
public:
    explicit BrokenContent(QString message);

    const QString &message() const noexcept { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// One entry of the questionnaire table.
struct QuestionnaireItem
{
    bool IsQuestion = false;
    int32_t Number = 0; // question q or answer a, counted from 1 across the table
    QString Text; // a question without its "*", an answer as stored (line breaks included)
    PieceArray Lines; // Text cut at "\r\n", empty lines dropped
};

// All entries in table order (a 0-based list). Not validated.
std::vector<QuestionnaireItem> ParseQuestionnaire(const QString &table);

// The three durations of a planet entry in 100 ms ticks: the stored seconds times 10.
struct PlanetValues
{
    QString Name;
    int32_t RequestDelay = 0;
    int32_t AnswerDelay = 0;
    int32_t ReceiveDuration = 0;
};

// One planet entry, `position` counted from 1. Throws BrokenContent for a field count
// other than 4 and for a number that does not fit.
PlanetValues ParsePlanetEntry(const QString &entry, int32_t position);

// Every planet entry in table order, 1-based (element 0 empty); stops at the first bad entry.
std::vector<PlanetValues> ParsePlanetTable(const QString &table);

// The six pools cut into their texts: 7 lists, element 0 unused, list k 1-based.
// Throws BrokenContent unless all six hold the same number of texts.
std::vector<PieceArray> LoadCategoryTexts(const std::array<QString, CategoryCount> &pools);
