/*
 * Checks how an answer button reacts to keys, focus and painting, on a small window of its own
 * without the rest of the program. Every test starts from fresh, unchecked answers, sends real key
 * events to the focused one, and then compares three things that can differ: which answers are
 * checked, where the focus is, and which clicks were sent. The last test compares rendered images
 * to find out what the focus adds to a plain radio button.
 */
#include "app/answer_button.h"
#include "tests/test_helpers.h"

#include <QLabel>
#include <QtTest>

#include <memory>

// Two questions of four answers each, on panels with a question line above the answers.
class TestAnswerButton : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void choosingKeys_data();
    void choosingKeys();
    void choiceIsAnnounced();
    void focusFrameOnlyWhileFocused();
    void arrowsStillMoveTheFocusWithoutChoosing_data();
    void arrowsStillMoveTheFocusWithoutChoosing();

private:
    // Names of the checked answers in the order of m_answers, joined by spaces, such as "1.2 2.1";
    // empty if none is checked.
    QString checkedAnswers() const;

    std::unique_ptr<QWidget> m_window;
    QList<AnswerButton *> m_answers; // question 1: 0-3, question 2: 4-7
    // Object names of the clicked answers, in the order of the clicks since init.
    QStringList m_clicks;
};

void TestAnswerButton::init()
{
    FailOnAnyWarning();
    m_window = std::make_unique<QWidget>();
    m_window->resize(400, 300);
    m_answers.clear();
    m_clicks.clear();
    // The answer with index q * 4 + a is named by question and number, both from 1: index 6 is q =
    // 1, a = 2 and so "2.3". Each question has its own panel, which keeps the choices of the two
    // apart. The label is a child of the panel too, so a key that looks for the first answer must
    // not take the first child.
    for (int q = 0; q < 2; ++q) {
        auto *panel = new QWidget(m_window.get());
        panel->setGeometry(0, q * 130, 400, 120);
        new QLabel(QStringLiteral("Frage %1").arg(q + 1), panel);
        for (int a = 0; a < 4; ++a) {
            auto *answer = new AnswerButton(QStringLiteral("Antwort %1").arg(a + 1), panel);
            answer->setObjectName(QStringLiteral("%1.%2").arg(q + 1).arg(a + 1));
            // The answers start below the question line at 20, 45, 70 and 95, so the last ends at
            // 120, the height of the panel.
            answer->setGeometry(0, 20 + a * 25, 200, 25);
            // Listens to clicked and not to toggled: it is sent even if the answer was already
            // checked, and setChecked does not send it, so preparing a test leaves the list empty.
            connect(answer, &QAbstractButton::clicked, this, [this, answer] { m_clicks << answer->objectName(); });
            m_answers << answer;
        }
    }
    m_window->show();
    // Without an active window setFocus does not take effect, and the keys and focus checks would
    // fail for the wrong reason.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

// Deletes the panels and answers along with the window. The pointers in m_answers are not to be
// used again until the next init has refilled the list.
void TestAnswerButton::cleanup()
{
    m_window.reset();
}

QString TestAnswerButton::checkedAnswers() const
{
    QStringList checked;
    for (const AnswerButton *answer : m_answers) {
        if (answer->isChecked())
            checked << answer->objectName();
    }
    return checked.join(QLatin1Char(' '));
}

void TestAnswerButton::choosingKeys_data()
{
    QTest::addColumn<QString>("chosenBefore"); // answers checked before, by object name
    QTest::addColumn<QString>("focused");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("chosenAfter");
    QTest::addColumn<QString>("focusAfter");
    QTest::addColumn<QStringList>("clicks");
    const int none = Qt::NoModifier;
    QTest::newRow("PgDn") << "1.2 2.1"
                          << "1.2" << int(Qt::Key_PageDown) << none << "1.3 2.1"
                          << "1.3" << QStringList{"1.3"};
    QTest::newRow("PgUp") << "1.2"
                          << "1.2" << int(Qt::Key_PageUp) << none << "1.1"
                          << "1.1" << QStringList{"1.1"};
    QTest::newRow("Home") << "1.3"
                          << "1.3" << int(Qt::Key_Home) << none << "1.1"
                          << "1.1" << QStringList{"1.1"};
    QTest::newRow("End") << "2.2"
                         << "2.2" << int(Qt::Key_End) << none << "2.4"
                         << "2.4" << QStringList{"2.4"};
    // The page keys stop at the ends of a question: no wrap to the other end, no step into the
    // next question, and no click. Home on a chosen first answer, in contrast, clicks it again.
    QTest::newRow("PgDn on the last answer") << "1.4"
                                             << "1.4" << int(Qt::Key_PageDown) << none << "1.4"
                                             << "1.4" << QStringList{};
    QTest::newRow("PgUp on the first answer") << "2.1"
                                              << "2.1" << int(Qt::Key_PageUp) << none << "2.1"
                                              << "2.1" << QStringList{};
    QTest::newRow("Home on the chosen first answer") << "1.1"
                                                     << "1.1" << int(Qt::Key_Home) << none << "1.1"
                                                     << "1.1" << QStringList{"1.1"};
    QTest::newRow("PgDn, nothing chosen: the focused answer counts") << ""
                                                                     << "1.1" << int(Qt::Key_PageDown) << none << "1.2"
                                                                     << "1.2" << QStringList{"1.2"};
    QTest::newRow("Home, nothing chosen, on the first answer") << ""
                                                               << "1.1" << int(Qt::Key_Home) << none << "1.1"
                                                               << "1.1" << QStringList{"1.1"};
    // The step counts from the focus and not from the choice: with 1.1 chosen and 1.3 focused, the
    // key leads to 1.4 and not to 1.2.
    QTest::newRow("PgDn from an answer not chosen") << "1.1"
                                                    << "1.3" << int(Qt::Key_PageDown) << none << "1.4"
                                                    << "1.4" << QStringList{"1.4"};
    QTest::newRow("Space on an answer not chosen") << "1.1"
                                                   << "1.3" << int(Qt::Key_Space) << none << "1.3"
                                                   << "1.3" << QStringList{"1.3"};
    QTest::newRow("Space on the chosen answer") << "1.2"
                                                << "1.2" << int(Qt::Key_Space) << none << "1.2"
                                                << "1.2" << QStringList{"1.2"};
    // With Ctrl or Shift held the same keys must leave choice, focus and clicks as they were.
    QTest::newRow("Ctrl+PgDn is not an answer key")
        << "1.2"
        << "1.2" << int(Qt::Key_PageDown) << int(Qt::ControlModifier) << "1.2"
        << "1.2" << QStringList{};
    QTest::newRow("Shift+End is not an answer key") << "1.2"
                                                    << "1.2" << int(Qt::Key_End) << int(Qt::ShiftModifier) << "1.2"
                                                    << "1.2" << QStringList{};
}

void TestAnswerButton::choosingKeys()
{
    QFETCH(QString, chosenBefore);
    QFETCH(QString, focused);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, chosenAfter);
    QFETCH(QString, focusAfter);
    QFETCH(QStringList, clicks);
    // An empty cell gives no names at all, because empty parts are skipped. The focus is set after
    // the checks, so a row can put it on an answer that is not chosen.
    for (const QString &name : chosenBefore.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        m_window->findChild<AnswerButton *>(name)->setChecked(true);
    auto *start = m_window->findChild<AnswerButton *>(focused);
    start->setFocus(Qt::TabFocusReason);
    QTest::keyClick(start, Qt::Key(key), Qt::KeyboardModifiers::fromInt(modifiers));
    QCOMPARE(checkedAnswers(), chosenAfter);
    QCOMPARE(QApplication::focusWidget()->objectName(), focusAfter);
    QCOMPARE(m_clicks, clicks);
}

void TestAnswerButton::choiceIsAnnounced()
{
    // A screen reader hears of the focus first, then of the check, both from Qt: so the
    // answer must hold the focus by the time it becomes checked.
    QStringList focusedWhenChecked;
    // The connections end with this function, before the list they write to.
    const QObject listening;
    for (AnswerButton *answer : m_answers) {
        // Toggled is sent in the middle of the change, which makes it the place to see whether the
        // focus has already arrived. The answer that loses its check sends it as well and is left
        // out.
        connect(answer, &QAbstractButton::toggled, &listening, [seen = &focusedWhenChecked, answer](bool checked) {
            if (checked)
                *seen << answer->objectName() + (answer->hasFocus() ? QStringLiteral(" focused") : QString());
        });
    }
    // This preparation checks 1.2 before giving it the focus and so adds an entry of its own. The
    // list is cleared before the keys that count: PgDn from 1.2 to 1.3, then End from 1.3 to 1.4.
    m_answers[1]->setChecked(true);
    m_answers[1]->setFocus(Qt::TabFocusReason);
    focusedWhenChecked.clear();
    QTest::keyClick(m_answers[1], Qt::Key_PageDown);
    QTest::keyClick(m_answers[2], Qt::Key_End);
    QCOMPARE(focusedWhenChecked, (QStringList{"1.3 focused", "1.4 focused"}));
}

void TestAnswerButton::arrowsStillMoveTheFocusWithoutChoosing_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Left") << int(Qt::Key_Left);
    QTest::newRow("Up") << int(Qt::Key_Up);
    QTest::newRow("Right") << int(Qt::Key_Right);
    QTest::newRow("Down") << int(Qt::Key_Down);
}

