#include "app/main_window.h"

#include "platform/glyph_button.h"
#include "platform/panel.h"
#include "platform/text_measure.h"
#include "util/checked.h"
#include "util/string_helpers.h"

#include <QLabel>
#include <QTimer>

void Taa::BuBerechnenClick()
{
    // The console starts with the next tick; the results are ready before it.
    TimerDos->start();
    ComputeTextOrder();
    WeekNumber = 0;
    BuPlusLClick(BuPlusL);
}

void Taa::BuPlusLClick(QObject *sender)
{
    const bool forward = sender == BuPlusL || sender == BuPlusR;
    WeekNumber = forward ? CheckedAdd(WeekNumber, int32_t{1}) : CheckedSub(WeekNumber, int32_t{1});
    for (int32_t k = 1; k <= 6; ++k) {
        const int32_t text = At(At(CategoryOrder, k), WeekNumber);
        At(CategoryTextLabels, k)->setText(DisplayText(At(At(CategoryTexts, k), text)));
    }
    const bool back = WeekNumber > 1;
    BuMinusL->setEnabled(back);
    BuMinusR->setEnabled(back);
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
            BuPlusLClick(BuMinusL);
        break;
    case Qt::Key_Up:
    case Qt::Key_Right:
        if (BuPlusL->isEnabled())
            BuPlusLClick(BuPlusL);
        break;
    default:
        break;
    }
}
