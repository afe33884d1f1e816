#include "app/main_window.h"

#include "app/results_sharing.h"
#include "content/content_tables.h"
#include "platform/text_measure.h"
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
    for (int32_t k = 1; k <= CategoryCount; ++k) {
        const int32_t text = At(At(State.CategoryOrder, k), week);
        At(CategoryTextLabels, k)->setText(DisplayText(At(At(State.CategoryTexts, k), text)));
    }
    const bool back = week > 1;
    BuMinusL->setEnabled(back);
    BuMinusR->setEnabled(back);
    const bool ahead = week < High(At(State.CategoryTexts, 1));
    BuPlusL->setEnabled(ahead);
    BuPlusR->setEnabled(ahead);
    LaSeiteNr->setText(Int64ToText(week) + QStringLiteral(". Woche"));
    // Copies and printouts must carry what the page shows, even after the order changes.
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
    QString said = LaSeiteNr->text();
    for (int32_t k = 1; k <= CategoryCount; ++k) {
        const QLabel *text = At(CategoryTextLabels, k);
        if (text->hasFocus())
            said += QStringLiteral(". ") + At(CategoryCaptions(), k - 1).simplified() + QStringLiteral(": ")
                + text->text().simplified();
    }
    return said;
}

void Taa::HandleArrowKey(int key)
{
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