// All four keys are expected to end on 2.3. With one answer per question in the tab order there
// are only two stops, so going forward and going back from 1.2 lead to the same place.
void TestAnswerButton::arrowsStillMoveTheFocusWithoutChoosing()
{
    QFETCH(int, key);
    // Chosen as a user does, so that each question keeps only its chosen answer in the tab order.
    m_answers[6]->setFocus(Qt::TabFocusReason);
    m_answers[6]->setChecked(true);
    m_answers[1]->setFocus(Qt::TabFocusReason);
    m_answers[1]->setChecked(true);
    QTest::keyClick(m_answers[1], Qt::Key(key));
    QCOMPARE(QApplication::focusWidget(), m_answers[6]);
    QCOMPARE(checkedAnswers(), QStringLiteral("1.2 2.3"));
    // Neither the preparation with setChecked nor the arrow key may count as a click.
    QCOMPARE(m_clicks, QStringList());
}

void TestAnswerButton::focusFrameOnlyWhileFocused()
{
    // A plain radio button beside it shows what the style alone draws.
    auto *plain = new QRadioButton(QStringLiteral("Antwort 2"), m_answers[1]->parentWidget());
    // Same size, text and panel as the answer, so both are drawn with the same palette and their
    // images can be compared as a whole.
    plain->setGeometry(m_answers[1]->geometry().translated(210, 0));
    plain->show();
    QPalette colours = m_answers[1]->parentWidget()->palette();
    // A light background and black text let the frame be recognised by its colour in the pixel
    // check below.
    colours.setColor(QPalette::Window, QColor(136, 255, 255));
    colours.setColor(QPalette::WindowText, QColor(0, 0, 0));
    m_answers[1]->parentWidget()->setPalette(colours);
    m_answers[1]->parentWidget()->setAutoFillBackground(true);

    const QImage unfocused = m_answers[1]->grab().toImage();
    QCOMPARE(unfocused, plain->grab().toImage());

    m_answers[1]->setFocus(Qt::OtherFocusReason);
    QVERIFY(m_answers[1]->hasFocus());
    const QImage focused = m_answers[1]->grab().toImage();
    // The loops use one pair of coordinates for both images, so the sizes have to agree first.
    QCOMPARE(focused.size(), unfocused.size());
    int changed = 0;
    // Each pixel that the focus changed must be black, the text colour set above. A pixel that was
    // black before does not count as changed.
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x) {
            if (focused.pixel(x, y) == unfocused.pixel(x, y))
                continue;
            ++changed;
            QCOMPARE(QColor(focused.pixel(x, y)), QColor(0, 0, 0));
        }
    }
    // Without a lower limit the loop would also pass if no frame were drawn at all. The count is
    // printed when the check fails.
    QVERIFY2(changed >= 40, qPrintable(QString::number(changed)));

    m_answers[1]->clearFocus();
    // Once the focus is gone the image must equal the first one exactly, with nothing of the frame
    // left behind.
    QCOMPARE(m_answers[1]->grab().toImage(), unfocused);
}

QTEST_MAIN(TestAnswerButton)
#include "tst_answer_button.moc"
