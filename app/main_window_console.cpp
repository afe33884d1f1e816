#include "app/main_window.h"

#include "anim/planet_console.h"
#include "app/window_placement.h"
#include "platform/widget_colours.h"
#include "tabstrip/tab_strip.h"
#include "util/checked.h"
#include "widgets/image_view.h"
#include "widgets/panel.h"
#include "widgets/spoken_notice.h"

#include <QLabel>
#include <QTimer>

namespace {

// The labels size themselves to their caption.
void ShowCaption(QLabel *label, const QString &text)
{
    if (label->text() == text)
        return;
    label->setText(text);
    label->adjustSize();
}

// The lines as `planets` has them now; `before` is the table as the last tick left it.
void ShowPlanetLines(const PlanetList &before, const PlanetList &planets, const PlanetRowList &rows,
                     ConsoleSpeech &voice)
{
    for (int32_t i = 1; i <= High(planets); ++i) {
        const PlanetLine &shown = At(planets, i).Shown;
        const PlanetRow &row = At(rows, i);
        voice.Note(At(before, i).Shown, shown);
        ShowCaption(row.NameLabel, shown.Name);
        ShowCaption(row.StatusLabel, shown.StatusText);
        if (TextColour(row.StatusLabel) != shown.StatusColour)
            SetTextColour(row.StatusLabel, shown.StatusColour);
    }
}

// A run starts when its first tick finds the console hidden: after a page switch, or on
// the first computation.
void BeginRun(Taa &aa)
{
    ResetPlanets(aa.State.PlanetTable);
    aa.LaDosOutro->hide();
    aa.PaDos->show();
    aa.ImDosPfeil1->hide();
    aa.ImDosPfeil2->hide();
    aa.PaPerson->setEnabled(false);
    aa.MainTabStrip->setEnabled(false);
    aa.ConsoleVoice.Begin(aa.LaDosIntro->text());
}

// The two arrow pictures form one arrow under the results tab: the first stands on the page, the
// console covers its lowest rows, and the second draws exactly those rows on the console.
void PointAtResultsTab(Taa &aa)
{
    const TQVTab &results = At(aa.MainTabStrip->Tabs, ResultsTab);
    const int32_t x = CheckedAdd(results.Left, CheckedSub(results.Width, int32_t(aa.ImDosPfeil1->width())) / 2);

    aa.ImDosPfeil1->move(CheckedSub(x, int32_t(aa.PaPerson->x())), 0);
    aa.ImDosPfeil1->raise();
    aa.ImDosPfeil1->show();

    aa.ImDosPfeil2->move(CheckedSub(x, LeftRelativeTo(aa.PaDos, &aa)), 10 - aa.ImDosPfeil2->height());
    aa.ImDosPfeil2->raise();
    aa.ImDosPfeil2->show();
}

void EndRun(Taa &aa)
{
    aa.TimerDos->stop();
    // Everything is usable again before the closing line appears, which looks the same: a
    // screen reader hears of every answer's state at once when the page is enabled, and one
    // that gets such a flood drops the events among it, the closing line's with them.
    aa.PaPerson->setEnabled(true);
    aa.MainTabStrip->setEnabled(true);
    // The closing line appears together with the last status, not a toolkit cycle later.
    aa.PaDos->repaint();
    aa.LaDosOutro->show();
    aa.LaDosOutro->repaint();

    TQVTab &results = At(aa.MainTabStrip->Tabs, ResultsTab);
    results.Enabled = true;
    results.Mark = TabMark::Tick;
    aa.MainTabStrip->PaintTabs();
    PointAtResultsTab(aa);
    // The tick on the tab is only seen; the closing line does not name the tab.
    aa.ConsoleVoice.End();
    if (aa.PaDos->isVisible())
        aa.Notice->Say(QStringLiteral("Reiter „%1“ freigeschaltet.").arg(results.Caption));
}

} // namespace

void Taa::BuBerechnenClick()
{
    // The console starts with the next tick; the results are ready before it.
    TimerDos->start();
    UpdateCategoryOrder();
    State.WeekNumber = 0;
    StepWeek(WeekStep::Forward);
}

void Taa::TimerDosTimer()
{
    if (PaDos->isHidden())
        BeginRun(*this);
    const PlanetList before = State.PlanetTable;
    bool finished = false;
    try {
        finished = AdvancePlanets(State.PlanetTable);
    } catch (...) {
        // The planets stepped before the failing one show their new state.
        ShowPlanetLines(before, State.PlanetTable, PlanetRows, ConsoleVoice);
        throw;
    }
    ShowPlanetLines(before, State.PlanetTable, PlanetRows, ConsoleVoice);
    if (finished) {
        EndRun(*this);
        return;
    }
    const QString progress = ConsoleVoice.Due();
    // A run restarted out of sight (the hidden window chose the results) is not told.
    if (PaDos->isVisible())
        Notice->Say(progress);
}
