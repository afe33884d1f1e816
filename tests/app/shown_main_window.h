#pragma once

#include "app/main_window.h"
#include "content/content_tables.h"

#include <QtTest>

#include <memory>

// The main window as a user first sees it: built from the tables, shown and active.
// nullptr when the tables are broken or the window never became active.
inline std::unique_ptr<Taa> ShownMainWindow(const ContentTables &tables = ContentTables::BuiltIn(), quint32 seed = 1)
{
    std::unique_ptr<Taa> aa = Taa::Create(tables, seed);
    if (aa) {
        aa->show();
        if (!QTest::qWaitForWindowActive(aa.get()))
            aa.reset();
    }
    return aa;
}
