#include "app/main_window.h"
#include "app/results_sharing.h"
#include "platform/accessible_events.h"
#include "shown_main_window.h"
#include "tabstrip/tab_strip.h"
#include "tests/test_helpers.h"
#include "widgets/spoken_notice.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// One line of an object's text as a review of the screen reads it: its words and its place.
struct ReviewLine
{
    QString Text;
    QRect Place;
};
QList<ReviewLine> ReviewLines(QAccessibleInterface *iface)
{
    QList<ReviewLine> lines;
    QAccessibleTextInterface *text = iface->textInterface();
    if (!text)
        return lines;
    int start = 0;
    int end = 0;
    for (int offset = 0; offset < text->characterCount(); offset = std::max(end, offset + 1)) {
        const QString line = text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end);
        lines << ReviewLine{line.trimmed(), text->characterRect(start)};
    }
    return lines;
}

// What the window tells a screen reader. Offscreen no bridge listens, and Qt passes on
// nothing of its own: the events it would send on a widget's show and focus are taken from
// the widget events, the program's own from its sink.
struct Heard
{
    QAccessible::Event Type;
    QObject *Object;
    int Child;
};
QList<Heard> &HeardEvents()
{
    static QList<Heard> heard;
    return heard;
}
// The texts a reader speaks without a focus: every notification, when it is shown.
QStringList &Spoken()
{
    static QStringList spoken;
    return spoken;
}

class Listener : public QObject
{
    Q_OBJECT
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!watched->isWidgetType() || event->spontaneous())
            return false;
        if (event->type() == QEvent::Show) {
            HeardEvents() << Heard{QAccessible::ObjectShow, watched, -1};
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(watched);
            if (iface && iface->role() == QAccessible::Notification)
                Spoken() << iface->text(QAccessible::Name);
        } else if (event->type() == QEvent::FocusIn) {
            HeardEvents() << Heard{QAccessible::Focus, watched, -1};
        }
        return false;
    }
};

// Messages go out once the running handler has ended.
void LetNoticesGo()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

const QString Intro = QStringLiteral("Das Program fragt ein paar Planeten nach weiteren Daten. Bitte warten...");
const QString Outro = QStringLiteral("Fertig. Du kannst dir nun auf der nächsten Seite dein Gruselomat ansehen.");
const QString Unlocked = QStringLiteral("Reiter „dein Gruselomat für die nächsten Wochen“ freigeschaltet.");
const QString MoneyWeek2 =
    QStringLiteral("Die Sterne raten dir zu einer Gehaltsverhandlung. Dein Chef rät dir, dir andere Sterne zu suchen.");

} // namespace

Q_DECLARE_METATYPE(QList<int>)

// What a screen reader hears of the console, the results and the menu, where no focus moves,
// and what Tab reaches, all as the accessibility bridge receives it.
class TestScreenReaderSpeech : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startSaysThePageAndTheKeys();
    void reviewReadsTheTitleLinesWhereTheyAreDrawn();
    void reviewReadsEachTextUnderItsCaption();
    void consoleRunIsHeard();
    void computeKeyWithoutFiveAnswersIsHeard();
    void resultsAreHeard_data();
    void resultsAreHeard();
    void tabReachesTheTextsOfTheWeekShown();
    void readingStopsPassKeysToTheWindow_data();
    void readingStopsPassKeysToTheWindow();
    void leavingAPageGivesTheFocusBackToTheTab();
    void shownPagesGetNewAccessibleObjects_data();
    void shownPagesGetNewAccessibleObjects();
    void questionnaireIsAPanelWithItsWelcome();

private:
    void answerFirstQuestions();
    void runConsole();
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // The letters pressed one after the other while Ctrl, Alt and Shift stay held.
    void holdAllAndType(std::initializer_list<int> letters);

    Listener m_listener;
    std::unique_ptr<Taa> m_aa;
    CaughtMessages m_messages;
};

void TestScreenReaderSpeech::initTestCase()
{
    qApp->installEventFilter(&m_listener);
}

void TestScreenReaderSpeech::init()
{
    QTest::failOnWarning(AnyWarningButPopupNotes());
    m_messages.Start();
    m_aa = ShownMainWindow();
    QVERIFY(m_aa);
    HeardEvents().clear();
    Spoken().clear();
    SetAccessibleEventSink([](QAccessibleEvent &event) {
        HeardEvents() << Heard{event.type(), event.object(), event.child()};
    });
}

