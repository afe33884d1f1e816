#include "app/window_shortcuts.h"

#include "app/main_window.h"
#include "platform/error_guard.h"
#include "tabstrip/tab_strip.h"
#include "util/checked.h"
#include "widgets/panel.h"
#include "widgets/spoken_notice.h"

#include <QPushButton>
#include <QShortcut>

#include <functional>

namespace {

// Tab 4 ends the program; stepping through the pages never lands on it.
constexpr int32_t PageTabCount = 3;

void StepPage(Taa &aa, int32_t step)
{
    TQVReg &strip = *aa.MainTabStrip;
    // While the console runs the strip takes no clicks; it takes no keys either.
    if (!strip.isEnabled())
        return;
    if (const int32_t tab = NeighbourPageTab(strip, step))
        strip.SelectTab(tab);
}

void Quit(Taa &aa)
{
    aa.MainTabStrip->SelectTab(ExitTab);
    // The exit tab can't be locked in this program; should it ever be, the key still quits.
    if (aa.isVisible())
        aa.close();
}

void Compute(Taa &aa)
{
    // The button is made with the questionnaire, and shows with it.
    if (!aa.BuBerechnen || !aa.BuBerechnen->isVisible())
        return;
    if (aa.BuBerechnen->isEnabled())
        aa.BuBerechnen->click();
    // A greyed button tells only the eye why nothing happens; while the console runs, it
    // speaks for itself.
    else if (aa.PaPerson->isEnabled())
        aa.Notice->Say(QStringLiteral("Bitte beantworte zuerst alle fünf Fragen."));
}

void AddShortcut(Taa &aa, const QList<QKeySequence> &keys, std::function<void(Taa &)> command)
{
    auto *shortcut = new QShortcut(&aa);
    shortcut->setKeys(keys);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, &aa,
                     [&aa, command = std::move(command)] { Guarded([&] { command(aa); }); });
}

} // namespace

QList<QKeySequence> NextPageKeys()
{
    return {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)};
}

QList<QKeySequence> PreviousPageKeys()
{
    return {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
            QKeySequence(Qt::CTRL | Qt::Key_PageUp)};
}

QList<QKeySequence> QuitKeys()
{
    return {QKeySequence(Qt::CTRL | Qt::Key_Q)};
}

QList<QKeySequence> ComputeKeys()
{
    return {QKeySequence(Qt::CTRL | Qt::Key_Return)};
}

int32_t NeighbourPageTab(const TQVReg &strip, int32_t step)
{
    const int32_t from = strip.Selected;
    // From outside the pages (nothing or tab 4 selected) the walk starts beside tab 1 or 3.
    const int32_t start = from >= 1 && from <= PageTabCount ? from : (step > 0 ? 0 : PageTabCount + 1);
    for (int32_t i = 1; i <= PageTabCount; ++i) {
        const int32_t tab = ((start - 1 + step * i) % PageTabCount + PageTabCount) % PageTabCount + 1;
        if (tab != from && At(strip.Tabs, tab).Enabled)
            return tab;
    }
    return 0;
}

void InstallWindowShortcuts(Taa &aa)
{
    AddShortcut(aa, NextPageKeys(), [](Taa &w) { StepPage(w, +1); });
    AddShortcut(aa, PreviousPageKeys(), [](Taa &w) { StepPage(w, -1); });
    AddShortcut(aa, QuitKeys(), Quit);
    AddShortcut(aa, ComputeKeys(), Compute);
}
