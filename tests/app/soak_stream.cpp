/*
 * Produces a repeatable series of user-like input events from a seed. Next() hands out events from
 * a queue and, when it is empty, has PlanGesture queue one whole gesture, such as a click, a drag
 * or a key chord. One generator makes all the choices, so the number and order of draws belong to
 * the result: adding or removing one changes what follows for each seed. m_held and
 * m_mouseModifiers carry modifiers between the events of a gesture and are empty again at its end.
 * Describe turns an event into a line of text for failure reports.
 */
#include "tests/app/soak_stream.h"

#include <QChar>

#include <array>

namespace {

// Keys a user reaches for: arrows most, letters (the hidden sequence's among them), digits,
// the navigation and editing keys, function keys.
constexpr std::array OtherKeys = {
    Qt::Key_Space,     Qt::Key_Return, Qt::Key_Enter,  Qt::Key_Tab,  Qt::Key_Backtab, Qt::Key_Escape,
    Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Insert, Qt::Key_Home, Qt::Key_End,     Qt::Key_PageUp,
    Qt::Key_PageDown,  Qt::Key_F1,     Qt::Key_F4,     Qt::Key_F10,  Qt::Key_Menu,    Qt::Key_Minus,
};
constexpr std::array ArrowKeys = {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down};
constexpr std::array ModifierKeys = {Qt::Key_Control, Qt::Key_Alt, Qt::Key_Shift, Qt::Key_Meta};

// Ordinary keys give no bit, so callers may combine the result into a modifier set without testing
// the key first.
Qt::KeyboardModifier ModifierOf(int key)
{
    switch (key) {
    case Qt::Key_Control:
        return Qt::ControlModifier;
    case Qt::Key_Alt:
        return Qt::AltModifier;
    case Qt::Key_Shift:
        return Qt::ShiftModifier;
    case Qt::Key_Meta:
        return Qt::MetaModifier;
    default:
        return Qt::NoModifier;
    }
}

// The text the X server gives a key: control chords type control characters.
QString TextOf(int key, Qt::KeyboardModifiers held)
{
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        // Ctrl is tested before Shift, so Ctrl+G and Ctrl+Shift+G both give character 7, G being
        // the seventh letter.
        if (held & Qt::ControlModifier)
            return QString(QChar(key - Qt::Key_A + 1));
        const QChar letter(key - Qt::Key_A + 'a');
        return QString(held & Qt::ShiftModifier ? letter.toUpper() : letter);
    }
    // Qt's codes for the digit keys equal their character codes, so the key converts directly.
    // Held modifiers do not change the text here.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return QString(QChar(key));
    switch (key) {
    case Qt::Key_Space:
        return QStringLiteral(" ");
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QStringLiteral("\r");
    case Qt::Key_Tab:
        return QStringLiteral("\t");
    case Qt::Key_Backspace:
        return QStringLiteral("\b");
    case Qt::Key_Escape:
        return QStringLiteral("\x1b");
    case Qt::Key_Delete:
        return QStringLiteral("\x7f");
    case Qt::Key_Minus:
        return QStringLiteral("-");
    default:
        return {};
    }
}

// The letters come in a fixed order: Ctrl, Alt and Shift held together give "CAS", and nothing
// held gives "-".
QString ModifierNames(Qt::KeyboardModifiers m)
{
    QString names;
    if (m & Qt::ControlModifier)
        names += QLatin1Char('C');
    if (m & Qt::AltModifier)
        names += QLatin1Char('A');
    if (m & Qt::ShiftModifier)
        names += QLatin1Char('S');
    if (m & Qt::MetaModifier)
        names += QLatin1Char('M');
    return names.isEmpty() ? QStringLiteral("-") : names;
}

QString ButtonName(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton:
        return QStringLiteral("left");
    case Qt::RightButton:
        return QStringLiteral("right");
    case Qt::MiddleButton:
        return QStringLiteral("middle");
    default:
        return QStringLiteral("none");
    }
}

} // namespace