void TestScreenReaderSpeech::cleanup()
{
    SetAccessibleEventSink(nullptr);
    if (m_aa)
        m_aa->Sharing->Menu->hide();
    m_aa.reset();
    QVERIFY(m_messages.Texts.isEmpty());
    m_messages.Stop();
}

void TestScreenReaderSpeech::press(int key, Qt::KeyboardModifiers modifiers)
{
    QWidget *receiver = QApplication::focusWidget() ? QApplication::focusWidget() : m_aa.get();
    QTest::keyClick(receiver, Qt::Key(key), modifiers);
    LetNoticesGo();
}

void TestScreenReaderSpeech::holdAllAndType(std::initializer_list<int> letters)
{
    for (int letter : letters) {
        QWidget *receiver = QApplication::focusWidget() ? QApplication::focusWidget() : m_aa.get();
        QKeyEvent event(QEvent::KeyPress, letter, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
        QApplication::sendEvent(receiver, &event);
    }
}

void TestScreenReaderSpeech::answerFirstQuestions()
{
    m_aa->MainTabStrip->SelectTab(QuestionnaireTab);
    for (int answer : FirstAnswers)
        m_aa->QuestionButtons[std::size_t(answer)]->click();
}

void TestScreenReaderSpeech::runConsole()
{
    answerFirstQuestions();
    press(Qt::Key_Return, Qt::ControlModifier);
    for (int tick = 1; tick < 5000 && m_aa->TimerDos->isActive(); ++tick) {
        m_aa->TimerDosTimer();
        LetNoticesGo();
    }
    QVERIFY(!m_aa->TimerDos->isActive());
}

void TestScreenReaderSpeech::startSaysThePageAndTheKeys()
{
    // Said once the window is first active, after its title; never again.
    Taa &aa = *m_aa;
    QCOMPARE(
        aa.Notice->Spoken(),
        QStringLiteral("Seite Hersteller-Information. Strg+Tab: nächste Seite, Tab: durch die Seite, Strg+Q: Ende."));
    QEvent deactivated(QEvent::WindowDeactivate);
    QEvent activated(QEvent::WindowActivate);
    QApplication::sendEvent(&aa, &deactivated);
    QApplication::sendEvent(&aa, &activated);
    LetNoticesGo();
    QCOMPARE(Spoken(), QStringList());
}

void TestScreenReaderSpeech::reviewReadsTheTitleLinesWhereTheyAreDrawn()
{
    Taa &aa = *m_aa;
    QAccessibleInterface *title = QAccessible::queryAccessibleInterface(aa.ImSterne);
    QStringList texts;
    int top = -1;
    for (const ReviewLine &line : ReviewLines(title)) {
        texts << line.Text;
        QVERIFY(title->rect().contains(line.Place));
        QVERIFY2(line.Place.top() > top, qPrintable(line.Text));
        top = line.Place.bottom();
    }
    QCOMPARE(texts, title->text(QAccessible::Description).split('\n'));
}

void TestScreenReaderSpeech::reviewReadsEachTextUnderItsCaption()
{
    // A review of the screen reads by lines across the whole window: three texts side by
    // side would run together on one. Each cell lies, for the review, in a band of its own,
    // the bands one under the other in the order of the texts: the caption, the text of its
    // picture, then the text's lines.
    runConsole();
    Taa &aa = *m_aa;
    press(Qt::Key_Tab, Qt::ControlModifier);
    const QStringList captions = {"Gesundheit", "Geld", "Beruf", "Liebe", "Ficki-Ficki", "das passiert außerdem"};
    const QList<QWidget *> pictures = {aa.ImGesundheit, aa.ImGeld, aa.ImBeruf, aa.ImLiebe, aa.ImFick, aa.ImMinuten};
    const QRect window(aa.mapToGlobal(QPoint(0, 0)), aa.size());
    // Each caption is in the tree once, as its picture's name: the label it is drawn by is not.
    std::function<int(QAccessibleInterface *, const QString &)> named = [&](QAccessibleInterface *iface,
                                                                            const QString &name) {
        int found = iface->text(QAccessible::Name) == name ? 1 : 0;
        for (int i = 0; i < iface->childCount(); ++i)
            found += named(iface->child(i), name);
        return found;
    };
    for (const QString &caption : captions)
        QCOMPARE(named(QAccessible::queryAccessibleInterface(aa.PaTexte), caption), 1);
    int top = aa.PaTexte->mapToGlobal(QPoint(0, 40)).y() - 1;
    for (int k = 1; k <= 6; ++k) {
        QAccessibleInterface *picture = QAccessible::queryAccessibleInterface(pictures[k - 1]);
        const QList<ReviewLine> caption = ReviewLines(picture);
        QCOMPARE(caption.size(), 1);
        QCOMPARE(caption.first().Text, captions[k - 1]);
        QCOMPARE(picture->text(QAccessible::Name), captions[k - 1]);
        const QList<ReviewLine> text = ReviewLines(QAccessible::queryAccessibleInterface(aa.CategoryTextLabels[k]));
        QVERIFY(text.size() > 1);
        QString joined;
        for (const ReviewLine &line : text)
            joined += line.Text;
        QCOMPARE(joined.remove(' '), aa.CategoryTextLabels[k]->text().simplified().remove(' '));
        for (const ReviewLine &line : caption + text) {
            QVERIFY2(line.Place.top() > top, qPrintable(line.Text));
            QVERIFY(window.contains(line.Place));
            QCOMPARE(line.Place.left(), pictures[k - 1]->mapToGlobal(QPoint(0, 0)).x());
            top = line.Place.bottom();
        }
    }
}

void TestScreenReaderSpeech::consoleRunIsHeard()
{
    // Tick by tick, as the console's timer drives it: the opening line once the first tick's
    // flood of state changes has passed, then each planet when it begins to receive and when
    // it ends, several together, at most one message every 20 ticks.
    const QList<std::pair<int, QString>> expected = {
        {20, Intro},
        {71, "Merkuhr: empfange Daten"},
        {111, "Mars: empfange Daten"},
        {131, "Saturn: empfange Daten. Uhranus: empfange Daten. Jupiter: empfange Daten"},
        {151, "Neptun: empfange Daten. Sonne: empfange Daten"},
        {171, "Pluto: empfange Daten"},
        {191, "Ceres: empfange Daten. Eris: empfange Daten"},
        {211, "Venus: empfange Daten"},
        {231, "Merkuhr: fertig"},
        {350, "Saturn: fertig"},
        {370, "Uhranus: fertig"},
        {390, "Jupiter: fertig"},
        {410, "Sonne: fertig"},
        {430, "Mars: fertig"},
        {510, "Neptun: fertig. Ceres: fertig"},
        {530, "Alvin: abgebrochen. Virus: fertig"},
        {550, "Dave: abgebrochen"},
        {590, "Eris: fertig"},
        {610, Outro},
        {610, Unlocked},
    };
    Taa &aa = *m_aa;
    answerFirstQuestions();
    press(Qt::Key_Return, Qt::ControlModifier);
    QVERIFY(aa.TimerDos->isActive());
    QCOMPARE(Spoken(), QStringList());
    QList<std::pair<int, QString>> heard;
    for (int tick = 1; tick <= 700 && aa.TimerDos->isActive(); ++tick) {
        aa.TimerDosTimer();
        LetNoticesGo();
        for (const QString &text : std::as_const(Spoken()))
            heard << std::pair{tick, text};
        Spoken().clear();
    }
    QCOMPARE(heard, expected);
    // Said by the one notice of the window, the closing line by itself.
    QCOMPARE(aa.Notice->Spoken(), Unlocked);
    // Hidden once said, so that a review of the screen does not find it.
    QVERIFY(aa.Notice->isHidden());
    QCOMPARE(QAccessible::queryAccessibleInterface(aa.Notice)->role(), QAccessible::Notification);
}

void TestScreenReaderSpeech::computeKeyWithoutFiveAnswersIsHeard()
{
    Taa &aa = *m_aa;
    aa.MainTabStrip->SelectTab(QuestionnaireTab);
    for (int answer : {FirstAnswers[0], FirstAnswers[1], FirstAnswers[2], FirstAnswers[3]})
        aa.QuestionButtons[std::size_t(answer)]->click();
    press(Qt::Key_Return, Qt::ControlModifier);
    QVERIFY(!aa.TimerDos->isActive());
    QCOMPARE(Spoken(), QStringList{"Bitte beantworte zuerst alle fünf Fragen."});
    // While the console runs, the key says nothing more.
    aa.QuestionButtons[std::size_t(FirstAnswers[4])]->click();
    press(Qt::Key_Return, Qt::ControlModifier);
    aa.TimerDosTimer();
    LetNoticesGo();
    Spoken().clear();
    press(Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(Spoken(), QStringList());
}

void TestScreenReaderSpeech::resultsAreHeard_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QStringList>("spoken");
    const int ctrl = int(Qt::ControlModifier);
    QTest::newRow("opening the results") << QList<int>{ctrl | Qt::Key_Tab} << QStringList{"1. Woche"};
    QTest::newRow("Right, Right, Left") << QList<int>{ctrl | Qt::Key_Tab, Qt::Key_Right, Qt::Key_Right, Qt::Key_Left}
                                        << QStringList{"1. Woche", "2. Woche", "3. Woche", "2. Woche"};
    QTest::newRow("Down in week 1 says it is the first")
        << QList<int>{ctrl | Qt::Key_Tab, Qt::Key_Down} << QStringList{"1. Woche", "Die 1. Woche ist die erste."};
    QTest::newRow("Right, Left, Left") << QList<int>{ctrl | Qt::Key_Tab, Qt::Key_Right, Qt::Key_Left, Qt::Key_Left}
                                       << QStringList{"1. Woche", "2. Woche", "1. Woche",
                                                      "Die 1. Woche ist die erste."};
    QList<int> toTheEnd{ctrl | Qt::Key_Tab};
    QStringList weeks{"1. Woche"};
    for (int week = 2; week <= 24; ++week) {
        toTheEnd << Qt::Key_Right;
        weeks << QStringLiteral("%1. Woche").arg(week);
    }
    QTest::newRow("Up and Right in week 24 say it is the last")
        << (toTheEnd + QList<int>{Qt::Key_Up, Qt::Key_Right})
        << (weeks + QStringList{"Die 24. Woche ist die letzte.", "Die 24. Woche ist die letzte."});
    QTest::newRow("Up with the focus on the money text")
        << QList<int>{ctrl | Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Up}
        << QStringList{"1. Woche", "2. Woche. Geld: " + MoneyWeek2};
    QTest::newRow("a copy") << QList<int>{ctrl | Qt::Key_Tab, Qt::Key_Right, ctrl | Qt::Key_C}
                            << QStringList{"1. Woche", "2. Woche", "2. Woche kopiert."};
    QTest::newRow("the menu key") << QList<int>{ctrl | Qt::Key_Tab, Qt::Key_Menu}
                                  << QStringList{"1. Woche", "Menü geöffnet."};
    QTest::newRow("back to the console page")
        << QList<int>{ctrl | Qt::Key_Tab, ctrl | Qt::Key_Tab, ctrl | Qt::Key_Tab} << QStringList{"1. Woche"};
}

void TestScreenReaderSpeech::resultsAreHeard()
{
    QFETCH(QList<int>, keys);
    QFETCH(QStringList, spoken);
    runConsole();
    Spoken().clear();
    HeardEvents().clear();
    for (int key : keys)
        press(key & ~int(Qt::KeyboardModifierMask),
              Qt::KeyboardModifiers::fromInt(key & int(Qt::KeyboardModifierMask)));
    QCOMPARE(Spoken(), spoken);

    // The week is said after the tab's name, which a reader would otherwise cut short.
    int tabFocus = -1;
    int weekSaid = -1;
    for (int i = 0; i < HeardEvents().size(); ++i) {
        const Heard &heard = HeardEvents()[i];
        if (heard.Type == QAccessible::Focus && heard.Object == m_aa->MainTabStrip && heard.Child == ResultsTab - 1)
            tabFocus = i;
        if (heard.Type == QAccessible::ObjectShow && heard.Object == m_aa->Notice && weekSaid < 0)
            weekSaid = i;
    }
    QVERIFY(tabFocus >= 0);
    QVERIFY(tabFocus < weekSaid);
}

void TestScreenReaderSpeech::tabReachesTheTextsOfTheWeekShown()
{
    runConsole();
    Taa &aa = *m_aa;
    press(Qt::Key_Tab, Qt::ControlModifier);
    press(Qt::Key_Right);
    // Each stop in Tab's order: the week, the arrow keys' hint, then the six texts, each
    // named by its caption and its text, the six items of a list of their own: a reader says
    // a text's place among them, as it does an answer's.
    const std::vector<std::pair<QWidget *, QString>> stops = {
        {aa.LaSeiteNr, QString()},
        {aa.LaPfeiltasten, QString()},
        {aa.CategoryTextLabels[1], "Gesundheit"},
        {aa.CategoryTextLabels[2], "Geld"},
        {aa.CategoryTextLabels[3], "Beruf"},
        {aa.CategoryTextLabels[4], "Liebe"},
        {aa.CategoryTextLabels[5], "Ficki-Ficki"},
        {aa.CategoryTextLabels[6], "das passiert außerdem"},
    };
    const QStringList names = {"2. Woche", "Das Durchschalten ist auch mit den Pfeil-Tasten von der Tastatur möglich."};
    QAccessibleInterface *page = QAccessible::queryAccessibleInterface(aa.PaTexte);
    for (std::size_t i = 0; i <= stops.size(); ++i) {
        HeardEvents().clear();
        press(Qt::Key_Tab);
        const auto &[stop, caption] = stops[i % stops.size()];
        QCOMPARE(QApplication::focusWidget(), stop);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(stop);
        QVERIFY(iface->state().focused);
        QVERIFY(iface->relations(QAccessible::Label).isEmpty());
        if (caption.isEmpty()) {
            QCOMPARE(iface->role(), QAccessible::StaticText);
            QCOMPARE(iface->text(QAccessible::Name), names[int(i % stops.size())]);
            QCOMPARE(iface->parent(), page);
        } else {
            QCOMPARE(iface->role(), QAccessible::ListItem);
            QCOMPARE(iface->text(QAccessible::Name), caption + ": " + static_cast<QLabel *>(stop)->text().simplified());
            QAccessibleInterface *list = iface->parent();
            QCOMPARE(list->role(), QAccessible::List);
            QCOMPARE(list->parent(), page);
            QCOMPARE(page->indexOfChild(list), page->childCount() - 1);
            QCOMPARE(list->childCount(), 6);
            QCOMPARE(list->indexOfChild(iface), int(i % stops.size()) - 2);
            QCOMPARE(list->child(list->indexOfChild(iface)), iface);
            QCOMPARE(list->focusChild(), iface);
        }
        bool focusHeard = false;
        for (const Heard &heard : std::as_const(HeardEvents()))
            focusHeard = focusHeard || (heard.Type == QAccessible::Focus && heard.Object == stop);
        QVERIFY(focusHeard);
    }
    QCOMPARE(aa.CategoryTextLabels[2]->text(), MoneyWeek2);
    for (std::size_t i = stops.size(); i-- > 0;) {
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), stops[i].first);
    }
}

