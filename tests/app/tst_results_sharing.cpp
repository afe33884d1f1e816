/*
 * Works a real main window by clicks and keys and compares what copying, saving and printing yield
 * with the page's labels and with the output of the program run as its own process. Before each
 * test, init hooks recorders into the window's Sharing object; they answer at once from m_answer
 * and m_printerAccepts. A test therefore sets those two first, presses a key, and then reads the
 * requests, failures and printer set-ups recorded. The temporary folders outlive the single tests,
 * so a file left in m_dir would upset later checks that it is empty.
 */
#include "app/main_window.h"
#include "app/results_sharing.h"
#include "share/horoscope_text.h"
#include "shown_main_window.h"
#include "tabstrip/tab_strip.h"
#include "tests/share/pdf_tools.h"
#include "tests/nonregular_files.h"
#include "tests/test_helpers.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// The answer number of the first answer of each question, less one.
constexpr int QuestionOffsets[5] = {0, 9, 13, 19, 32};

// The order counts as well as the wording: menuOpens compares the whole list, and
// menuActionsByKeyboard takes the position in it as the number of Down presses.
const QStringList MenuTexts{QStringLiteral("Woche kopieren"), QStringLiteral("Woche als Bild speichern …"),
                            QStringLiteral("Horoskop als PDF speichern …"), QStringLiteral("Horoskop drucken …")};

// One week as the page shows it, read off its labels and the pictures' names, laid out as
// a copied week is: heading, then each caption followed by its text.
QString PageText(const Taa &aa)
{
    // The pictures count from 0 and the text labels from 1, so category k belongs to pictures[k -
    // 1]. Each section brings its own leading line break, which gives a blank line after the
    // heading and between sections.
    const QWidget *pictures[6] = {aa.ImGesundheit, aa.ImGeld, aa.ImBeruf, aa.ImLiebe, aa.ImFick, aa.ImMinuten};
    QString text = aa.LaSeiteNr->text() + QLatin1Char('\n');
    for (int k = 1; k <= 6; ++k)
        text += QLatin1Char('\n') + pictures[k - 1]->accessibleName() + QLatin1Char('\n')
            + aa.CategoryTextLabels[k]->text() + QLatin1Char('\n');
    return text;
}

// What `gruselomat --horoscope` prints for the answers, all weeks or only `week`.
QString TerminalHoroscope(const QList<int> &choices, int week = 0)
{
    QStringList numbers;
    for (int c : choices)
        numbers << QString::number(c);
    // Choices count from 1 within their question. First answers with week 2 become "--horoscope
    // 1,1,1,1,1 --week 2"; with week 0 the second option is left out and the program prints all
    // weeks.
    QStringList arguments{QStringLiteral("--horoscope"), numbers.join(QLatin1Char(','))};
    if (week > 0)
        arguments << QStringLiteral("--week") << QString::number(week);
    QProcess process;
    process.start(QStringLiteral(GM_PROGRAM), arguments);
    // A program that does not start, takes longer than 30 seconds or ends with an error gives a
    // marker text, which then shows up in the failed comparison.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("(the program failed)");
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString TerminalWeek(const QList<int> &choices, int week)
{
    return TerminalHoroscope(choices, week);
}

// A key to whatever has the keyboard focus, as a keyboard user gives it.
void PressKey(QWidget *window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // The focus is looked up at each press because keys such as Tab move it. Without a focused
    // widget the key goes to the window.
    QWidget *receiver = QApplication::focusWidget() ? QApplication::focusWidget() : window;
    QTest::keyClick(receiver, Qt::Key(key), modifiers);
}

QString ClipboardText()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    return data ? data->text() : QString();
}

enum class Key { Copy, SavePicture, SavePdf, Print, Menu, ShiftF10 };

// Sends the key to the given widget wherever the focus is, unlike PressKey.
void Press(QWidget *window, Key key)
{
    switch (key) {
    case Key::Copy:
        QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);
        break;
    case Key::SavePicture:
        QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
        break;
    case Key::SavePdf:
        QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        break;
    case Key::Print:
        QTest::keyClick(window, Qt::Key_P, Qt::ControlModifier);
        break;
    case Key::Menu:
        QTest::keyClick(window, Qt::Key_Menu);
        break;
    case Key::ShiftF10:
        QTest::keyClick(window, Qt::Key_F10, Qt::ShiftModifier);
        break;
    }
}

QStringList Entries(const QString &folder)
{
    // Folders are listed too, but QDir leaves out hidden and system entries unless asked for them.
    // On Unix a named pipe counts as a system entry and so does not appear.
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
}

} // namespace

// Lets the data tables carry Key as a column type.
Q_DECLARE_METATYPE(Key)

