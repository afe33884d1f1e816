#pragma once

#include "app/main_window.h"
#include "content/content_tables.h"

#include <QtTest>

#include <memory>

// The main window as a user first sees it: started as the program starts it, shown and
// active. nullptr when the tables are broken or the window never became active.
inline std::unique_ptr<Taa> ShownMainWindow(const ContentTables &tables = ContentTables::BuiltIn(), quint32 seed = 1)
{
    std::unique_ptr<Taa> aa = Taa::CreateShown(tables, seed);
    if (aa) {
        if (!QTest::qWaitForWindowActive(aa.get()))
            aa.reset();
        // The pages wait for their first use; these tests go on to use them. What the
        // activation queued (the start notice) goes out first.
        else {
            QCoreApplication::processEvents();
            aa->EnsurePagesBuilt();
        }
    }
    return aa;
}

// The main window started as the program starts it, with what it builds on first use
// built at once: for tests that need neither an active window nor the event loop.
inline std::unique_ptr<Taa> StartedMainWindow(const ContentTables &tables = ContentTables::BuiltIn(), quint32 seed = 1)
{
    std::unique_ptr<Taa> aa = Taa::CreateShown(tables, seed);
    if (aa)
        aa->EnsurePagesBuilt();
    return aa;
}

// What a user does to reach the results: a click on the compute button, the console run to
// its end by its own tick handler, then a click on the results tab. Check
// QTest::currentTestFailed() after it.
inline void ComputeAndOpenResults(Taa &aa)
{
    QTest::mouseClick(aa.BuBerechnen, Qt::LeftButton);
    for (int t = 0; aa.TimerDos->isActive() && t < 5000; ++t)
        aa.TimerDosTimer();
    QVERIFY(!aa.TimerDos->isActive());
    QTest::mouseClick(aa.MainTabStrip, Qt::LeftButton, {}, aa.MainTabStrip->TabRect(ResultsTab).center());
    QVERIFY(aa.PaTexte->isVisible());
}