void TestScreenReaderSpeech::readingStopsPassKeysToTheWindow_data()
{
    QTest::addColumn<int>("tabs"); // Tab presses from the window on the results page
    QTest::newRow("week label") << 1;
    QTest::newRow("arrow keys' hint") << 2;
    QTest::newRow("health text") << 3;
    QTest::newRow("besides text") << 8;
}

void TestScreenReaderSpeech::readingStopsPassKeysToTheWindow()
{
    QFETCH(int, tabs);
    runConsole();
    Taa &aa = *m_aa;
    int hiddenWindows = 0;
    aa.OpenHiddenWindow = [&hiddenWindows](Taa &) { ++hiddenWindows; };
    press(Qt::Key_Tab, Qt::ControlModifier);
    for (int i = 0; i < tabs; ++i)
        press(Qt::Key_Tab);
    QWidget *stop = QApplication::focusWidget();
    QVERIFY(aa.IsReadingStop(stop));
    for (int key : {Qt::Key_Right, Qt::Key_Up, Qt::Key_Right, Qt::Key_Left, Qt::Key_Down})
        press(key);
    QCOMPARE(aa.State.WeekNumber, 2);
    press(Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(aa.State.WeekNumber, 2);
    QCOMPARE(QApplication::focusWidget(), stop);
    holdAllAndType({Qt::Key_G, Qt::Key_M});
    QCOMPARE(hiddenWindows, 1);

    // The title picture, reached with Tab on the title page, passes keys on just as well.
    press(Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(aa.MainTabStrip->Selected, TitleTab);
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), aa.ImSterne);
    QAccessibleInterface *title = QAccessible::queryAccessibleInterface(aa.ImSterne);
    QCOMPARE(title->role(), QAccessible::Graphic);
    QVERIFY(title->state().focused);
    QVERIFY(title->text(QAccessible::Description).startsWith("Dein Gruselomat für die\nnächsten Wochen."));
    holdAllAndType({Qt::Key_G, Qt::Key_M});
    QCOMPARE(hiddenWindows, 2);
}