// The results page's menu and keys: what they put on the clipboard and into files, that
// they agree with the page and the terminal, and when they do nothing. The file dialog,
// the printer dialog and the message box are replaced by recorders.
class TestResultsSharing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void sameTextsOnPageClipboardAndTerminal_data();
    void sameTextsOnPageClipboardAndTerminal();
    void copyKeepsTheWeekShownWhenTheOrderChanges();
    void answersChosenByKeysGiveTheTerminalsHoroscope_data();
    void answersChosenByKeysGiveTheTerminalsHoroscope();
    void nothingBeforeAWeekIsShown_data();
    void nothingBeforeAWeekIsShown();
    void menuOpens_data();
    void menuOpens();
    void menuActionsByKeyboard_data();
    void menuActionsByKeyboard();
    void menuNamedForScreenReaders();
    void pictureIsThePageAsShown();
    void suggestedFiles_data();
    void suggestedFiles();
    void missingStandardFolderSuggestsHome();
    void standardFoldersAreTheUsersOwn();
    void cancelWritesNothing_data();
    void cancelWritesNothing();
    void unwritablePathIsReported_data();
    void unwritablePathIsReported();
    void onlyASavedFolderIsSuggestedAgain_data();
    void onlyASavedFolderIsSuggestedAgain();
    void pdfAndPrintoutHoldEveryWeekAsShown_data();
    void pdfAndPrintoutHoldEveryWeekAsShown();

private:
    void showResults(const QList<int> &choices);
    void clickAnswers(const QList<int> &choices);
    void recordRequests();
    QString StandardFolder(QStandardPaths::StandardLocation location) const;

    std::unique_ptr<Taa> m_aa;
    CaughtMessages m_messages;
    QTemporaryDir m_dir;
    QTemporaryDir m_special; // a named pipe, which no save may open or replace
    // Decides whether the data table gets rows for saving onto a pipe.
    bool m_pipeMade = false;
    // The test's own pictures and documents folders, which the dialogs suggest.
    QTemporaryDir m_standardFolders;
    // The program's own function, kept aside while the hook points to the test's folders.
    std::function<QString(QStandardPaths::StandardLocation)> m_programsStandardFolder;
    // Holds save dialogs only; a printout is counted in m_printerSetUps.
    QList<SaveRequest> m_requests;
    // An empty text means cancelled. The printer recorder uses the same value as its output file.
    QString m_answer; // what the recorded file dialog answers
    QStringList m_failures;
    int m_printerSetUps = 0;
    bool m_printerAccepts = true;
};

// Runs once, ahead of the data functions, which already need the folders' paths and m_pipeMade to
// build their rows.
void TestResultsSharing::initTestCase()
{
    QVERIFY(m_dir.isValid() && m_special.isValid());
    m_pipeMade = MakeNamedPipe(m_special.filePath(QStringLiteral("pipe")));
    QVERIFY(m_standardFolders.isValid());
    for (const char *folder : {"Bilder", "Dokumente"})
        QVERIFY(QDir(m_standardFolders.path()).mkdir(QLatin1String(folder)));
}

void TestResultsSharing::init()
{
    QTest::failOnWarning(AnyWarningButPopupNotes());
    m_messages.Start();
    m_aa = ShownMainWindow();
    QVERIFY2(m_aa, qPrintable(m_messages.Joined()));
    m_requests.clear();
    m_failures.clear();
    m_answer.clear();
    m_printerSetUps = 0;
    m_printerAccepts = true;
    // The hooks belong to the window's Sharing object, so they have to be set again for each new
    // window.
    recordRequests();
    // A known text on the clipboard lets a test show that nothing was copied.
    QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
}

void TestResultsSharing::cleanup()
{
    // A test that ends with the menu open, on purpose or after a failed check, would otherwise
    // leave the popup up while its window is destroyed.
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    m_aa.reset();
    m_messages.Stop();
    QVERIFY(m_messages.Texts.isEmpty());
}

void TestResultsSharing::recordRequests()
{
    ResultsSharing &sharing = *m_aa->Sharing;
    // The dialogs suggest the test's own folders: the user's real ones are never touched
    // (the test mode of QStandardPaths does not move them on every platform).
    m_programsStandardFolder = sharing.StandardFolder;
    // This may be set only after the program's own function has been stored, since
    // standardFoldersAreTheUsersOwn still calls that one.
    sharing.StandardFolder = [this](QStandardPaths::StandardLocation location) { return StandardFolder(location); };
    // The dialogs answer at once, as if the user did.
    sharing.ChooseSaveFile = [this](const SaveRequest &request, const std::function<void(const QString &)> &chosen) {
        m_requests << request;
        // The answer is given inside the call, so the outcome of a save is there as soon as the
        // key press returns, with no waiting in the tests.
        chosen(m_answer);
    };
    sharing.ShowFailure = [this](const QString &text) { m_failures << text; };
    sharing.SetUpPrinter = [this](QPrinter &printer, const std::function<void(bool)> &done) {
        ++m_printerSetUps;
        // The printout goes into a PDF file instead of to a device. The file name is set even when
        // the dialog then refuses, so a printout made in spite of that would leave a file to be
        // found.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(m_answer);
        done(m_printerAccepts);
    };
}

