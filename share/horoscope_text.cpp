/*
 * Renders a horoscope as plain text or HTML by joining strings, without changing the data. The
 * plain text is built in layers: HoroscopePlainText puts the weeks after the header, and each
 * piece ends with a line break so that the next can simply follow.
 */
#include "share/horoscope_text.h"

#include <QStringList>

namespace {

QString HtmlLines(const QString &text)
{
    // Escaping has to come first, or the inserted tags would be escaped too and show up as text.
    return text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

} // namespace

QString CaptionOneLine(const HoroscopeEntry &entry)
{
    return QString(entry.Caption).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

QString WeekPlainText(const HoroscopeWeek &week)
{
    QString text = WeekHeading(week.Number) + QLatin1Char('\n');
    for (const HoroscopeEntry &entry : week.Entries)
        text += QLatin1Char('\n') + CaptionOneLine(entry) + QLatin1Char('\n') + entry.Text + QLatin1Char('\n');
    return text;
}

QString WeekHtml(const HoroscopeWeek &week)
{
    QString html = QStringLiteral("<h2>") + WeekHeading(week.Number).toHtmlEscaped() + QStringLiteral("</h2>\n");
    for (const HoroscopeEntry &entry : week.Entries)
        html += QStringLiteral("<h3>") + CaptionOneLine(entry).toHtmlEscaped() + QStringLiteral("</h3>\n<p>")
            + HtmlLines(entry.Text) + QStringLiteral("</p>\n");
    return html;
}

QString AnswersPlainText(const Horoscope &horoscope)
{
    QString text = QStringLiteral("Gruselomat\n");
    if (!horoscope.Answers.isEmpty()) {
        text += QStringLiteral("Deine Antworten:\n");
        for (const QString &answer : horoscope.Answers)
            text += QStringLiteral("- ") + answer + QLatin1Char('\n');
    }
    return text;
}

QString HoroscopePlainText(const Horoscope &horoscope)
{
    QString text = AnswersPlainText(horoscope);
    // The previous piece already ended its line, so one more break makes the blank line between
    // weeks.
    for (const HoroscopeWeek &week : horoscope.Weeks)
        text += QLatin1Char('\n') + WeekPlainText(week);
    return text;
}
