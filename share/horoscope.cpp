/*
 * Builds a horoscope from the content tables and one answer number per question.
 * HoroscopeForChoices turns each choice into an answer number of the whole table, has
 * ComputeTextOrder work out the order of the texts from the chosen answers, and passes texts,
 * order and answers to MakeHoroscope, which fills the weeks. Choices that do not fit the
 * questionnaire end in a GmError before the texts are loaded.
 */
#include "share/horoscope.h"

#include "content/table_parsing.h"
#include "engine/text_order.h"
#include "util/checked.h"
#include "util/gm_error.h"

namespace {

// A caption's lines, without the blanks that pad them on the page's black title box.
QString CaptionLines(const QString &stored)
{
    QStringList lines;
    for (const QString &line : ShownText(stored).split(QLatin1Char('\n')))
        lines << line.trimmed();
    return lines.join(QLatin1Char('\n'));
}

QString OneLine(const QString &stored)
{
    // simplified() also trims the ends and reduces each run of blanks to one.
    return ShownText(stored).split(QLatin1Char('\n')).join(QLatin1Char(' ')).simplified();
}

} // namespace

QString ShownText(const QString &stored)
{
    QString shown = stored;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}

QString WeekHeading(int32_t week)
{
    return QString::number(week) + QStringLiteral(". Woche");
}

Horoscope MakeHoroscope(const std::vector<PieceArray> &texts, const std::vector<OrderArray> &order,
                        const QStringList &answers)
{
    Horoscope horoscope;
    for (const QString &answer : answers)
        horoscope.Answers << OneLine(answer);
    // The first category's texts set the number of weeks for all categories.
    const int32_t weeks = High(At(texts, 1));
    for (int32_t w = 1; w <= weeks; ++w) {
        HoroscopeWeek week;
        week.Number = w;
        // Categories count from 1 in texts and order but from 0 in Entries and the captions, hence
        // k - 1.
        for (int32_t k = 1; k <= CategoryCount; ++k) {
            HoroscopeEntry &entry = At(week.Entries, k - 1);
            entry.Caption = CaptionLines(At(CategoryCaptions(), k - 1));
            // The order holds indexes into the category's texts: if order[2][5] is 7, week 5 shows
            // text 7 of category 2.
            entry.Text = ShownText(At(At(texts, k), At(At(order, k), w)));
        }
        horoscope.Weeks.push_back(week);
    }
    return horoscope;
}

Horoscope HoroscopeForChoices(const ContentTables &tables, const std::vector<int32_t> &choices)
{
    // Answers of each question, as answer numbers across the whole table.
    std::vector<std::vector<const QuestionnaireItem *>> questions;
    // The question lists point into this vector, so it must stay unchanged while they are in use.
    const std::vector<QuestionnaireItem> items = ParseQuestionnaire(tables.Questions);
    int32_t answerCount = 0;
    for (const QuestionnaireItem &item : items) {
        if (item.IsQuestion)
            questions.emplace_back();
        else if (!questions.empty())
            questions.back().push_back(&item);
        if (!item.IsQuestion)
            answerCount = item.Number;
    }
    if (choices.size() != questions.size())
        throw GmError(QStringLiteral("--horoscope needs %1 answer numbers, one per question; got %2")
                          .arg(questions.size())
                          .arg(choices.size()));

    // One flag more than answerCount, so that the last answer's number is itself a valid index.
    std::vector<bool> chosen(std::size_t(answerCount) + 1, false);
    QStringList answers;
    for (std::size_t q = 0; q < questions.size(); ++q) {
        const int32_t choice = choices[q];
        const int32_t count = int32_t(questions[q].size());
        if (choice < 1 || choice > count)
            throw GmError(QStringLiteral("question %1 has the answers 1 to %2; %3 is none of them")
                              .arg(q + 1)
                              .arg(count)
                              .arg(choice));
        // A choice counts within its question, Number across the table: after a first question
        // with 3 answers, choice 2 of the second is answer 5.
        const QuestionnaireItem &answer = *questions[q][std::size_t(choice - 1)];
        chosen[std::size_t(answer.Number)] = true;
        answers << answer.Text;
    }

    const std::vector<PieceArray> texts = LoadCategoryTexts(tables.Pools);
    std::vector<OrderArray> order;
    ComputeTextOrder(chosen, High(At(texts, 1)), order);
    return MakeHoroscope(texts, order, answers);
}
