/*
 * Tests the small dialog Tgg and what its button does to the main window Taa. init() builds a
 * shown main window before each test, and most tests parent a local Tgg to it with the callbacks
 * from HiddenWindowActions(); the step-order test uses a plain owner and recording callbacks
 * instead. Tests that depend on focus, painting or the shown frame go through showActive() first.
 * Messages caught on the way gather in m_messages, which the click and key tests require to be
 * empty.
 */
#include "hidden/hidden_window.h"

#include "app/main_window.h"
#include "content/content_tables.h"
#include "content/credit_text.h"
#include "platform/colours.h"
#include "platform/error_guard.h"
#include "platform/frame_placement.h"
#include "platform/program_fonts.h"
#include "platform/text_measure.h"
#include "tabstrip/tab_strip.h"
#include "tests/app/shown_main_window.h"
#include "tests/test_helpers.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <memory>

namespace {

// Rows of a picture that hold the darkest pixels: where the caption's text lies.
QRect TextInk(const QImage &picture)
{
    // A default QRect is null, and uniting it with a 1 x 1 rectangle gives just that rectangle, so
    // the first dark pixel starts the box and later ones widen it. With no pixel darker than 80 it
    // stays empty.
    QRect ink;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qGray(picture.pixel(x, y)) < 80)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

QStringList LabelTexts(const Taa &aa)
{
    QStringList texts;
    for (int k = 1; k <= 6; ++k)
        texts << aa.CategoryTextLabels[k]->text();
    return texts;
}

// A computation from the chosen answers, then the week buttons up to `week`.
void ShowWeek(Taa &aa, int32_t week)
{
    // The order is computed before stepping, so the steps already use it. From 0 each click moves
    // one week on: week = 5 takes five clicks, 0 takes none.
    aa.UpdateCategoryOrder();
    aa.State.WeekNumber = 0;
    for (int32_t w = 1; w <= week; ++w)
        aa.BuPlusLClick(aa.BuPlusL);
}

}

class TestHiddenWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void formHasItsCaptionSizeAndControls();
    void outerFrameIsCentredOnTheScreen();
    void centringDropsAnOddRemainder();
    void buttonHasTheFocusWhenOpened();
    void buttonCaptionWrapsInsideTheButton_data();
    void buttonCaptionWrapsInsideTheButton();
    void buttonRunsItsStepsInOrder();
    void buttonUnlocksTheResultsInTableOrder_data();
    void buttonUnlocksTheResultsInTableOrder();
    void typedCharacterClosesTheWindow_data();
    void typedCharacterClosesTheWindow();

private:
    void showActive(Tgg &gg);

    std::unique_ptr<Taa> m_aa;
    CaughtMessages m_messages;
};

void TestHiddenWindow::init()
{
    // Both traps are set before the window is built, so a warning or message during its
    // construction counts too.
    FailOnAnyWarning();
    m_messages.Start();
    m_aa = ShownMainWindow();
    QVERIFY(m_aa);
}

void TestHiddenWindow::cleanup()
{
    // The window goes first, so a message raised while it is destroyed is still caught.
    m_aa.reset();
    m_messages.Stop();
}

void TestHiddenWindow::showActive(Tgg &gg)
{
    // Activation can arrive after show() returns, so the wait runs the event loop until the window
    // is active; the focus and key tests rely on that.
    gg.show();
    QTRY_COMPARE(QApplication::activeWindow(), &gg);
}

void TestHiddenWindow::formHasItsCaptionSizeAndControls()
{
    Tgg gg(*m_aa, m_aa->HiddenWindowActions());
    QCOMPARE(gg.windowTitle(), QStringLiteral("Fenster schließen --->"));
    QCOMPARE(gg.size(), QSize(308, 115));
    QCOMPARE(gg.minimumSize(), QSize(308, 115));
    QCOMPARE(gg.maximumSize(), QSize(308, 115));
    QCOMPARE(gg.parentWidget(), m_aa.get());
    const Qt::WindowFlags flags = gg.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
    QCOMPARE(gg.font().family(), ProgramFontFamily());
    QCOMPARE(gg.font().pixelSize(), 11);
    QCOMPARE(gg.palette().color(QPalette::Window), ToQColor(Colours::BtnFace));

    const QRect screen = m_aa->screen()->geometry();
    // The frame is centred (offscreen it is none on Linux, 2 px a side on Windows).
    const QSize outer = gg.frameGeometry().size();
    // The dialog has not been shown here, so it must be centred already after construction.
    QCOMPARE(
        gg.pos(),
        QPoint(screen.x() + (screen.width() - outer.width()) / 2, screen.y() + (screen.height() - outer.height()) / 2));

    QCOMPARE(gg.Button1->geometry(), QRect(10, 25, 250, 30));
    QCOMPARE(gg.Button1->text(), QStringLiteral("Register-Tab freischalten + Texte sortieren"));
    // The expected label size is measured from the credit text in the label's own font, so it
    // follows a change of the text. An empty text would prove nothing, hence the check.
    const QString credit = BuildCreditText();
    QVERIFY(!credit.isEmpty());
    QCOMPARE(gg.LaC->text(), credit);
    QCOMPARE(gg.LaC->geometry(), QRect(60, 70, TextWidth(gg.LaC->font(), credit), WindowsTextHeight(gg.LaC->font())));
}