// Knows the two folders made in initTestCase and answers any other location with an empty path.
QString TestResultsSharing::StandardFolder(QStandardPaths::StandardLocation location) const
{
    if (location == QStandardPaths::PicturesLocation)
        return m_standardFolders.filePath(QStringLiteral("Bilder"));
    if (location == QStandardPaths::DocumentsLocation)
        return m_standardFolders.filePath(QStringLiteral("Dokumente"));
    return QString();
}

void TestResultsSharing::clickAnswers(const QList<int> &choices)
{
    m_aa->MainTabStrip->SelectTab(2);
    // The button index is the question's offset plus the choice: choice 2 of the third question is
    // 13 + 2 = 15. A list shorter than five answers the first questions and leaves the rest alone;
    // a longer one would run past the offsets.
    for (int q = 0; q < choices.size(); ++q)
        QTest::mouseClick(m_aa->QuestionButtons[std::size_t(QuestionOffsets[q]) + std::size_t(choices[q])],
                          Qt::LeftButton);
}

// The answers, the compute button, the console to its end, then the results tab.
void TestResultsSharing::showResults(const QList<int> &choices)
{
    Taa &aa = *m_aa;
    clickAnswers(choices);
    ComputeAndOpenResults(aa);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(aa.State.WeekNumber, 1);
}

void TestResultsSharing::sameTextsOnPageClipboardAndTerminal_data()
{
    QTest::addColumn<QList<int>>("choices");
    QTest::newRow("first answers") << QList<int>{1, 1, 1, 1, 1};
    // The gaps between the offsets give the number of answers of the first four questions: 9, 4, 6
    // and 13. The fifth choice is 32 + 10 = 42.
    QTest::newRow("last answers") << QList<int>{9, 4, 6, 13, 10};
    QTest::newRow("a two-line answer") << QList<int>{6, 2, 5, 11, 9};
    QTest::newRow("mixed") << QList<int>{3, 1, 2, 7, 4};
}

void TestResultsSharing::sameTextsOnPageClipboardAndTerminal()
{
    QFETCH(QList<int>, choices);
    showResults(choices);
    for (int week = 1; week <= 24 && !QTest::currentTestFailed(); ++week) {
        if (week > 1)
            QTest::keyClick(m_aa.get(), Qt::Key_Right);
        // The page steps through all weeks, but just four are compared, as each comparison starts
        // the program anew.
        if (week != 1 && week != 2 && week != 13 && week != 24)
            continue;
        QCOMPARE(m_aa->State.WeekNumber, week);
        Press(m_aa.get(), Key::Copy);
        const QString copied = ClipboardText();
        QCOMPARE(copied, PageText(*m_aa));
        QCOMPARE(copied, TerminalWeek(choices, week));
        const QString html = QGuiApplication::clipboard()->mimeData()->html();
        // Only the start of the HTML form is checked: the heading and the first caption with its
        // markup.
        QVERIFY2(html.startsWith(QStringLiteral("<h2>%1. Woche</h2>\n<h3>Gesundheit</h3>\n<p>").arg(week)),
                 qPrintable(html));
    }
}

void TestResultsSharing::copyKeepsTheWeekShownWhenTheOrderChanges()
{
    showResults({1, 1, 1, 1, 1});
    QTest::keyClick(m_aa.get(), Qt::Key_Right);
    const QString shown = PageText(*m_aa);
    // Another answer changes the order, but the page keeps its texts until the next step.
    clickAnswers({2});
    // The results tab is reached by a click on the strip, as a user would do it, so whatever that
    // click sets off must leave the texts alone as well.
    QTest::mouseClick(m_aa->MainTabStrip, Qt::LeftButton, {}, m_aa->MainTabStrip->TabRect(3).center());
    QCOMPARE(PageText(*m_aa), shown);
    // Guards the comparison that follows: the new answer has to change week 2, or a copy made from
    // the new order would look the same as one made from the page.
    QVERIFY(TerminalWeek({2, 1, 1, 1, 1}, 2) != shown);
    Press(m_aa.get(), Key::Copy);
    QCOMPARE(ClipboardText(), shown);
}

void TestResultsSharing::answersChosenByKeysGiveTheTerminalsHoroscope_data()
{
    QTest::addColumn<QList<int>>("choices");
    QTest::newRow("first answers") << QList<int>{1, 1, 1, 1, 1};
    QTest::newRow("last answers") << QList<int>{9, 4, 6, 13, 10};
    QTest::newRow("mixed") << QList<int>{6, 2, 5, 11, 9};
}

