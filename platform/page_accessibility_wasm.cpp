#include "platform/page_accessibility.h"

#include "platform/error_guard.h"

#include <QAccessible>
#include <QApplication>
#include <QHash>
#include <QRect>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

// How it stays in step (measured in Qt 6.4's wasm plugin): the plugin has no accessibility of
// its own, so QAccessible::isActive() stays false, QAccessible::setActive(true) changes
// nothing, and an update handler hears no event. Turned on through the platform's accessibility
// object, Qt and the program send their events as to a listening reader, and the handler hears
// every one. Any event then marks the mirror stale, and one pass after the running handler
// walks the whole tree from the application and changes only the elements that differ: the
// tree is small, and a walk cannot miss what a single event leaves unsaid (the focus, the
// places). A shown notification is said at once, since it hides again in the same handler.
// Keys that reach a mirror element are handed on to the canvas, where Qt listens.

namespace {

using emscripten::val;

constexpr int NoCheck = -1;
// Changes to the page in one pass after which a reader may be flooded, and how long the
// notices then wait (Orca drains a flood of some 200 events in well under this).
constexpr int FloodChanges = 20;
constexpr int FloodSettleMs = 300;

// What one element says; compared with what it said, so only changes reach the page.
struct ElementState
{
    QString Role;
    QString Name;
    QString Text;
    QString Description;
    QString LabelledBy;
    QRect Box;
    bool Focusable = false;
    // Has an action beyond taking the focus: a reader's click acts. Only such elements listen
    // for clicks, since a reader calls every element that hears them "clickable".
    bool Actionable = false;
    bool Disabled = false;
    bool Selected = false;
    bool Selectable = false;
    int Checked = NoCheck;
    int PosInSet = 0;
    int SetSize = 0;

    bool operator==(const ElementState &) const = default;
};

struct Mirrored
{
    val Element = val::undefined();
    ElementState Shown;
    QAccessible::Id Id = 0;
    bool Seen = false;
};

std::string Utf8(const QString &text)
{
    return text.toStdString();
}

bool HasRadioChild(QAccessibleInterface *iface)
{
    for (int i = 0; i < iface->childCount(); ++i) {
        if (QAccessibleInterface *child = iface->child(i); child && child->role() == QAccessible::RadioButton)
            return true;
    }
    return false;
}

// The ARIA role of an object; empty for a plain element that only holds others or a text.
QString AriaRole(QAccessibleInterface *iface)
{
    switch (iface->role()) {
    case QAccessible::Window:
        return QStringLiteral("application");
    case QAccessible::Dialog:
        return QStringLiteral("dialog");
    case QAccessible::AlertMessage:
        return QStringLiteral("alertdialog");
    case QAccessible::PageTabList:
        return QStringLiteral("tablist");
    case QAccessible::PageTab:
        return QStringLiteral("tab");
    case QAccessible::Grouping:
        return HasRadioChild(iface) ? QStringLiteral("radiogroup") : QStringLiteral("group");
    case QAccessible::RadioButton:
        return QStringLiteral("radio");
    case QAccessible::CheckBox:
        return QStringLiteral("checkbox");
    case QAccessible::Button:
    case QAccessible::ButtonMenu:
        return QStringLiteral("button");
    case QAccessible::Graphic:
        return QStringLiteral("img");
    case QAccessible::PopupMenu:
    case QAccessible::MenuBar:
        return QStringLiteral("menu");
    case QAccessible::MenuItem:
        return QStringLiteral("menuitem");
    case QAccessible::List:
        return QStringLiteral("list");
    case QAccessible::ListItem:
        return QStringLiteral("listitem");
    case QAccessible::ProgressBar:
        return QStringLiteral("progressbar");
    case QAccessible::EditableText:
        return QStringLiteral("textbox");
    default:
        return {};
    }
}

bool IsText(QAccessibleInterface *iface)
{
    return iface->role() == QAccessible::StaticText;
}

// An object whose name is what it says: its element holds the name as its text too, which a
// reader's browse mode reads where it would pass over a name alone.
bool HoldsItsName(QAccessibleInterface *iface)
{
    return iface->role() == QAccessible::ListItem;
}

// Objects that a reader counts among their like siblings ("2 of 9").
bool HasPlaceInSet(QAccessibleInterface *iface)
{
    const QAccessible::Role role = iface->role();
    return role == QAccessible::RadioButton || role == QAccessible::ListItem;
}

QString ElementId(const QString &key)
{
    return QStringLiteral("gm-a11y-") + key;
}

class PageMirror
{
public:
    static PageMirror &Instance()
    {
        static PageMirror mirror;
        return mirror;
    }