void TestScreenReaderSpeech::leavingAPageGivesTheFocusBackToTheTab()
{
    // Qt would hand the focus on to the title picture; a reader would say the picture, not the tab.
    runConsole();
    Taa &aa = *m_aa;
    press(Qt::Key_Tab, Qt::ControlModifier);
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), aa.LaSeiteNr);
    HeardEvents().clear();
    press(Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(aa.MainTabStrip->Selected, TitleTab);
    QVERIFY(aa.NoControlHasFocus());
    QVERIFY(!aa.ImSterne->hasFocus());
    QAccessibleInterface *strip = QAccessible::queryAccessibleInterface(aa.MainTabStrip);
    QCOMPARE(StateFlags(strip->child(TitleTab - 1)->state()), QStringLiteral("sf"));
    QList<int> focused;
    for (const Heard &heard : std::as_const(HeardEvents())) {
        if (heard.Type == QAccessible::Focus)
            focused << (heard.Object == aa.MainTabStrip ? heard.Child : -1);
    }
    QCOMPARE(focused, QList<int>{TitleTab - 1});
}

void TestScreenReaderSpeech::shownPagesGetNewAccessibleObjects_data()
{
    QTest::addColumn<int>("tab");
    QTest::newRow("title page") << TitleTab;
    QTest::newRow("questionnaire") << QuestionnaireTab;
    QTest::newRow("results") << ResultsTab;
}