QString Describe(const SoakEvent &e)
{
    using K = SoakEvent::Kind;
    // An aimed event shows its target number and a position in thousandths, any other one plain
    // pixels. An unaimed left press reads "+120ms press left 300,40 /-".
    const QString where = e.target >= 0 ? QStringLiteral("%1 #%2 at %3,%4 per mille")
                                              .arg(e.onButton ? QStringLiteral("button") : QStringLiteral("widget"))
                                              .arg(e.target)
                                              .arg(e.pos.x())
                                              .arg(e.pos.y())
                                        : QStringLiteral("%1,%2").arg(e.pos.x()).arg(e.pos.y());
    switch (e.kind) {
    case K::MousePress:
        return QStringLiteral("+%1ms press %2 %3 /%4")
            .arg(e.delayMs)
            .arg(ButtonName(e.button), where, ModifierNames(e.modifiers));
    case K::MouseMove:
        return QStringLiteral("+%1ms move %2").arg(e.delayMs).arg(where);
    case K::MouseRelease:
        return QStringLiteral("+%1ms release %2 %3").arg(e.delayMs).arg(ButtonName(e.button), where);
    case K::KeyPress:
    case K::KeyRelease:
        // The key code is in hexadecimal: G pressed with Ctrl, Alt and Shift held reads "+15ms key
        // press 0x47 /CAS".
        return QStringLiteral("+%1ms key %2 0x%3 /%4%5")
            .arg(e.delayMs)
            .arg(e.kind == K::KeyPress ? QStringLiteral("press") : QStringLiteral("release"))
            .arg(e.key, 0, 16)
            .arg(ModifierNames(e.modifiers), e.autoRepeat ? QStringLiteral(" repeat") : QString());
    case K::TickSterne:
        return QStringLiteral("%1 ticks of TimerSterne").arg(e.count);
    case K::TickDos:
        return QStringLiteral("%1 ticks of TimerDos").arg(e.count);
    case K::HiddenButton:
        return QStringLiteral("hidden window: button");
    case K::HiddenClose:
        return QStringLiteral("hidden window: close box");
    case K::SelectTab:
        return QStringLiteral("SelectTab(%1)").arg(e.tab);
    }
    return {};
}

SoakStream::SoakStream(quint64 seed, QSize area)
    : m_random(seed)
    , m_area(area)
{
}

SoakEvent SoakStream::Next()
{
    while (m_planned.empty())
        PlanGesture();
    // Copied before the pop, which destroys the queue's element.
    SoakEvent e = m_planned.front();
    m_planned.pop_front();
    return e;
}

// Both ends are included. bounded() excludes its upper limit, hence the + 1, made in 64 bits so
// that the largest int does not overflow.
int SoakStream::Between(int low, int high)
{
    return int(m_random.bounded(qint64(low), qint64(high) + 1));
}

QPoint SoakStream::RandomPoint()
{
    return QPoint(Between(0, m_area.width() - 1), Between(0, m_area.height() - 1));
}

void SoakStream::PlanGesture()
{
    // Weights per gesture; ticks come in bursts so that console runs reach their end.
    const int roll = Between(1, 100);
    // The limits are cumulative, so a branch's share is the distance to the previous limit: 28 in
    // 100 are clicks and 8 drags. Key taps have two ranges, 47 to 70 and 94 to 100, 31 in all.
    if (roll <= 28)
        PlanClick();
    else if (roll <= 36)
        PlanDrag();
    else if (roll <= 44)
        AddMouse(SoakEvent::Kind::MouseMove, RandomPoint(), Qt::NoButton, Between(5, 200));
    else if (roll <= 46) {
        // A press or release whose partner happened outside the window.
        const auto kind = Between(0, 1) ? SoakEvent::Kind::MousePress : SoakEvent::Kind::MouseRelease;
        AddMouse(kind, RandomPoint(), Between(0, 1) ? Qt::LeftButton : Qt::RightButton, Between(5, 500));
        // A stray press gets a release of the same button, read from the press just queued, so
        // that the button does not stay down for the gestures that follow. A stray release stays
        // alone.
        if (kind == SoakEvent::Kind::MousePress)
            AddMouse(SoakEvent::Kind::MouseRelease, RandomPoint(), m_planned.back().button, Between(5, 3000));
    } else if (roll <= 70)
        PlanKeyTap(); // NOLINT(bugprone-branch-clone) as the last rolls; joined, each seed's stream would change
    else if (roll <= 76)
        PlanHiddenSequence();
    else if (roll <= 83)
        PlanBurst(SoakEvent::Kind::TickSterne, 40);
    else if (roll <= 86)
        PlanBurst(SoakEvent::Kind::TickDos, 900);
    else if (roll <= 91) {
        SoakEvent e;
        // Between(0, 3) is zero once in four, so three of four events press the button and one
        // closes the window.
        e.kind = Between(0, 3) ? SoakEvent::Kind::HiddenButton : SoakEvent::Kind::HiddenClose;
        m_planned.push_back(e);
    } else if (roll <= 93) {
        SoakEvent e;
        e.kind = SoakEvent::Kind::SelectTab;
        // Tab 4 is left out, as it would end the program.
        e.tab = Between(1, 3);
        m_planned.push_back(e);
    } else
        PlanKeyTap();
}

