/*
 * Steps the results page from week to week and tells a screen reader what changed. The week
 * buttons, the arrow keys and the compute button's handler all meet in StepWeek, which moves
 * State.WeekNumber, fills the six texts and enables the buttons only where a further step exists.
 * HandleArrowKey takes that enabled state as its range check, since StepWeek makes none itself.
 */
#include "app/main_window.h"

#include "app/results_sharing.h"
#include "content/content_tables.h"
#include "share/horoscope.h"
#include "util/checked.h"
#include "util/string_helpers.h"
#include "widgets/glyph_button.h"
#include "widgets/panel.h"
#include "widgets/spoken_notice.h"

#include <QLabel>
#include <QTimer>

void Taa::BuPlusLClick(QObject *sender)
{
    StepWeek(sender == BuPlusL || sender == BuPlusR ? WeekStep::Forward : WeekStep::Back);
}

void Taa::StepWeek(WeekStep step)
{
    const bool forward = step == WeekStep::Forward;
    int32_t &week = State.WeekNumber;
    week = forward ? CheckedAdd(week, int32_t{1}) : CheckedSub(week, int32_t{1});
    // Copied before the loop because ShownWeekText finds its texts through ShownOrder, not through
    // CategoryOrder.
    State.ShownOrder = State.CategoryOrder;
    State.ShownAnswers = State.ChosenAnswers;
    for (int32_t k = 1; k <= CategoryCount; ++k)
        At(CategoryTextLabels, k)->setText(ShownWeekText(k));
    const bool back = week > 1;
    BuMinusL->setEnabled(back);
    BuMinusR->setEnabled(back);
    // Category 1 stands for all six, as the pools have equal counts: with 12 texts each, week 12
    // disables both plus buttons.
    const bool ahead = week < High(At(State.CategoryTexts, 1));
    BuPlusL->setEnabled(ahead);
    BuPlusR->setEnabled(ahead);
    LaSeiteNr->setText(WeekHeading(week));
    if (Sharing)
        Sharing->WeekFilled();
    // A step moves no focus: the reader is told what the page now shows.
    if (PaTexte->isVisible())
        Notice->Say(WeekAnnouncement());
}

QString Taa::WeekAnnouncement() const
{
    if (State.WeekNumber < 1)
        return {};
    QString said = WeekHeading(State.WeekNumber);
    for (int32_t k = 1; k <= CategoryCount; ++k) {
        if (At(CategoryTextLabels, k)->hasFocus())
            said += QStringLiteral(". ") + At(CategoryCaptions(), k - 1).simplified() + QStringLiteral(": ")
                + ShownWeekText(k).simplified();
    }
    return said;
}

QString Taa::ShownWeekText(int32_t category) const
{
    // The order turns the week into a text number: if ShownOrder[2][3] is 7, category 2 shows its
    // text 7 in week 3.
    const int32_t text = At(At(State.ShownOrder, category), State.WeekNumber);
    return ShownText(At(At(State.CategoryTexts, category), text));
}

void Taa::HandleArrowKey(int key)
{
    // The weeks must not move while the results page is closed.
    if (PaTexte->isHidden())
        return;
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Down:
        if (BuMinusL->isEnabled())
            StepWeek(WeekStep::Back);
        else
            SayWeekEnd(WeekStep::Back);
        break;
    case Qt::Key_Up:
    case Qt::Key_Right:
        if (BuPlusL->isEnabled())
            StepWeek(WeekStep::Forward);
        else
            SayWeekEnd(WeekStep::Forward);
        break;
    default:
        break;
    }
}

void Taa::SayWeekEnd(WeekStep step)
{
    // A key that goes no further says why, or a reader could not tell it from a lost key.
    if (State.WeekNumber < 1)
        return;
    const QString week = Int64ToText(State.WeekNumber);
    Notice->Say(step == WeekStep::Forward ? QStringLiteral("Die %1. Woche ist die letzte.").arg(week)
                                          : QStringLiteral("Die %1. Woche ist die erste.").arg(week));
}
