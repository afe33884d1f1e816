/*
 * Checks the two-letter key sequence that opens the hidden window: G, then M, each with Ctrl, Alt
 * and Shift held. The table test writes a sequence as a list of strokes, turns each into a key
 * event, sends it to whatever has the focus and compares the armed flag and the number of openings
 * after every stroke. It puts a counter in place of the window's opening hook; the last test
 * leaves the real hook in place and follows the window from opening to destruction. Each run gets
 * a fresh main window and a fresh message catcher from init().
 */
#include "app/main_window.h"
#include "content/content_tables.h"
#include "content/credit_text.h"
#include "hidden/hidden_window.h"
#include "platform/error_guard.h"
#include "tabstrip/tab_strip.h"
#include "tests/app/shown_main_window.h"
#include "tests/test_helpers.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

// A name missing here looks up as 0, which KeyEventOf treats as a fatal error, so a new stroke
// name has to be added first.
const QHash<QString, int> KeyNames = {
    {QStringLiteral("G"), Qt::Key_G},          {QStringLiteral("M"), Qt::Key_M},
    {QStringLiteral("X"), Qt::Key_X},          {QStringLiteral("Shift"), Qt::Key_Shift},
    {QStringLiteral("Ctrl"), Qt::Key_Control}, {QStringLiteral("Alt"), Qt::Key_Alt},
};

// Reads C, A and S in any order and passes over other characters, which is why "-" gives no
// modifier at all.
Qt::KeyboardModifiers ParseModifiers(const QString &letters)
{
    Qt::KeyboardModifiers held;
    if (letters.contains(QLatin1Char('C')))
        held |= Qt::ControlModifier;
    if (letters.contains(QLatin1Char('A')))
        held |= Qt::AltModifier;
    if (letters.contains(QLatin1Char('S')))
        held |= Qt::ShiftModifier;
    return held;
}

// One key event of a stroke list: "G" is a press of G with Ctrl, Alt and Shift held;
// "M/CA" a press of M with Ctrl and Alt only ("/-": no modifier); "^Shift/CAS" a release.
// The modifiers are the state the key event carries, as the X server reports it: the
// modifiers held before the key went down.
std::unique_ptr<QKeyEvent> KeyEventOf(const QString &stroke)
{
    const bool release = stroke.startsWith(QLatin1Char('^'));
    // "^Shift/CAS" loses its caret and splits into "Shift" and "CAS"; a plain "G" gives one part
    // and takes the default modifiers below.
    const QStringList parts = stroke.mid(release ? 1 : 0).split(QLatin1Char('/'));
    const int key = KeyNames.value(parts[0], 0);
    // Stops the whole run, so that a misspelt stroke can't pass as a key that happens to do
    // nothing.
    if (key == 0)
        qFatal("unknown key in stroke %s", qPrintable(stroke));
    const Qt::KeyboardModifiers held = ParseModifiers(parts.size() > 1 ? parts[1] : QStringLiteral("CAS"));
    // Letters type nothing while Ctrl or Alt is held.
    const bool types = key < Qt::Key_Escape && !(held & (Qt::ControlModifier | Qt::AltModifier));
    // "M/-" carries the text "m", while "M/CA" and the modifier keys carry none.
    const QString text = types ? parts[0].toLower() : QString();
    return std::make_unique<QKeyEvent>(release ? QEvent::KeyRelease : QEvent::KeyPress, key, held, text);
}

// Delivered as Qt delivers a key: to the focused control, which passes on what it ignores.
void Deliver(Taa &aa, const QString &stroke)
{
    QWidget *receiver = QApplication::focusWidget() ? QApplication::focusWidget() : &aa;
    const std::unique_ptr<QKeyEvent> event = KeyEventOf(stroke);
    // sendEvent returns once the key has been handled and doesn't take ownership, so the caller
    // can check the state at once and the event is freed here.
    QApplication::sendEvent(receiver, event.get());
}

}

