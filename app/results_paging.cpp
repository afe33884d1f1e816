/*
 * Computes the results and pages through them by week. Computing, button clicks and arrow keys all
 * lead to StepWeek, which fills the six texts and then sets the paging buttons; their enabled
 * state is what keeps the week in range.
 */
#include "app/main_window.h"

#include "platform/text_measure.h"
#include "util/checked.h"
#include "util/string_helpers.h"
#include "widgets/glyph_button.h"
#include "widgets/panel.h"

#include <QLabel>
#include <QTimer>

void Taa::BuBerechnenClick()
{
    // The console starts with the next tick; the results are ready before it.
    TimerDos->start();
    // The order must be new before StepWeek reads it; stepping forward from 0 then lands on week
    // 1.
    UpdateCategoryOrder();
    WeekNumber = 0;
    StepWeek(WeekStep::Forward);
}

void Taa::BuPlusLClick(QObject *sender)
{
    StepWeek(sender == BuPlusL || sender == BuPlusR ? WeekStep::Forward : WeekStep::Back);
}

void Taa::StepWeek(WeekStep step)
{
    const bool forward = step == WeekStep::Forward;
    WeekNumber = forward ? CheckedAdd(WeekNumber, int32_t{1}) : CheckedSub(WeekNumber, int32_t{1});
    for (int32_t k = 1; k <= 6; ++k) {
        // Two lookups: if CategoryOrder[k] holds 7 at week 3, the label shows text 7 of pool k.
        const int32_t text = At(At(CategoryOrder, k), WeekNumber);
        At(CategoryTextLabels, k)->setText(DisplayText(At(At(CategoryTexts, k), text)));
    }
    const bool back = WeekNumber > 1;
    BuMinusL->setEnabled(back);
    BuMinusR->setEnabled(back);
    // Pool 1 can stand for the others, as BuildPages refuses pools of unequal counts.
    const bool ahead = WeekNumber < High(At(CategoryTexts, 1));
    BuPlusL->setEnabled(ahead);
    BuPlusR->setEnabled(ahead);
    LaSeiteNr->setText(Int64ToText(WeekNumber) + QStringLiteral(". Woche"));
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
        break;
    case Qt::Key_Up:
    case Qt::Key_Right:
        if (BuPlusL->isEnabled())
            StepWeek(WeekStep::Forward);
        break;
    default:
        break;
    }
}