void TestResultsSharing::answersChosenByKeysGiveTheTerminalsHoroscope()
{
    QFETCH(QList<int>, choices);
    Taa &aa = *m_aa;
    PressKey(&aa, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(aa.MainTabStrip->Selected, QuestionnaireTab);
    for (int q = 0; q < choices.size(); ++q) {
        // Tab enters the next question; Home chooses its first answer, each PgDn the next one.
        PressKey(&aa, Qt::Key_Tab);
        PressKey(&aa, Qt::Key_Home);
        // Home already stands for choice 1, so choice 5 takes four more presses.
        for (int step = 1; step < choices[q]; ++step)
            PressKey(&aa, Qt::Key_PageDown);
        // ChosenAnswers counts questions from 1 and holds running answer numbers. In the mixed row
        // the fifth question has choice 9, so entry 5 must be 32 + 9 = 41.
        QCOMPARE(aa.State.ChosenAnswers[std::size_t(q + 1)], QuestionOffsets[q] + choices[q]);
    }
    PressKey(&aa, Qt::Key_Return, Qt::ControlModifier);
    QVERIFY(aa.TimerDos->isActive());
    // The timer's handler is called directly, which runs the console to its end without real
    // waiting. The limit of 5000 calls keeps the test from hanging if the timer stays active.
    for (int t = 0; aa.TimerDos->isActive() && t < 5000; ++t)
        aa.TimerDosTimer();
    PressKey(&aa, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(aa.MainTabStrip->Selected, ResultsTab);
    // Without a week number the terminal prints the whole horoscope, so this one comparison covers
    // all weeks.
    QCOMPARE(HoroscopePlainText(aa.Sharing->ShownHoroscope()), TerminalHoroscope(choices));
}

void TestResultsSharing::nothingBeforeAWeekIsShown_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<Key>("key");
    const QList<QPair<Key, const char *>> keys{
        {Key::Copy, "Ctrl+C"},  {Key::SavePicture, "Ctrl+S"}, {Key::SavePdf, "Ctrl+Shift+S"},
        {Key::Print, "Ctrl+P"}, {Key::Menu, "Menu"},          {Key::ShiftF10, "Shift+F10"}};
    const QList<const char *> states{"title page at start", "questionnaire after computing",
                                     "results unlocked by the hidden window, no week yet"};
    // Three states with six keys give 18 rows. The state travels as its index in the list, which
    // the test function's branches rely on.
    for (int s = 0; s < states.size(); ++s) {
        for (const auto &[key, name] : keys)
            QTest::addRow("%s, %s", states[s], name) << s << key;
    }
}

void TestResultsSharing::nothingBeforeAWeekIsShown()
{
    QFETCH(int, state);
    QFETCH(Key, key);
    Taa &aa = *m_aa;
    m_answer = m_dir.filePath(QStringLiteral("never"));
    // State 1 has a week, but its page is not the selected one. State 2 is the reverse: the page
    // is visible and the week number is still 0.
    if (state == 1) {
        showResults({4, 4, 4, 4, 4});
        aa.MainTabStrip->SelectTab(2);
    } else if (state == 2) {
        const MaintenanceActions actions = aa.HiddenWindowActions();
        actions.UnlockResultsTab();
        actions.SetTableOrder();
        actions.MarkResultFrames();
        actions.SelectResultsTab();
        QVERIFY(aa.PaTexte->isVisible());
        QCOMPARE(aa.State.WeekNumber, 0);
    }
    // The week is 1 after computing and 0 in the other two states, so the old value is kept for
    // the comparison.
    const int week = aa.State.WeekNumber;
    Press(&aa, key);
    QCOMPARE(ClipboardText(), QStringLiteral("vorher"));
    QVERIFY(m_requests.isEmpty());
    QCOMPARE(m_printerSetUps, 0);
    QCOMPARE(aa.State.WeekNumber, week);
    QVERIFY(Entries(m_dir.path()).isEmpty());
    for (QAction *action : aa.Sharing->Menu->actions())
        QVERIFY(!action->isEnabled() || action->isSeparator());
    // Only on the results page does the menu open, and then with its actions off.
    const bool menuKey = key == Key::Menu || key == Key::ShiftF10;
    // Both sides are truth values, so this demands the popup where it belongs and forbids it in
    // the other rows: the menu keys in state 2 open it, while Ctrl+C there or the Menu key on the
    // title page do not.
    QCOMPARE(QApplication::activePopupWidget() == aa.Sharing->Menu, menuKey && state == 2);
}

void TestResultsSharing::menuOpens_data()
{
    QTest::addColumn<int>("means");
    QTest::newRow("right click on a text") << 0;
    QTest::newRow("right click on a picture") << 1;
    QTest::newRow("right click on a week button") << 2;
    QTest::newRow("Menu key") << 3;
    QTest::newRow("Shift+F10") << 4;
}

void TestResultsSharing::menuOpens()
{
    QFETCH(int, means);
    showResults({2, 3, 4, 5, 6});
    Taa &aa = *m_aa;
    // Indexed by means 0 to 2; the values 3 and 4 stand for the two keys.
    QWidget *const targets[3] = {aa.CategoryTextLabels[4], aa.ImGeld, aa.BuPlusR};
    if (means < 3) {
        QWidget *target = targets[means];
        const QPoint at = target->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
        QApplication::sendEvent(target, &event);
        // Qt hands a context menu event that a widget ignores on to its parents, so the acceptance
        // may come from the page around the target.
        QVERIFY(event.isAccepted());
    } else {
        Press(&aa, means == 3 ? Key::Menu : Key::ShiftF10);
    }
    QTRY_COMPARE(QApplication::activePopupWidget(), aa.Sharing->Menu);
    QStringList texts;
    for (QAction *action : aa.Sharing->Menu->actions()) {
        if (!action->isSeparator()) {
            texts << action->text();
            QVERIFY(action->isEnabled());
        }
    }
    QCOMPARE(texts, MenuTexts);
    QTest::keyClick(aa.Sharing->Menu, Qt::Key_Escape);
    QTRY_VERIFY(!aa.Sharing->Menu->isVisible());
    // The page's own keys are untouched once the menu is gone.
    QTest::keyClick(&aa, Qt::Key_Right);
    QCOMPARE(aa.State.WeekNumber, 2);
}

void TestResultsSharing::menuActionsByKeyboard_data()
{
    QTest::addColumn<int>("downs");
    QTest::addColumn<QString>("text");
    // The first Down lands on the first entry and Qt's menus skip separators on the way, so entry
    // i is reached with i + 1 presses.
    for (int i = 0; i < MenuTexts.size(); ++i)
        QTest::newRow(qPrintable(MenuTexts[i])) << i + 1 << MenuTexts[i];
}

void TestResultsSharing::menuActionsByKeyboard()
{
    QFETCH(int, downs);
    QFETCH(QString, text);
    showResults({5, 1, 3, 2, 8});
    Taa &aa = *m_aa;
    // The file and printer dialogs are cancelled: the test is about which one opens.
    m_printerAccepts = false;
    Press(&aa, Key::Menu);
    QTRY_COMPARE(QApplication::activePopupWidget(), aa.Sharing->Menu);
    for (int i = 0; i < downs; ++i)
        QTest::keyClick(aa.Sharing->Menu, Qt::Key_Down);
    // Asked for first because the next line would use a null pointer if no entry were active.
    QVERIFY(aa.Sharing->Menu->activeAction());
    QCOMPARE(aa.Sharing->Menu->activeAction()->text(), text);
    QTest::keyClick(aa.Sharing->Menu, Qt::Key_Return);
    QTRY_VERIFY(!aa.Sharing->Menu->isVisible());
    // The action chosen did its own work, and only that.
    QCOMPARE(ClipboardText() == PageText(aa), downs == 1);
    // The picture and PDF entries, 2 and 3, ask for a file; copying and printing must not.
    QCOMPARE(m_requests.size(), downs == 2 || downs == 3 ? 1 : 0);
    QCOMPARE(m_printerSetUps, downs == 4 ? 1 : 0);
}

void TestResultsSharing::menuNamedForScreenReaders()
{
    showResults({1, 2, 3, 4, 5});
    Taa &aa = *m_aa;
    Press(&aa, Key::ShiftF10);
    QTRY_COMPARE(QApplication::activePopupWidget(), aa.Sharing->Menu);
    QAccessibleInterface *menu = QAccessible::queryAccessibleInterface(aa.Sharing->Menu);
    QVERIFY(menu);
    QCOMPARE(menu->role(), QAccessible::PopupMenu);
    QStringList names;
    QStringList keys;
    // Separators are children of the menu as well and are passed over. The names and key texts
    // gathered from the rest stay in step, entry by entry.
    for (int i = 0; i < menu->childCount(); ++i) {
        QAccessibleInterface *item = menu->child(i);
        if (item->role() == QAccessible::Separator)
            continue;
        QCOMPARE(item->role(), QAccessible::MenuItem);
        QVERIFY(!item->state().disabled);
        names << item->text(QAccessible::Name);
        keys << item->text(QAccessible::Accelerator);
    }
    QCOMPARE(names, MenuTexts);
    QCOMPARE(keys, (QStringList{"Ctrl+C", "Ctrl+S", "Ctrl+Shift+S", "Ctrl+P"}));
}

void TestResultsSharing::pictureIsThePageAsShown()
{
    showResults({7, 4, 2, 9, 3});
    Taa &aa = *m_aa;
    // Moves on to week 2, so a picture of the week first computed would not pass.
    QTest::keyClick(&aa, Qt::Key_Up);
    m_answer = m_dir.filePath(QStringLiteral("woche.png"));
    Press(&aa, Key::SavePicture);
    QVERIFY(m_failures.isEmpty());
    QImage saved(m_answer);
    QVERIFY(!saved.isNull());
    const qreal ratio = aa.devicePixelRatioF();
    // The file holds device pixels: on a screen with ratio 2, a page of 400 by 300 must give 800
    // by 600.
    QCOMPARE(saved.size(), aa.PaTexte->size() * ratio);
    // What the window itself shows in the page's place.
    const QImage window = aa.grab(aa.PaTexte->geometry()).toImage().convertToFormat(saved.format());
    // Both pictures have the same pixel format here, since the window's was converted above; a
    // difference therefore lies in size or pixels.
    QCOMPARE(saved, window);
    QVERIFY(QFile::remove(m_answer));
}

void TestResultsSharing::suggestedFiles_data()
{
    QTest::addColumn<Key>("key");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("suggested");
    QTest::addColumn<QString>("suffix");
    // The 3 in the file name comes from the two steps the test makes after week 1. The PDF holds
    // all weeks, so its name has no number.
    QTest::newRow("week picture") << Key::SavePicture << "Woche als Bild speichern"
                                  << StandardFolder(QStandardPaths::PicturesLocation) + "/Gruselomat-Woche-3.png"
                                  << "png";
    QTest::newRow("horoscope PDF") << Key::SavePdf << "Horoskop als PDF speichern"
                                   << StandardFolder(QStandardPaths::DocumentsLocation) + "/Gruselomat-Horoskop.pdf"
                                   << "pdf";
}

void TestResultsSharing::suggestedFiles()
{
    QFETCH(Key, key);
    QFETCH(QString, title);
    QFETCH(QString, suggested);
    QFETCH(QString, suffix);
    showResults({1, 1, 1, 1, 2});
    QTest::keyClick(m_aa.get(), Qt::Key_Right);
    QTest::keyClick(m_aa.get(), Qt::Key_Right);
    // The answer is still empty, so this first dialog is cancelled and the standard folder must be
    // suggested.
    Press(m_aa.get(), key);
    QCOMPARE(m_requests.size(), 1);
    QCOMPARE(m_requests[0].Title, title);
    QCOMPARE(m_requests[0].SuggestedPath, suggested);
    QCOMPARE(m_requests[0].DefaultSuffix, suffix);
    QVERIFY(m_requests[0].Filter.contains(QStringLiteral("*.") + suffix));
    // A folder once chosen is suggested again.
    const QString folder = m_dir.filePath(QStringLiteral("gewählt"));
    QVERIFY(QDir().mkpath(folder));
    m_answer = folder + QStringLiteral("/anders.") + suffix;
    Press(m_aa.get(), key);
    // Going on by a week in between shows that the folder is remembered across weeks. The third
    // dialog is cancelled again and serves to read the suggestion.
    QTest::keyClick(m_aa.get(), Qt::Key_Right);
    m_answer.clear();
    Press(m_aa.get(), key);
    QCOMPARE(m_requests.size(), 3);
    QCOMPARE(QFileInfo(m_requests[2].SuggestedPath).absolutePath(), folder);
    QVERIFY(QDir(folder).removeRecursively());
}

void TestResultsSharing::missingStandardFolderSuggestsHome()
{
    // The path is named but no such folder is ever made, so the program has to fall back to the
    // home folder.
    m_aa->Sharing->StandardFolder = [this](QStandardPaths::StandardLocation) {
        return m_standardFolders.filePath(QStringLiteral("fehlt"));
    };
    showResults({1, 1, 1, 1, 1});
    Press(m_aa.get(), Key::SavePicture);
    QCOMPARE(m_requests.size(), 1);
    QCOMPARE(m_requests[0].SuggestedPath, QDir::homePath() + QStringLiteral("/Gruselomat-Woche-1.png"));
}

void TestResultsSharing::standardFoldersAreTheUsersOwn()
{
    // Only compared, never opened: these are the real folders of whoever runs the test.
    for (auto location : {QStandardPaths::PicturesLocation, QStandardPaths::DocumentsLocation}) {
        // Calls the function that recordRequests put aside, not the recorder that took its place.
        const QString folder = m_programsStandardFolder(location);
        QVERIFY(!folder.isEmpty());
        QCOMPARE(folder, QStandardPaths::writableLocation(location));
    }
}

void TestResultsSharing::cancelWritesNothing_data()
{
    QTest::addColumn<Key>("key");
    QTest::newRow("week picture") << Key::SavePicture;
    QTest::newRow("horoscope PDF") << Key::SavePdf;
    QTest::newRow("printout") << Key::Print;
}

void TestResultsSharing::cancelWritesNothing()
{
    QFETCH(Key, key);
    showResults({8, 3, 1, 6, 7});
    const QStringList pictures = Entries(StandardFolder(QStandardPaths::PicturesLocation));
    const QStringList documents = Entries(StandardFolder(QStandardPaths::DocumentsLocation));
    // The dialogs answer "cancel"; the printer would have printed into this folder.
    m_printerAccepts = false;
    // A file dialog is cancelled by the empty answer. The printer is refused through
    // m_printerAccepts instead, and needs a real path so that an unwanted printout would land in
    // m_dir.
    m_answer = key == Key::Print ? m_dir.filePath(QStringLiteral("gedruckt.pdf")) : QString();
    Press(m_aa.get(), key);
    // One dialog in all, whichever of the two kinds the key belongs to.
    QCOMPARE(m_requests.size() + m_printerSetUps, 1);
    QVERIFY(m_failures.isEmpty());
    QVERIFY(Entries(m_dir.path()).isEmpty());
    QCOMPARE(Entries(StandardFolder(QStandardPaths::PicturesLocation)), pictures);
    QCOMPARE(Entries(StandardFolder(QStandardPaths::DocumentsLocation)), documents);
    QCOMPARE(ClipboardText(), QStringLiteral("vorher"));
}

void TestResultsSharing::unwritablePathIsReported_data()
{
    QTest::addColumn<Key>("key");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("message");
    // The parent folder "fehlt" is not made, so neither the picture nor the PDF has a place to go.
    const QString missing = m_dir.filePath(QStringLiteral("fehlt/datei"));
    const QString folder = m_dir.path();
    const QString pipe = m_special.filePath(QStringLiteral("pipe"));
    // The message names the file as the system writes paths.
    const auto saveFailed = [](const QString &path, const char *reason) {
        // Both values are filled in with one call, so a percent sign in the path is not taken for
        // a place to fill.
        return QStringLiteral("Die Datei „%1“ konnte nicht gespeichert werden.\n\n%2")
            .arg(QDir::toNativeSeparators(path), QString::fromUtf8(reason));
    };
    // Three kinds of output with up to four bad targets give twelve rows at most; without a pipe,
    // or on Windows, there are fewer.
    for (const auto &[key, name, suffix] :
         {std::tuple{Key::SavePicture, "picture", ".png"}, std::tuple{Key::SavePdf, "PDF", ".pdf"},
          std::tuple{Key::Print, "printout", ".pdf"}}) {
        QTest::addRow("%s in a missing folder", name)
            << key << missing + suffix << saveFailed(missing + suffix, "Den Ordner gibt es nicht.");
        QTest::addRow("%s onto a folder", name)
            << key << folder << saveFailed(folder, "Unter diesem Namen steht ein Ordner.");
        // Never opened (it would block), never replaced.
        if (m_pipeMade)
            QTest::addRow("%s onto a named pipe", name)
                << key << pipe << saveFailed(pipe, "Unter diesem Namen steht keine gewöhnliche Datei.");
        // Linux's /proc is there, but takes no new file. On Windows
        // the path names a missing folder on the current drive.
        if (!OnWindows())
            QTest::addRow("%s where no file can be made", name)
                << key << QStringLiteral("/proc/gruselomat") + suffix
                << saveFailed(QStringLiteral("/proc/gruselomat") + suffix,
                              "In diesem Ordner lässt sich keine Datei anlegen.");
    }
}

void TestResultsSharing::unwritablePathIsReported()
{
    QFETCH(Key, key);
    QFETCH(QString, path);
    QFETCH(QString, message);
    showResults({2, 2, 2, 2, 2});
    QTest::keyClick(m_aa.get(), Qt::Key_Right);
    const QString shown = PageText(*m_aa);
    const QStringList special = Entries(m_special.path());
    m_answer = path;
    Press(m_aa.get(), key);
    // Exactly one message, word for word; a second report of the same failure would also fail
    // here.
    QCOMPARE(m_failures, QStringList{message});
    QVERIFY(Entries(m_dir.path()).isEmpty());
    // The pipe itself is not in either list on Unix, but an ordinary file put in its place would
    // be, and so would a leftover next to it.
    QCOMPARE(Entries(m_special.path()), special);
    // Holds for all the targets: a folder, a pipe and a path where nothing exists are none of them
    // ordinary files.
    QVERIFY(!QFileInfo(path).isFile());
    QCOMPARE(PageText(*m_aa), shown);
    QVERIFY(m_aa->PaTexte->isVisible());
}

void TestResultsSharing::onlyASavedFolderIsSuggestedAgain_data()
{
    QTest::addColumn<Key>("key");
    QTest::addColumn<QString>("standard");
    QTest::newRow("week picture") << Key::SavePicture << StandardFolder(QStandardPaths::PicturesLocation);
    QTest::newRow("horoscope PDF") << Key::SavePdf << StandardFolder(QStandardPaths::DocumentsLocation);
}

void TestResultsSharing::onlyASavedFolderIsSuggestedAgain()
{
    QFETCH(Key, key);
    QFETCH(QString, standard);
    showResults({3, 3, 3, 3, 3});
    const QDir dir(m_dir.path());
    // "schlecht/belegt" is itself a folder, so saving under that name fails although the folder
    // around it exists.
    QVERIFY(dir.mkpath(QStringLiteral("gut")) && dir.mkpath(QStringLiteral("schlecht/belegt")));
    // Presses the key twice: first with the given answer, then cancelled, just to read which
    // folder is suggested next. If two requests were not recorded, the empty result matches no
    // expected folder.
    const auto suggestedFolderAfter = [&](const QString &answer) {
        m_requests.clear();
        m_answer = answer;
        Press(m_aa.get(), key);
        m_answer.clear();
        Press(m_aa.get(), key);
        return m_requests.size() == 2 ? QFileInfo(m_requests[1].SuggestedPath).absolutePath() : QString();
    };
    // A save that failed leaves the suggestion where it was, first the standard folder ...
    QCOMPARE(suggestedFolderAfter(dir.filePath(QStringLiteral("schlecht/belegt"))), standard);
    // The failed save reports once and the cancelled dialog after it adds nothing, so the count
    // goes 1, 1, 2 over the three rounds.
    QCOMPARE(m_failures.size(), 1);
    // ... then the folder of the last save that succeeded.
    QCOMPARE(suggestedFolderAfter(dir.filePath(QStringLiteral("gut/datei"))), dir.filePath(QStringLiteral("gut")));
    QCOMPARE(m_failures.size(), 1);
    // The same failing target again, now after a good save: the folder remembered must stay "gut"
    // and not fall back to the standard one.
    QCOMPARE(suggestedFolderAfter(dir.filePath(QStringLiteral("schlecht/belegt"))),
             dir.filePath(QStringLiteral("gut")));
    QCOMPARE(m_failures.size(), 2);
    QVERIFY(QDir(dir.filePath(QStringLiteral("gut"))).removeRecursively());
    QVERIFY(QDir(dir.filePath(QStringLiteral("schlecht"))).removeRecursively());
}

void TestResultsSharing::pdfAndPrintoutHoldEveryWeekAsShown_data()
{
    QTest::addColumn<Key>("key");
    QTest::newRow("PDF") << Key::SavePdf;
    QTest::newRow("printout") << Key::Print;
}

void TestResultsSharing::pdfAndPrintoutHoldEveryWeekAsShown()
{
    QFETCH(Key, key);
    showResults({9, 1, 6, 1, 5});
    Taa &aa = *m_aa;
    QStringList weeks;
    for (int w = 1; w <= 24; ++w) {
        // Runs of spaces and line breaks shrink to single spaces, so the wrapping in the PDF need
        // not match that of the labels.
        weeks << PageText(aa).simplified();
        QTest::keyClick(&aa, Qt::Key_Right);
    }
    // The loop reads a week before each step, so its last Right is pressed at week 24 and must
    // have no effect.
    QCOMPARE(aa.State.WeekNumber, 24);
    m_answer = m_dir.filePath(QStringLiteral("horoskop.pdf"));
    Press(&aa, key);
    QVERIFY(m_failures.isEmpty());
    QVERIFY(QFileInfo(m_answer).size() > 0);
    // The checks up to here need no outside tools; reading the pages back does, and the rest is
    // skipped where they do not run.
    GM_SKIP_UNLESS_PDF_TOOLS_RUN();
    QCOMPARE(PdfPageCount(m_answer), 24);
    for (int page = 1; page <= 24 && !QTest::currentTestFailed(); ++page) {
        QString text = PdfPageText(m_answer, page);
        // The header names the chosen answers in words, on every page the same, and only the week
        // number changes.
        QVERIFY2(text.startsWith(QStringLiteral("Gruselomat %1. Woche Deine Antworten: anderswo oder unbekannt · "
                                                "morgens oder vormittags · ich will das nicht verrahten · "
                                                "Zwilling oder Widder oder Zwitter · ich bin sehr lustvoll "
                                                "(= Geil-Tüp) ")
                                     .arg(page)),
                 qPrintable(text));
        // The page's heading and its six captions and texts, in order, after the header.
        const QString body = text.mid(text.indexOf(QLatin1String("Gesundheit")));
        // The heading comes before the answers in the PDF, so it was cut off with them and is put
        // back here: for page 3, "3. Woche " plus the body must equal weeks[2].
        QCOMPARE(QStringLiteral("%1. Woche ").arg(page) + body, weeks[page - 1]);
    }
    QVERIFY(QFile::remove(m_answer));
}

QTEST_MAIN(TestResultsSharing)
#include "tst_results_sharing.moc"