void TestHiddenWindow::outerFrameIsCentredOnTheScreen()
{
    // The dialog's frame is learnt only once it is shown, and differs from the main window's.
    SetFrameMarginsSource([](const QWidget *w) { return w->isVisible() ? QMargins(3, 22, 3, 3) : QMargins(); });
    // A failed QCOMPARE leaves the function at once, so a guard resets the margins source; a last
    // statement would be skipped and the made-up frame would reach later tests.
    const auto restore = qScopeGuard([] { SetFrameMarginsSource({}); });
    Tgg gg(*m_aa, m_aa->HiddenWindowActions());
    showActive(gg);
    // Outer 314 x 140 on the offscreen screen of 800 x 800: 243, 330; the client 3, 22 inside.
    QCOMPARE(m_aa->screen()->geometry(), QRect(0, 0, 800, 800));
    QCOMPARE(gg.geometry(), QRect(246, 352, 308, 115));
}

void TestHiddenWindow::centringDropsAnOddRemainder()
{
    // The side margins add 4 + 3 = 7 and the upper and lower ones 23 + 3 = 26, so both outer sizes
    // are odd and the halves are not whole. Rounding up would put the client at 247, 353.
    SetFrameMarginsSource([](const QWidget *w) { return w->isVisible() ? QMargins(4, 23, 3, 3) : QMargins(); });
    const auto restore = qScopeGuard([] { SetFrameMarginsSource({}); });
    Tgg gg(*m_aa, m_aa->HiddenWindowActions());
    showActive(gg);
    // Outer 315 x 141 on 800 x 800: (800 - 315) div 2 = 242, (800 - 141) div 2 = 329.
    QCOMPARE(gg.geometry(), QRect(242 + 4, 329 + 23, 308, 115));
}

void TestHiddenWindow::buttonHasTheFocusWhenOpened()
{
    Tgg gg(*m_aa, m_aa->HiddenWindowActions());
    showActive(gg);
    QCOMPARE(QApplication::focusWidget(), gg.Button1);
}

void TestHiddenWindow::buttonCaptionWrapsInsideTheButton_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("lines");
    QTest::newRow("designed size: one line") << QSize(250, 30) << 1;
    QTest::newRow("half as wide: two lines") << QSize(125, 44) << 2;
}

void TestHiddenWindow::buttonCaptionWrapsInsideTheButton()
{
    QFETCH(QSize, size);
    QFETCH(int, lines);
    Tgg gg(*m_aa, m_aa->HiddenWindowActions());
    showActive(gg);
    // Just the button is resized, and grab() paints it at the new size without waiting for a
    // repaint.
    gg.Button1->resize(size);
    const QImage picture = gg.Button1->grab().toImage();
    const QRect ink = TextInk(picture);
    const int lineHeight = QFontMetrics(gg.Button1->font()).height();

    QVERIFY(!ink.isEmpty());
    QVERIFY(QRect(QPoint(2, 2), size - QSize(4, 4)).contains(ink));
    // right() and bottom() name the last pixel inside, hence the - 1. In a width of 250, ink from
    // 12 to 237 leaves 12 px free on both sides.
    QVERIFY(std::abs(ink.left() - (size.width() - 1 - ink.right())) <= 2);
    QVERIFY(std::abs(ink.top() - (size.height() - 1 - ink.bottom())) <= 3);
    // One line of text may be at most one line height tall; two lines must be taller than one and
    // at most two. A caption cut off instead of wrapped fails the second case.
    QVERIFY(ink.height() > (lines - 1) * lineHeight);
    QVERIFY(ink.height() <= lines * lineHeight);
}