void TestScreenReaderSpeech::shownPagesGetNewAccessibleObjects()
{
    // A reader that met an object while it was hidden never learns that it became visible;
    // a new object it meets afresh.
    QFETCH(int, tab);
    Taa &aa = *m_aa;
    aa.MainTabStrip->Tabs[ResultsTab].Enabled = true;
    QWidget *page = tab == TitleTab ? static_cast<QWidget *>(aa.PaCopy)
        : tab == QuestionnaireTab   ? static_cast<QWidget *>(aa.PaPerson)
                                    : static_cast<QWidget *>(aa.PaTexte);
    QWidget *onPage = tab == TitleTab ? static_cast<QWidget *>(aa.ImSterne)
        : tab == QuestionnaireTab     ? static_cast<QWidget *>(aa.QuestionButtons[1])
                                      : static_cast<QWidget *>(aa.CategoryTextLabels[1]);
    aa.MainTabStrip->SelectTab(tab == TitleTab ? QuestionnaireTab : TitleTab);
    const auto id = [](QWidget *w) { return QAccessible::uniqueId(QAccessible::queryAccessibleInterface(w)); };
    const QAccessible::Id pageBefore = id(page);
    const QAccessible::Id onPageBefore = id(onPage);
    const QAccessible::Id stripBefore = id(aa.MainTabStrip);
    aa.MainTabStrip->SelectTab(tab);
    QVERIFY(page->isVisible());
    QVERIFY(id(page) != pageBefore);
    QVERIFY(id(onPage) != onPageBefore);
    QCOMPARE(id(aa.MainTabStrip), stripBefore);
    // The page's own showing is reported under its new object.
    bool shownAsNew = false;
    for (const Heard &heard : std::as_const(HeardEvents()))
        shownAsNew = shownAsNew || (heard.Type == QAccessible::ObjectShow && heard.Object == page);
    QVERIFY(shownAsNew);
    QCOMPARE(QAccessible::queryAccessibleInterface(onPage)->object(), onPage);
}

void TestScreenReaderSpeech::questionnaireIsAPanelWithItsWelcome()
{
    // A named panel is read as the focus enters it, with the texts on it that label nothing.
    Taa &aa = *m_aa;
    aa.MainTabStrip->SelectTab(QuestionnaireTab);
    QAccessibleInterface *page = QAccessible::queryAccessibleInterface(aa.PaPerson);
    QCOMPARE(page->role(), QAccessible::Grouping);
    QCOMPARE(page->text(QAccessible::Name), QStringLiteral("Fragebogen"));
    QAccessibleInterface *welcome = nullptr;
    for (int i = 0; i < page->childCount(); ++i) {
        if (page->child(i)->text(QAccessible::Name).startsWith(" Hetzlich willkommen im Gruselomat-Program"))
            welcome = page->child(i);
    }
    QVERIFY(welcome);
    QCOMPARE(welcome->role(), QAccessible::StaticText);
    QVERIFY(welcome->relations().isEmpty());
    // Tab from the window goes to the first question's answer, not to the welcome.
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), aa.QuestionButtons[1]);
}

QTEST_MAIN(TestScreenReaderSpeech)
#include "tst_screen_reader_speech.moc"