// The modifiers come from m_mouseModifiers, which a gesture has to set before its first call and
// clear after its last.
void SoakStream::AddMouse(SoakEvent::Kind kind, QPoint pos, Qt::MouseButton button, int delayMs, int64_t target,
                          bool onButton)
{
    SoakEvent e;
    e.kind = kind;
    e.pos = pos;
    e.target = target;
    e.onButton = onButton;
    e.button = button;
    e.modifiers = m_mouseModifiers;
    e.delayMs = delayMs;
    m_planned.push_back(e);
}

void SoakStream::PlanClick()
{
    const int b = Between(1, 10);
    const Qt::MouseButton button = b <= 8 ? Qt::LeftButton : b == 9 ? Qt::RightButton : Qt::MiddleButton;
    // Qt's Shift, Ctrl, Alt and Meta bits lie side by side from bit 25 up, so a number from 0 to
    // 15 covers each combination: 5 is Shift with Alt, and 0 is none.
    m_mouseModifiers = Between(1, 10) == 1 ? Qt::KeyboardModifiers(int(m_random.bounded(16u)) << 25) : Qt::NoModifier;
    // Most clicks aim at a widget on show, half of those at a button, so that answers, the
    // compute button and the week buttons are hit as often as a user hits them.
    int64_t target = -1;
    bool onButton = false;
    QPoint pos = RandomPoint();
    if (Between(1, 10) <= 7) {
        // The stream does not know which widgets are on show, so it draws a large number that the
        // driver reduces to an index.
        target = int64_t(m_random.bounded(1u << 30));
        onButton = Between(0, 1);
        // For an aimed click the position means thousandths of the widget's size; 100 to 900 keeps
        // off its edges.
        pos = QPoint(Between(100, 900), Between(100, 900));
    }
    // One click in twelve is doubled. The second press follows the first by 60 to 300 ms, the hold
    // plus the pause, and uses the same position and target.
    const int clicks = Between(1, 12) == 1 ? 2 : 1;
    for (int i = 0; i < clicks; ++i) {
        AddMouse(SoakEvent::Kind::MousePress, pos, button, i == 0 ? Between(20, 800) : Between(30, 150), target,
                 onButton);
        AddMouse(SoakEvent::Kind::MouseRelease, pos, button, Between(30, 150), target, onButton);
    }
    m_mouseModifiers = Qt::NoModifier;
}

void SoakStream::PlanDrag()
{
    const Qt::MouseButton button = Between(1, 4) == 1 ? Qt::RightButton : Qt::LeftButton;
    // Most drags start on the tab strip and sweep along it.
    const bool onStrip = Between(1, 3) > 1;
    // x may fall up to 20 pixels outside the window and is clamped by the callers, so the
    // outermost columns, and with them the ends of the strip, come up more often than others.
    const auto stripPoint = [this] { return QPoint(Between(-20, m_area.width() + 20), Between(0, 49)); };
    QPoint start = onStrip ? stripPoint() : RandomPoint();
    start.setX(qBound(0, start.x(), m_area.width() - 1));
    AddMouse(SoakEvent::Kind::MousePress, start, button, Between(20, 800));
    const int moves = Between(1, 10);
    for (int i = 0; i < moves; ++i) {
        QPoint p = onStrip && Between(1, 4) > 1 ? stripPoint() : RandomPoint();
        p.setX(qBound(0, p.x(), m_area.width() - 1));
        AddMouse(SoakEvent::Kind::MouseMove, p, Qt::NoButton, Between(5, 120));
    }
    // The release happens where the last move left the pointer; there is at least one move, so
    // back() is a move.
    AddMouse(SoakEvent::Kind::MouseRelease, m_planned.back().pos, button, Between(5, 300));
}

// Leaves m_held alone: a caller that presses or releases a modifier updates it after this call.
void SoakStream::AddKey(SoakEvent::Kind kind, int key, bool autoRepeat)
{
    SoakEvent e;
    e.kind = kind;
    e.key = key;
    // The state the X server reports: the modifiers held before this key changed.
    e.modifiers = m_held;
    e.text = TextOf(key, m_held);
    e.autoRepeat = autoRepeat;
    e.delayMs = Between(10, 400);
    m_planned.push_back(e);
}

void SoakStream::PressModifier(int key)
{
    // Queued before m_held changes, so the press of a modifier does not report itself as held.
    AddKey(SoakEvent::Kind::KeyPress, key);
    m_held |= ModifierOf(key);
}