    void Start()
    {
        m_noticeDelay.setSingleShot(true);
        m_noticeDelay.setInterval(FloodSettleMs);
        QObject::connect(&m_noticeDelay, &QTimer::timeout, qApp, [] { Guarded([] { Instance().SayNotices(); }); });
        m_canvas = FirstCanvas();
        if (m_canvas.isUndefined() || m_canvas.isNull())
            return;
        val document = val::global("document");
        m_overlay = document.call<val>("createElement", val("div"));
        m_overlay.set("id", val("gruselomat-accessibility"));
        SetStyle(m_overlay,
                 "position:absolute;left:0;top:0;pointer-events:none;margin:0;padding:0;"
                 "transform-origin:0 0;overflow:visible");
        m_live = document.call<val>("createElement", val("div"));
        m_live.call<void>("setAttribute", val("aria-live"), val("polite"));
        m_live.call<void>("setAttribute", val("id"), val("gruselomat-notices"));
        SetStyle(m_live,
                 "position:absolute;left:0;top:0;width:1px;height:1px;overflow:hidden;"
                 "clip-path:inset(50%);white-space:nowrap");
        m_overlay.call<void>("appendChild", m_live);
        m_canvas["parentNode"].call<void>("insertBefore", m_overlay, m_canvas["nextSibling"]);

        const val handler = Handler();
        for (const char *type : {"focusin", "keydown", "keyup"})
            m_overlay.call<void>("addEventListener", val(type), handler);
        for (const char *type : {"focus", "mousedown"})
            m_canvas.call<void>("addEventListener", val(type), handler);

        if (QPlatformIntegration *integration = QGuiApplicationPrivate::platformIntegration()) {
            if (QPlatformAccessibility *accessibility = integration->accessibility())
                accessibility->setActive(true);
        }
        QAccessible::installUpdateHandler([](QAccessibleEvent *event) { Guarded([&] { Instance().Heard(event); }); });
        const auto markStale = [] { Guarded([] { Instance().MarkStale(); }); };
        QObject::connect(qApp, &QApplication::focusChanged, qApp, markStale);
        QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, markStale);
        if (QScreen *screen = QGuiApplication::primaryScreen())
            QObject::connect(screen, &QScreen::geometryChanged, qApp, markStale);
        MarkStale();
    }

    void Heard(QAccessibleEvent *event)
    {
        const QAccessible::Event type = event->type();
        // Only these ask for the object's interface: a destroyed object has none to give.
        if (type == QAccessible::ObjectShow || type == QAccessible::Alert) {
            QAccessibleInterface *iface = event->accessibleInterface();
            if (iface && iface->role() == QAccessible::Notification)
                Announce(iface->text(QAccessible::Name));
        }
        MarkStale();
    }

    void MarkStale()
    {
        if (m_stale)
            return;
        m_stale = true;
        QTimer::singleShot(0, qApp, [] { Guarded([] { Instance().Sync(); }); });
    }