void TestHiddenWindow::buttonRunsItsStepsInOrder()
{
    QStringList steps;
    // The owner is declared before gg, so the child dialog is destroyed first and the owner does
    // not try to delete a local object.
    QWidget owner;
    Tgg gg(owner,
           {[&steps] { steps << QStringLiteral("unlock"); }, [&steps] { steps << QStringLiteral("order"); },
            [&steps] { steps << QStringLiteral("frames"); }, [&steps] { steps << QStringLiteral("select"); }});
    gg.Button1Click();
    QCOMPARE(steps,
             QStringList({QStringLiteral("unlock"), QStringLiteral("order"), QStringLiteral("frames"),
                          QStringLiteral("select")}));
}

void TestHiddenWindow::buttonUnlocksTheResultsInTableOrder_data()
{
    QTest::addColumn<int>("week"); // 0: before any computation
    QTest::addColumn<int>("mark");
    QTest::newRow("before any computation, tab 3 crossed") << 0 << -1;
    QTest::newRow("after a computation, week 5 on view") << 5 << -1;
    QTest::newRow("after a finished console, tab 3 ticked") << 5 << 1;
}

void TestHiddenWindow::buttonUnlocksTheResultsInTableOrder()
{
    QFETCH(int, week);
    QFETCH(int, mark);
    Taa &aa = *m_aa;
    if (week > 0) {
        // These answers must give an order that differs from the table order, which is checked
        // below before the dialog opens.
        for (int answer : {2, 11, 15, 21, 34})
            aa.QuestionButtons[answer]->click();
        ShowWeek(aa, week);
    }
    auto &tabs = aa.MainTabStrip->Tabs;
    // The mark is set directly, without a console run, so the comparison after the click shows
    // whether unlocking keeps it.
    tabs[3].Mark = TabMark(mark);
    const QStringList labels = LabelTexts(aa);
    const QString weekLabel = aa.LaSeiteNr->text();
    QCOMPARE(labels.join(QString()).isEmpty(), week == 0);
    if (week > 0) {
        bool identity = true;
        // One category with another number at this week is enough. If each had 5 at week 5, the
        // shown texts would be the same in either order.
        for (int k = 1; k <= 6; ++k)
            identity = identity && aa.State.CategoryOrder[k][week] == week;
        QVERIFY(!identity); // the answers' order, so the table order shows a change
    }

    Tgg gg(aa, aa.HiddenWindowActions());
    showActive(gg);
    // Goes through the button's own mouse handling, unlike the direct call in
    // buttonRunsItsStepsInOrder().
    QTest::mouseClick(gg.Button1, Qt::LeftButton, {}, gg.Button1->rect().center());

    QVERIFY(gg.isVisible());
    QVERIFY(tabs[3].Enabled);
    QCOMPARE(tabs[3].Mark, TabMark(mark));
    QCOMPARE(aa.MainTabStrip->Selected, 3);
    QVERIFY(!aa.PaTexte->isHidden());
    QVERIFY(aa.PaCopy->isHidden());
    QVERIFY(!aa.TimerSterne->isActive());
    QCOMPARE(aa.State.WeekNumber, week);
    // The click replaces the order but leaves the texts on view as they were.
    QCOMPARE(LabelTexts(aa), labels);
    QCOMPARE(aa.LaSeiteNr->text(), weekLabel);
    for (int k = 1; k <= 6; ++k) {
        QCOMPARE(aa.State.CategoryOrder[k].size(), aa.State.CategoryTexts[k].size());
        // In table order each entry from 1 on equals its own index; the size check before it rules
        // out a list that is too short to show a gap.
        for (int w = 1; w < int(aa.State.CategoryOrder[k].size()); ++w)
            QCOMPARE(aa.State.CategoryOrder[k][w], w);
    }
    // The frame's border around its text label shows the new colour.
    const QImage page = aa.PaTexte->grab().toImage();
    for (int k = 1; k <= 6; ++k) {
        const QRect frame = aa.CategoryPanels[k]->geometry();
        for (const QPoint &p : {frame.topLeft() + QPoint(2, 2), frame.topRight() + QPoint(-2, 2)})
            QCOMPARE(page.pixelColor(p), ToQColor(Colours::Lime));
    }
    // The table order shows from the next step on.
    aa.BuPlusLClick(aa.BuPlusL);
    for (int k = 1; k <= 6; ++k)
        QCOMPARE(aa.CategoryTextLabels[k]->text(), DisplayText(aa.State.CategoryTexts[k][week + 1]));
    QVERIFY(m_messages.Texts.isEmpty());
}

