#pragma once

#include "tabstrip/tab_record.h"

#include <QAccessibleWidget>
#include <QString>

#include <cstdint>
#include <vector>

class TQVReg;

// What a screen reader sees of a TQVReg: a page tab list with one page tab per tab.
// A tab is named by its caption, says selected, unavailable (tab or strip disabled) and
// checked (tick shown), describes its mark in the words the strip's owner gave it, lies
// where PaintTabs put it, and offers a press action that does what a left click on it does.
class TabStripAccessible : public QAccessibleWidget
{
public:
    explicit TabStripAccessible(TQVReg *strip);
    ~TabStripAccessible() override;

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;

private:
    TQVReg *strip() const;

    mutable std::vector<QAccessible::Id> m_tabIds; // by tab number - 1; 0 until first asked for
};

// What a screen reader says of each mark, in the owner's language; an empty one says nothing.
struct TabMarkDescriptions
{
    QString Tick;
    QString Cross;
};

// The description of a tab's mark as a screen reader says it; empty for no mark.
QString TabMarkDescription(const TabMarkDescriptions &descriptions, TabMark mark);

// Makes QAccessible build a TabStripAccessible for every TQVReg. Safe to call repeatedly.
void InstallTabStripAccessibility();

// Tells a screen reader that `selected` became the selected tab; `previous` (0: none) lost it.
void AnnounceTabSelection(TQVReg *strip, int32_t previous, int32_t selected);

// What a screen reader last heard of each tab, to tell it only what changed since.
struct AnnouncedTab
{
    QString Caption;
    bool Enabled = true;
    TabMark Mark = TabMark::None;
};
// Sends name, description and state changes of the tabs that differ from `announced`,
// then makes `announced` the strip's current tabs.
void AnnounceTabChanges(TQVReg *strip, std::vector<AnnouncedTab> &announced);