    void Sync()
    {
        m_stale = false;
        m_changes = 0;
        QAccessibleInterface *root = QAccessible::queryAccessibleInterface(qApp);
        if (!root)
            return;
        PlaceOverlay();
        for (Mirrored &mirrored : m_elements)
            mirrored.Seen = false;
        m_focusKey.clear();
        const QPoint origin = Origin();
        int index = 0;
        for (int i = 0; i < root->childCount(); ++i) {
            if (QAccessibleInterface *window = root->child(i))
                Mirror(window, QStringLiteral("w%1").arg(i), m_overlay, QRect(origin, QSize()), index);
        }
        // The application leaves out popups (a menu); a reader hears of them by their events.
        const QWindowList windows = QGuiApplication::topLevelWindows();
        for (int i = 0; i < windows.size(); ++i) {
            QWindow *window = windows.at(i);
            if (window->type() != Qt::Popup || !window->isVisible())
                continue;
            if (QAccessibleInterface *popup = window->accessibleRoot())
                Mirror(popup, QStringLiteral("p%1").arg(i), m_overlay, QRect(origin, QSize()), index);
        }
        DropUnseen();
        FollowFocus();
        // A reader drops what reaches it in a flood of changes (Orca: while more than 50
        // events wait), as a page switch or the end of the console makes: the notices follow
        // the changes and the focus, and a moment later after many changes.
        if (m_changes > FloodChanges && !m_noticeDelay.isActive())
            m_noticeDelay.start();
        if (!m_noticeDelay.isActive())
            SayNotices();
    }

    // A notice label is shown and raises an alert: that is one notice.
    void Announce(const QString &text)
    {
        if (!text.isEmpty() && !m_notices.contains(text))
            m_notices << text;
        MarkStale();
    }

    void PageEvent(val event)
    {
        const std::string type = event["type"].as<std::string>();
        if (type == "keydown" || type == "keyup") {
            HandOnKey(event, type);
            return;
        }
        if (type == "mousedown") {
            // A click on the canvas leaves the page's focus where it is, on the mirror, until
            // the program's focus moves: a reader would say the canvas in between.
            if (m_overlay.call<bool>("contains", val::global("document")["activeElement"]))
                event.call<void>("preventDefault");
            return;
        }
        if (type == "focus") {
            // Something else gave the canvas the page's focus; it goes back to the focused object.
            MarkStale();
            return;
        }
        val target = event["target"];
        if (target.isNull() || target.isUndefined() || !target["dataset"].hasOwnProperty("gmKey"))
            return;
        const QString key = QString::fromStdString(target["dataset"]["gmKey"].as<std::string>());
        const auto found = m_elements.constFind(key);
        if (found == m_elements.cend())
            return;
        QAccessibleInterface *iface = QAccessible::accessibleInterface(found->Id);
        QAccessibleActionInterface *actions = iface ? iface->actionInterface() : nullptr;
        if (!actions)
            return;
        const QString setFocus = QAccessibleActionInterface::setFocusAction();
        const QStringList names = actions->actionNames();
        if (type == "focusin") {
            // A reader moved the page's focus onto an object that takes the program's focus.
            if (key != m_focusKey && names.contains(setFocus))
                actions->doAction(setFocus);
            return;
        }
        for (const QString &name : names) {
            if (name != setFocus) {
                actions->doAction(name);
                event.call<void>("preventDefault");
                return;
            }
        }
        if (names.contains(setFocus))
            actions->doAction(setFocus);
    }

private:
    // The canvas of Qt's first screen: the page hands Qt a container, in which Qt makes the
    // canvas, or (as older pages do) the canvas itself.
    static val FirstCanvas()
    {
        for (const char *property : {"qtContainerElements", "qtCanvasElements"}) {
            const val elements = val::module_property(property);
            if (elements.isUndefined() || elements.isNull() || elements["length"].as<int>() == 0)
                continue;
            val element = elements[0];
            if (element["tagName"].as<std::string>() == "CANVAS")
                return element;
            return element.call<val>("querySelector", val("canvas"));
        }
        return val::undefined();
    }