void TestHiddenWindow::typedCharacterClosesTheWindow_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("autoRepeat");
    QTest::addColumn<bool>("buttonFocused");
    QTest::addColumn<bool>("closes");
    const int noModifier = int(Qt::NoModifier);
    const int chord = int(Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    QTest::newRow("letter on the focused button") << int(Qt::Key_A) << "a" << noModifier << false << true << true;
    QTest::newRow("letter with nothing focused") << int(Qt::Key_A) << "a" << noModifier << false << false << true;
    QTest::newRow("umlaut") << int(Qt::Key_Adiaeresis) << "Ä" << int(Qt::ShiftModifier) << false << true << true;
    QTest::newRow("digit") << int(Qt::Key_7) << "7" << noModifier << false << true << true;
    QTest::newRow("space does not click the button")
        << int(Qt::Key_Space) << " " << noModifier << false << true << true;
    QTest::newRow("Enter does not click the button")
        << int(Qt::Key_Return) << "\r" << noModifier << false << true << true;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << "\x1b" << noModifier << false << true << true;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << "\b" << noModifier << false << true << true;
    QTest::newRow("Tab") << int(Qt::Key_Tab) << "\t" << noModifier << false << true << true;
    QTest::newRow("Shift alone") << int(Qt::Key_Shift) << "" << noModifier << false << true << false;
    QTest::newRow("F5") << int(Qt::Key_F5) << "" << noModifier << false << true << false;
    QTest::newRow("arrow key") << int(Qt::Key_Left) << "" << noModifier << false << true << false;
    QTest::newRow("Delete, text 0x7f") << int(Qt::Key_Delete) << "\x7f" << noModifier << false << true << false;
    // M is the 13th letter, so Ctrl gives it character 13, the carriage return that Enter brings
    // as well. Enter closes the window and this must not, so the text alone cannot decide.
    QTest::newRow("sequence M held, auto-repeated") << int(Qt::Key_M) << "\r" << chord << true << true << false;
    QTest::newRow("sequence G again, text 0x07") << int(Qt::Key_G) << "\x07" << chord << false << true << false;
    QTest::newRow("Ctrl+A, text 0x01") << int(Qt::Key_A) << "\x01" << int(Qt::ControlModifier) << false << true
                                       << false;
    // The same key and text as the first row, which closes the window; just the modifier differs.
    QTest::newRow("Alt+A") << int(Qt::Key_A) << "a" << int(Qt::AltModifier) << false << true << false;
}

void TestHiddenWindow::typedCharacterClosesTheWindow()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(int, modifiers);
    QFETCH(bool, autoRepeat);
    QFETCH(bool, buttonFocused);
    QFETCH(bool, closes);
    Tgg gg(*m_aa, m_aa->HiddenWindowActions());
    showActive(gg);
    if (!buttonFocused)
        gg.Button1->clearFocus();
    // Qt delivers keys to the focused widget, or to the window when nothing has the focus, and the
    // test does the same.
    QWidget *receiver = QApplication::focusWidget() ? QApplication::focusWidget() : &gg;
    QCOMPARE(receiver == gg.Button1, buttonFocused);

    const auto held = Qt::KeyboardModifiers(modifiers);
    // The event is built by hand so that key, text, modifiers and repeat can be set independently
    // of any keyboard layout.
    QKeyEvent press(QEvent::KeyPress, key, held, text, autoRepeat);
    QApplication::sendEvent(receiver, &press);
    // A push button clicks when Space is released, not when it is pressed, so without the release
    // an unwanted click would go unseen.
    QKeyEvent release(QEvent::KeyRelease, key, held, text, autoRepeat);
    QApplication::sendEvent(receiver, &release);

    QCOMPARE(gg.isVisible(), !closes);
    // A click would have unlocked and selected tab 3, so these two lines show that the key did not
    // press the button.
    QVERIFY(!m_aa->MainTabStrip->Tabs[3].Enabled);
    QCOMPARE(m_aa->MainTabStrip->Selected, 1);
    QVERIFY(m_messages.Texts.isEmpty());
}

QTEST_MAIN(TestHiddenWindow)
#include "tst_hidden_window.moc"