class TestHotkey : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void keySequence_data();
    void keySequence();
    void secondLetterOpensTheRealWindowModally();

private:
    std::unique_ptr<Taa> m_aa;
    CaughtMessages m_messages;
};

void TestHotkey::init()
{
    // The catcher starts before the window is built, so that messages raised during building are
    // caught too. If a check in here fails, Qt Test skips the test function, which may therefore
    // use m_aa without a null check.
    FailOnAnyWarning();
    m_messages.Start();
    m_aa = ShownMainWindow();
    QVERIFY(m_aa);
}

void TestHotkey::cleanup()
{
    // The window goes first, while messages are still being caught.
    m_aa.reset();
    m_messages.Stop();
}

void TestHotkey::keySequence_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("answerFocused");
    QTest::addColumn<QString>("strokes");
    // One character per stroke: A = armed afterwards, - = not; O = the stroke opened the window.
    QTest::addColumn<QString>("armedAfter");
    QTest::addColumn<QString>("openedBy");

    QTest::newRow("title page: first then second letter opens") << 1 << false << "G M"
                                                                << "A-"
                                                                << ".O";
    QTest::newRow("results page: first then second letter opens") << 3 << false << "G M"
                                                                  << "A-"
                                                                  << ".O";
    QTest::newRow("questionnaire with nothing focused opens") << 2 << false << "G M"
                                                              << "A-"
                                                              << ".O";
    // Differs from the row above in the focus alone: a focused answer keeps the window from acting
    // on the letters, so nothing is even armed.
    QTest::newRow("questionnaire with an answer focused: nothing") << 2 << true << "G M"
                                                                   << "--"
                                                                   << "..";
    // Shift/CA is the press of Shift itself: its event carries the two modifiers already down, not
    // Shift.
    QTest::newRow("modifiers pressed one by one, then the letters") << 1 << false << "Ctrl/- Alt/C Shift/CA G M"
                                                                    << "---A-"
                                                                    << "....O";
    QTest::newRow("second letter first: no window, the next second letter opens") << 1 << false << "M G M"
                                                                                  << "-A-"
                                                                                  << "..O";
    // The release leaves the sequence armed; it is the new press of Shift that disarms it, so the
    // M that follows finds nothing to complete.
    QTest::newRow("Shift released and pressed again disarms") << 1 << false << "G ^Shift/CAS Shift/CA M"
                                                              << "AA--"
                                                              << "....";
    // The same with an event that already reports Shift as held: disarming must not depend on
    // which of the two states arrives.
    QTest::newRow("Shift pressed again with Shift already in the state disarms")
        << 1 << false << "G ^Shift/CAS Shift/CAS M"
        << "AA--"
        << "....";
    QTest::newRow("Ctrl released and pressed again disarms") << 1 << false << "G ^Ctrl/CAS Ctrl/AS M"
                                                             << "AA--"
                                                             << "....";
    QTest::newRow("Alt released and pressed again disarms") << 1 << false << "G ^Alt/CAS Alt/CS M"
                                                            << "AA--"
                                                            << "....";
    QTest::newRow("repeats of the first letter keep it armed") << 1 << false << "G G G M"
                                                               << "AAA-"
                                                               << "...O";
    QTest::newRow("another letter in between disarms") << 1 << false << "G X M"
                                                       << "A--"
                                                       << "...";
    QTest::newRow("releasing the first letter keeps it armed") << 1 << false << "G ^G/CAS M"
                                                               << "AA-"
                                                               << "..O";
    // A letter with the wrong modifiers is passed over and changes nothing, unlike a press of a
    // modifier key, which disarms.
    QTest::newRow("second letter with Ctrl+Alt only leaves it armed") << 1 << false << "G M/CA M"
                                                                      << "AA-"
                                                                      << "..O";
    QTest::newRow("second letter without modifiers leaves it armed") << 3 << false << "G M/- M"
                                                                     << "AA-"
                                                                     << "..O";
    QTest::newRow("first letter with Ctrl+Shift does not arm") << 1 << false << "G/CS M"
                                                               << "--"
                                                               << "..";
    QTest::newRow("second letter with Alt+Shift leaves it disarmed") << 1 << false << "M/AS M"
                                                                     << "--"
                                                                     << "..";
    // The first M opens and disarms, so the second M does nothing and a new G is needed.
    QTest::newRow("after the window closed the sequence starts again") << 1 << false << "G M M G M"
                                                                       << "A--A-"
                                                                       << ".O..O";
}