    void SayNotices()
    {
        if (m_notices.isEmpty())
            return;
        // What is said together is one new line of the region: a reader speaks a new line even
        // when it repeats the last one, and would reorder lines added at once (Orca did). A
        // few lines stay, for a reader that is still busy.
        constexpr int KeptNotices = 3;
        val line = val::global("document").call<val>("createElement", val("p"));
        line.set("textContent", val(Utf8(m_notices.join(QLatin1Char(' ')))));
        m_live.call<void>("appendChild", line);
        m_notices.clear();
        while (m_live["childElementCount"].as<int>() > KeptNotices)
            m_live.call<void>("removeChild", m_live["firstElementChild"]);
    }

    static val Handler() { return val::module_property("gruselomatMirrorEvent"); }

    static void SetStyle(val element, const char *css) { element["style"].set("cssText", val(css)); }

    QPoint Origin() const
    {
        const QScreen *screen = QGuiApplication::primaryScreen();
        return screen ? screen->geometry().topLeft() : QPoint();
    }

    void PlaceOverlay()
    {
        val style = m_overlay["style"];
        style.set("left", val(std::to_string(m_canvas["offsetLeft"].as<int>()) + "px"));
        style.set("top", val(std::to_string(m_canvas["offsetTop"].as<int>()) + "px"));
        // A page that draws the canvas smaller or larger than Qt's screen scales the mirror with it.
        const QScreen *screen = QGuiApplication::primaryScreen();
        const double logical = screen ? screen->geometry().width() : 0;
        const double shown = m_canvas["offsetWidth"].as<double>();
        const double scale = logical > 0 && shown > 0 ? shown / logical : 1.0;
        style.set("transform", val(scale == 1.0 ? std::string() : "scale(" + std::to_string(scale) + ")"));
    }

    QString KeyOf(QAccessibleInterface *iface, const QString &fallback) const
    {
        if (QObject *object = iface->object())
            return QStringLiteral("o") + QString::number(quintptr(object), 16);
        return fallback;
    }

    static void PlaceInSet(QAccessibleInterface *iface, ElementState &state)
    {
        QAccessibleInterface *parent = iface->parent();
        if (!parent)
            return;
        for (int i = 0; i < parent->childCount(); ++i) {
            QAccessibleInterface *sibling = parent->child(i);
            if (!sibling || sibling->role() != iface->role() || sibling->state().invisible)
                continue;
            ++state.SetSize;
            if (sibling == iface)
                state.PosInSet = state.SetSize;
        }
    }

    QString LabelIds(QAccessibleInterface *iface) const
    {
        QStringList ids;
        const auto labels = iface->relations(QAccessible::Label);
        for (const auto &[label, relation] : labels) {
            Q_UNUSED(relation)
            if (QObject *object = label->object())
                ids << ElementId(QStringLiteral("o") + QString::number(quintptr(object), 16));
        }
        return ids.join(QLatin1Char(' '));
    }

    ElementState StateOf(QAccessibleInterface *iface, const QRect &parentBox) const
    {
        const QAccessible::State s = iface->state();
        ElementState state;
        state.Role = AriaRole(iface);
        const QString name = iface->text(QAccessible::Name);
        if (IsText(iface))
            state.Text = name;
        else
            state.Name = name;
        if (HoldsItsName(iface))
            state.Text = name;
        state.Description = iface->text(QAccessible::Description);
        state.LabelledBy = LabelIds(iface);
        // A text under a caption is a group named by its caption, as a reader says it.
        if (IsText(iface) && !state.LabelledBy.isEmpty()) {
            state.Role = QStringLiteral("group");
            // A reader says a group's name as the focus enters it, not what it holds.
            if (state.Description.isEmpty())
                state.Description = state.Text;
        }
        const QRect rect = iface->rect();
        state.Box = QRect(rect.topLeft() - parentBox.topLeft(), rect.size());
        state.Focusable =
            s.focusable || s.focused || iface->role() == QAccessible::PageTab || iface->role() == QAccessible::MenuItem;
        if (QAccessibleActionInterface *actions = iface->actionInterface()) {
            const QStringList names = actions->actionNames();
            state.Actionable = names.size() > (names.contains(QAccessibleActionInterface::setFocusAction()) ? 1 : 0);
        }
        state.Disabled = s.disabled;
        state.Selectable = s.selectable;
        state.Selected = s.selected;
        if (iface->role() == QAccessible::RadioButton || iface->role() == QAccessible::CheckBox)
            state.Checked = s.checked ? 1 : 0;
        if (HasPlaceInSet(iface))
            PlaceInSet(iface, state);
        return state;
    }

