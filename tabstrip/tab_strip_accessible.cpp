/*
 * Presents the strip to screen readers as a tab list and tells them when its tabs change.
 * TabStripFactory builds a TabStripAccessible for a strip, and that creates one TabAccessible per
 * tab when first asked, remembering its registered id. The tab objects copy nothing: they read the
 * strip's current records at each query and pass a press back to ClickTab. The strip itself calls
 * the two Announce functions after selecting and painting. Tabs count from 1 and accessible
 * children from 0, so each crossing between them shifts by one.
 */
#include "tabstrip/tab_strip_accessible.h"

#include "platform/accessible_events.h"
#include "platform/error_guard.h"
#include "tabstrip/tab_layout.h"
#include "tabstrip/tab_strip.h"
#include "util/checked.h"

#include <QAccessible>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

// The strip never takes the keyboard focus; while no other control of its window holds
// it, the selected tab is where a keyboard user stands, as the current tab of a focused
// tab bar is.
bool SelectedTabStandsForFocus(const TQVReg *strip)
{
    // focusWidget also answers for an inactive window, hence the separate isActiveWindow test.
    const QWidget *window = strip->window();
    const QWidget *focused = window->focusWidget();
    return window->isActiveWindow() && (!focused || focused == window);
}

// Stands for a tab number, not for a particular record: after a move it describes whichever tab
// now has that number. It turns invalid when the strip is gone or has fewer tabs.
// TabStripAccessible deletes it through its id.
class TabAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    TabAccessible(TQVReg *strip, int32_t index)
        : m_strip(strip)
        , m_index(index)
    {
    }

    bool isValid() const override { return m_strip && m_index >= 1 && m_index <= m_strip->TabCount(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_strip ? m_strip->window()->windowHandle() : nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override
    {
        return m_strip ? QAccessible::queryAccessibleInterface(m_strip.data()) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        const TQVTab &tab = At(m_strip->Tabs, m_index);
        switch (t) {
        case QAccessible::Name:
            return tab.Caption;
        case QAccessible::Description:
            // While marks are hidden the description is empty, even if the tab has a mark.
            return m_strip->ShowMarks ? TabMarkDescription(m_strip->MarkDescriptions, tab.Mark) : QString();
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect local = m_strip->TabRect(m_index);
        // Accessibility works in screen coordinates: with the strip at (100, 50), a tab with Left
        // 30 starts at (130, 50).
        return QRect(m_strip->mapToGlobal(local.topLeft()), local.size());
    }

    QAccessible::Role role() const override { return QAccessible::PageTab; }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        const TQVTab &tab = At(m_strip->Tabs, m_index);
        s.invisible = !m_strip->isVisible();
        s.selectable = true;
        s.selected = m_strip->Selected == m_index;
        s.disabled = !tab.Enabled || !m_strip->isEnabled();
        // With marks shown every tab is checkable, but only a tick counts as checked; a cross is
        // told apart from no mark by the description alone.
        s.checkable = m_strip->ShowMarks;
        s.checked = m_strip->ShowMarks && tab.Mark == TabMark::Tick;
        // Uses the same test as the Focus event in AnnounceTabSelection, so state and event agree.
        s.focused = s.selected && SelectedTabStandsForFocus(m_strip);
        return s;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The action interface is a second base class with its own address, so the cast must be
        // made before the pointer becomes void.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
    void doAction(const QString &name) override
    {
        Guarded([&] {
            if (name == pressAction() && isValid())
                m_strip->ClickTab(m_index);
        });
    }

private:
    QPointer<TQVReg> m_strip;
    int32_t m_index;
};

QAccessibleInterface *TabStripFactory(const QString &className, QObject *object)
{
    // Qt asks with the name of each class up the inheritance chain, so a subclass of TQVReg is
    // matched too. Null lets other factories try.
    if (className == QLatin1String(TQVReg::staticMetaObject.className()) && object && object->isWidgetType())
        return new TabStripAccessible(static_cast<TQVReg *>(object));
    return nullptr;
}

void Send(QAccessibleEvent &&event, int32_t tab)
{
    // Events are addressed to the strip plus a child index: tab 3 is sent as child 2.
    event.setChild(tab - 1);
    SendAccessibleEvent(event);
}

// In a state change event a set bit means that this state changed, not that it is now on, so the
// same value serves for disabling and enabling.
QAccessible::State OnlyDisabled()
{
    QAccessible::State s;
    s.disabled = true;
    return s;
}

QAccessible::State OnlyChecked()
{
    QAccessible::State s;
    s.checked = true;
    return s;
}

} // namespace

TabStripAccessible::TabStripAccessible(TQVReg *strip)
    : QAccessibleWidget(strip, QAccessible::PageTabList)
{
}

TabStripAccessible::~TabStripAccessible()
{
    // The tab interfaces have no QObject whose end would remove them from Qt's registry, so they
    // are deleted here; id 0 was never created.
    for (QAccessible::Id id : m_tabIds) {
        if (id != 0)
            QAccessible::deleteAccessibleInterface(id);
    }
}

TQVReg *TabStripAccessible::strip() const
{
    return static_cast<TQVReg *>(object());
}

int TabStripAccessible::childCount() const
{
    return strip()->TabCount();
}

QAccessibleInterface *TabStripAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    // Must come before the reference below is taken, since growing the vector can move its
    // elements.
    m_tabIds.resize(std::size_t(childCount()), 0);
    QAccessible::Id &id = m_tabIds[std::size_t(index)];
    if (id == 0)
        id = QAccessible::registerAccessibleInterface(new TabAccessible(strip(), index + 1));
    return QAccessible::accessibleInterface(id);
}

int TabStripAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    // Searches only tabs already handed out and creates none; an unknown interface gives -1.
    for (std::size_t i = 0; i < m_tabIds.size(); ++i) {
        if (m_tabIds[i] != 0 && QAccessible::accessibleInterface(m_tabIds[i]) == child)
            return int(i);
    }
    return -1;
}

QAccessibleInterface *TabStripAccessible::childAt(int x, int y) const
{
    const QPoint local = strip()->mapFromGlobal(QPoint(x, y));
    if (!strip()->rect().contains(local))
        return nullptr;
    // Should TabAt yield 0, child receives -1 and returns null.
    return child(TabAt(strip()->Tabs, strip()->TabCount(), local.x()) - 1);
}

QString TabMarkDescription(const TabMarkDescriptions &descriptions, TabMark mark)
{
    if (mark == TabMark::Cross)
        return descriptions.Cross;
    if (mark == TabMark::Tick)
        return descriptions.Tick;
    return {};
}

void InstallTabStripAccessibility()
{
    static bool installed = false;
    if (installed)
        return;
    QAccessible::installFactory(TabStripFactory);
    installed = true;
}

void AnnounceTabSelection(TQVReg *strip, int32_t previous, int32_t selected)
{
    // Selecting the same tab again sends no removal, but Selection is still repeated.
    if (previous >= 1 && previous != selected)
        Send(QAccessibleEvent(strip, QAccessible::SelectionRemove), previous);
    Send(QAccessibleEvent(strip, QAccessible::Selection), selected);
    if (SelectedTabStandsForFocus(strip))
        Send(QAccessibleEvent(strip, QAccessible::Focus), selected);
}

void AnnounceTabChanges(TQVReg *strip, std::vector<AnnouncedTab> &announced)
{
    // Entries for added tabs start with an empty caption, enabled and unmarked, so whatever
    // differs from that is announced.
    announced.resize(std::size_t(strip->TabCount()) + 1);
    for (int32_t i = 1; i <= strip->TabCount(); ++i) {
        const TQVTab &tab = At(strip->Tabs, i);
        AnnouncedTab &heard = At(announced, i);
        if (tab.Caption != heard.Caption)
            Send(QAccessibleEvent(strip, QAccessible::NameChanged), i);
        if (tab.Mark != heard.Mark)
            Send(QAccessibleEvent(strip, QAccessible::DescriptionChanged), i);
        // Tick to Cross changes both description and checked state; Cross to None changes the
        // description only.
        if ((tab.Mark == TabMark::Tick) != (heard.Mark == TabMark::Tick))
            Send(QAccessibleStateChangeEvent(strip, OnlyChecked()), i);
        if (tab.Enabled != heard.Enabled)
            Send(QAccessibleStateChangeEvent(strip, OnlyDisabled()), i);
        heard = AnnouncedTab{tab.Caption, tab.Enabled, tab.Mark};
    }
}