void SoakStream::ReleaseModifiers()
{
    // The first pass lets go of a random part and the second of the rest, so the order varies but
    // nothing stays held. With Ctrl and Alt down, skipping Ctrl here releases Alt first and Ctrl
    // second.
    for (int key : ModifierKeys) {
        if (m_held & ModifierOf(key) && Between(0, 1)) {
            AddKey(SoakEvent::Kind::KeyRelease, key);
            m_held &= ~ModifierOf(key);
        }
    }
    for (int key : ModifierKeys) {
        if (m_held & ModifierOf(key)) {
            AddKey(SoakEvent::Kind::KeyRelease, key);
            m_held &= ~ModifierOf(key);
        }
    }
}

void SoakStream::PlanKeyTap()
{
    // Mostly bare keys; the rest with a random chord of modifiers pressed first.
    if (Between(1, 10) > 6) {
        // Each modifier joins with a chance of one in three, so a chord may hold several or none.
        for (int key : ModifierKeys) {
            if (Between(1, 3) == 1)
                PressModifier(key);
        }
    }
    const int pick = Between(1, 10);
    int key;
    // Of ten picks four are arrows, three letters, and one each a digit, another key and a
    // modifier.
    if (pick <= 4)
        key = ArrowKeys[m_random.bounded(quint32(ArrowKeys.size()))];
    else if (pick <= 7)
        key = Qt::Key_A + Between(0, 25);
    else if (pick == 8)
        key = Qt::Key_0 + Between(0, 9);
    else if (pick == 9)
        key = OtherKeys[m_random.bounded(quint32(OtherKeys.size()))];
    else
        key = ModifierKeys[m_random.bounded(quint32(ModifierKeys.size()))];
    AddKey(SoakEvent::Kind::KeyPress, key);
    // A held key repeats.
    const int repeats = Between(1, 8) == 1 ? Between(1, 30) : 0;
    for (int i = 0; i < repeats; ++i)
        AddKey(SoakEvent::Kind::KeyPress, key, true);
    // One tap in twenty gets no release, so the window also meets keys whose release never
    // arrives.
    if (Between(1, 20) > 1)
        AddKey(SoakEvent::Kind::KeyRelease, key);
    ReleaseModifiers();
}

void SoakStream::PlanHiddenSequence()
{
    // Ctrl, Alt and Shift in any order, then G and M; one in four goes wrong on the way.
    std::array<int, 3> order = {Qt::Key_Control, Qt::Key_Alt, Qt::Key_Shift};
    // A Fisher-Yates shuffle: an element may swap with itself, which makes all six orders equally
    // likely.
    for (int i = 2; i > 0; --i)
        std::swap(order[std::size_t(i)], order[std::size_t(Between(0, i))]);
    for (int key : order)
        PressModifier(key);
    const int slip = Between(1, 16);
    AddKey(SoakEvent::Kind::KeyPress, Qt::Key_G);
    // Once in four G is held long enough to repeat, one to five times, before it is released.
    for (int i = Between(1, 4) == 1 ? Between(1, 5) : 0; i > 0; --i)
        AddKey(SoakEvent::Kind::KeyPress, Qt::Key_G, true);
    AddKey(SoakEvent::Kind::KeyRelease, Qt::Key_G);
    // Slips fall between G and M: 1 lets go of Shift and presses it again, 2 types another letter,
    // and 3 puts a mouse press and an extra M in between. Other values change nothing.
    if (slip == 1) {
        AddKey(SoakEvent::Kind::KeyRelease, Qt::Key_Shift);
        // AddKey does not track the release, so the bit is cleared by hand; otherwise the new
        // press would report Shift as already held.
        m_held &= ~Qt::ShiftModifier;
        PressModifier(Qt::Key_Shift);
    } else if (slip == 2) {
        AddKey(SoakEvent::Kind::KeyPress, Qt::Key_A + Between(0, 25));
    } else if (slip == 3) {
        const QPoint p = RandomPoint();
        AddMouse(SoakEvent::Kind::MousePress, p, Qt::LeftButton, Between(20, 300));
        AddKey(SoakEvent::Kind::KeyPress, Qt::Key_M);
        AddMouse(SoakEvent::Kind::MouseRelease, p, Qt::LeftButton, Between(20, 300));
    }
    AddKey(SoakEvent::Kind::KeyPress, Qt::Key_M);
    AddKey(SoakEvent::Kind::KeyRelease, Qt::Key_M);
    ReleaseModifiers();
}

// A burst is a single event with a count, which the driver treats as an upper limit and cuts short
// when the timer stops.
void SoakStream::PlanBurst(SoakEvent::Kind kind, int most)
{
    SoakEvent e;
    e.kind = kind;
    e.count = Between(1, most);
    m_planned.push_back(e);
}