    void Mirror(QAccessibleInterface *iface, const QString &fallbackKey, val parent, const QRect &parentBox, int &index)
    {
        const QAccessible::State s = iface->state();
        if (s.invisible || iface->role() == QAccessible::Notification)
            return;
        const QString key = KeyOf(iface, fallbackKey);
        Mirrored &mirrored = m_elements[key];
        if (mirrored.Seen)
            return; // an object that two parents list is mirrored once
        mirrored.Seen = true;
        mirrored.Id = QAccessible::uniqueId(iface);
        if (mirrored.Element.isUndefined())
            mirrored.Element = NewElement(key);
        ++m_changes;
        Place(parent, mirrored.Element, index++);
        const ElementState state = StateOf(iface, parentBox);
        if (!(state == mirrored.Shown)) {
            Apply(mirrored.Element, mirrored.Shown, state);
            ++m_changes;
        }
        mirrored.Shown = state;
        if (s.focused)
            m_focusKey = key;
        if (IsText(iface) || HoldsItsName(iface))
            return; // its text stands in the element's place of children
        // The children's entries may move this one within the table.
        const val element = mirrored.Element;
        const QRect box = iface->rect();
        int childIndex = 0;
        for (int i = 0; i < iface->childCount(); ++i) {
            if (QAccessibleInterface *child = iface->child(i))
                Mirror(child, key + QLatin1Char('.') + QString::number(i), element, box, childIndex);
        }
    }

    val NewElement(const QString &key)
    {
        val element = val::global("document").call<val>("createElement", val("div"));
        element.set("id", val(Utf8(ElementId(key))));
        element["dataset"].set("gmKey", val(Utf8(key)));
        // Where its object is, seen by nobody: the canvas shows the object.
        SetStyle(element,
                 "position:absolute;margin:0;padding:0;border:0;box-sizing:border-box;"
                 "color:transparent;background:transparent;outline:none;overflow:hidden;"
                 "white-space:pre-wrap;user-select:none");
        return element;
    }

    static void Place(val parent, val element, int index)
    {
        val atIndex = parent["children"][index];
        // The live region stays the overlay's first child.
        if (parent.strictlyEquals(Instance().m_overlay))
            atIndex = parent["children"][index + 1];
        if (atIndex.isUndefined() || !atIndex.strictlyEquals(element))
            parent.call<void>("insertBefore", element, atIndex.isUndefined() ? val::null() : atIndex);
    }

    static void SetAttribute(val element, const char *name, const QString &value)
    {
        if (value.isEmpty())
            element.call<void>("removeAttribute", val(name));
        else
            element.call<void>("setAttribute", val(name), val(Utf8(value)));
    }

    static QString Flag(bool on) { return on ? QStringLiteral("true") : QString(); }