void TestHotkey::keySequence()
{
    QFETCH(int, page);
    QFETCH(bool, answerFocused);
    QFETCH(QString, strokes);
    QFETCH(QString, armedAfter);
    QFETCH(QString, openedBy);
    Taa &aa = *m_aa;
    int opened = 0;
    // The hook refers to locals of this function, so no stroke may be delivered once it has
    // returned. A failed comparison in here leaves the lambda before the count goes up.
    aa.OpenHiddenWindow = [&opened, &aa](Taa &owner) {
        QCOMPARE(&owner, &aa);
        ++opened;
    };
    // The results tab starts locked and would refuse to be selected for the rows on page 3.
    aa.MainTabStrip->Tabs[3].Enabled = true;
    aa.MainTabStrip->SelectTab(page);
    if (answerFocused) {
        aa.QuestionButtons[1]->setFocus(Qt::OtherFocusReason);
        QCOMPARE(QApplication::focusWidget(), aa.QuestionButtons[1]);
    }

    const QStringList list = strokes.split(QLatin1Char(' '));
    // Both strings are indexed by stroke below, so a row with a missing character has to stop
    // here.
    QCOMPARE(armedAfter.size(), list.size());
    QCOMPARE(openedBy.size(), list.size());
    for (qsizetype i = 0; i < list.size(); ++i) {
        const int openedBefore = opened;
        Deliver(aa, list[i]);
        QVERIFY2(aa.State.HotkeyArmed == (armedAfter[i] == QLatin1Char('A')), qPrintable(list[i]));
        // Compares the change made by this stroke, not the total. For "G M" the count goes 0, 0,
        // 1, which matches ".O".
        QVERIFY2(opened - openedBefore == (openedBy[i] == QLatin1Char('O') ? 1 : 0), qPrintable(list[i]));
    }
    QVERIFY(m_messages.Texts.isEmpty());
}

void TestHotkey::secondLetterOpensTheRealWindowModally()
{
    Taa &aa = *m_aa;
    Deliver(aa, QStringLiteral("G"));
    Deliver(aa, QStringLiteral("M"));

    // Open and modal once the key has been handled: no nested event loop holds the key.
    const QPointer<Tgg> seen = qobject_cast<Tgg *>(QApplication::activeModalWidget());
    // Null if no modal window is open or if it is of another type.
    QVERIFY(seen);
    QVERIFY(seen->isVisible());
    QCOMPARE(seen->parentWidget(), &aa);
    QVERIFY(seen->isModal());
    // The window system activates a window in its own time, so this waits; the focus check after
    // it relies on that.
    QTRY_COMPARE(QApplication::activeWindow(), seen.data());
    QCOMPARE(QApplication::focusWidget(), seen->Button1);
    QCOMPARE(seen->LaC->text(), BuildCreditText());
    QVERIFY(!aa.State.HotkeyArmed);

    // An ordinary letter without modifiers, sent to the focused button, closes the window.
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier, QStringLiteral("q"));
    QApplication::sendEvent(seen->Button1, &letter);
    // The window is hidden at once but destroyed later, so it can still be asked here. After the
    // wait below, the guarded pointer is null and must not be followed.
    QVERIFY(!seen->isVisible());
    QTRY_VERIFY(seen.isNull()); // destroyed once closed
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(m_messages.Texts.isEmpty());
}

// The tests need a QApplication for windows, focus and activation, which this macro creates.
QTEST_MAIN(TestHotkey)
#include "tst_hotkey.moc"