    static void Apply(val element, const ElementState &was, const ElementState &now)
    {
        if (now.Role != was.Role)
            SetAttribute(element, "role", now.Role);
        if (now.Name != was.Name)
            SetAttribute(element, "aria-label", now.Name);
        if (now.Text != was.Text)
            element.set("textContent", val(Utf8(now.Text)));
        if (now.Description != was.Description)
            SetAttribute(element, "aria-description", now.Description);
        if (now.LabelledBy != was.LabelledBy)
            SetAttribute(element, "aria-labelledby", now.LabelledBy);
        if (now.Box != was.Box) {
            val style = element["style"];
            style.set("left", val(std::to_string(now.Box.x()) + "px"));
            style.set("top", val(std::to_string(now.Box.y()) + "px"));
            style.set("width", val(std::to_string(now.Box.width()) + "px"));
            style.set("height", val(std::to_string(now.Box.height()) + "px"));
        }
        if (now.Actionable != was.Actionable)
            element.call<void>(now.Actionable ? "addEventListener" : "removeEventListener", val("click"), Handler());
        if (now.Focusable != was.Focusable)
            SetAttribute(element, "tabindex", now.Focusable ? QStringLiteral("-1") : QString());
        if (now.Disabled != was.Disabled)
            SetAttribute(element, "aria-disabled", Flag(now.Disabled));
        if (now.Selected != was.Selected || now.Selectable != was.Selectable)
            SetAttribute(element, "aria-selected",
                         now.Selectable ? (now.Selected ? QStringLiteral("true") : QStringLiteral("false"))
                                        : QString());
        if (now.Checked != was.Checked)
            SetAttribute(element, "aria-checked",
                         now.Checked == NoCheck ? QString()
                                                : (now.Checked ? QStringLiteral("true") : QStringLiteral("false")));
        if (now.PosInSet != was.PosInSet || now.SetSize != was.SetSize) {
            SetAttribute(element, "aria-posinset", now.PosInSet ? QString::number(now.PosInSet) : QString());
            SetAttribute(element, "aria-setsize", now.SetSize ? QString::number(now.SetSize) : QString());
        }
    }

    void DropUnseen()
    {
        for (auto it = m_elements.begin(); it != m_elements.end();) {
            if (it->Seen) {
                ++it;
                continue;
            }
            it->Element.call<void>("remove");
            ++m_changes;
            it = m_elements.erase(it);
        }
    }

    // The page's focus goes to the element of the focused object, unless the user has put it
    // elsewhere on the page.
    void FollowFocus()
    {
        const auto found = m_elements.constFind(m_focusKey);
        if (found == m_elements.cend())
            return;
        val document = val::global("document");
        val active = document["activeElement"];
        const bool ours = active.isNull() || active.strictlyEquals(document["body"]) || active.strictlyEquals(m_canvas)
            || m_overlay.call<bool>("contains", active);
        if (!ours || active.strictlyEquals(found->Element))
            return;
        val options = val::object();
        options.set("preventScroll", val(true));
        found->Element.call<void>("focus", options);
    }

    // Qt listens for keys on its canvas; a key that reaches an element of the mirror goes there.
    void HandOnKey(val event, const std::string &type)
    {
        val init = val::object();
        for (const char *field : {"key", "code", "location", "ctrlKey", "shiftKey", "altKey", "metaKey", "repeat"})
            init.set(field, event[field]);
        init.set("bubbles", val(true));
        init.set("cancelable", val(true));
        val copy = val::global("KeyboardEvent").new_(val(type), init);
        // Tab moves the program's focus, never the page's away from the program.
        if (!m_canvas.call<bool>("dispatchEvent", copy) || event["key"].as<std::string>() == "Tab")
            event.call<void>("preventDefault");
        event.call<void>("stopPropagation");
    }

    val m_canvas = val::undefined();
    val m_overlay = val::undefined();
    val m_live = val::undefined();
    QHash<QString, Mirrored> m_elements;
    QString m_focusKey;
    // Said since the last time the region was written.
    QStringList m_notices;
    QTimer m_noticeDelay;
    int m_changes = 0;
    bool m_stale = false;
};

void OnPageEvent(val event)
{
    Guarded([&] { PageMirror::Instance().PageEvent(event); });
}

} // namespace

EMSCRIPTEN_BINDINGS(gruselomat_page_accessibility)
{
    emscripten::function("gruselomatMirrorEvent", &OnPageEvent);
}

void MirrorAccessibilityIntoPage()
{
    PageMirror::Instance().Start();
}
