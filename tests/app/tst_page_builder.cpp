/*
 * Checks the window that StartedMainWindow builds: parents, positions, stacking order, colours,
 * fonts, captions and whether the texts fit. initTestCase starts one shared window and files its
 * widgets in a hash under readable names. The data functions put those names into their rows as
 * plain strings, and the test functions turn them back into widgets through control(). Tests that
 * click answers or need other tables start a window of their own, so the shared one keeps its
 * starting state and the tests do not depend on each other's order. Answers, planets, categories
 * and tabs are counted from 1 in the window's arrays.
 */
#include "app/main_window.h"
#include "shown_main_window.h"
#include "content/content_tables.h"
#include "content/table_parsing.h"
#include "platform/error_guard.h"
#include "platform/program_fonts.h"
#include "platform/text_measure.h"
#include "tabstrip/tab_strip.h"
#include "tests/test_helpers.h"
#include "widgets/glyph_button.h"
#include "widgets/image_view.h"
#include "widgets/panel.h"
#include "widgets/rectangle_shape.h"

#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>

#include <algorithm>
#include <memory>

// One window built from the built-in tables and shown (the strip follows its panel's width
// from the first showing on), inspected read-only by every test.
class TestPageBuilder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // QtTest calls this ahead of each data row, but not ahead of initTestCase, so the start of the
    // shared window does not run under it.
    void init() { FailOnAnyWarning(); }

    void bounds_data();
    void bounds();
    void answerButtons_data();
    void answerButtons();
    void questionLinesFillTheirPanel();
    void multiLineAnswerBreaksItsLine();
    void answersOfOneQuestionExcludeEachOther();
    void planetLines_data();
    void planetLines();
    void titleLabelsSizeToCaptionAndCoverThePicture_data();
    void titleLabelsSizeToCaptionAndCoverThePicture();
    void consoleLiesAboveTheQuestionnaire();
    void consoleGrowsWithThePlanetCount_data();
    void consoleGrowsWithThePlanetCount();
    void identityOrderFollowsThePoolLength();
    void colours_data();
    void colours();
    void fonts_data();
    void fonts();
    void captions_data();
    void captions();
    void tabStripCaptions();
    void mainTabsShareTheWindowWidth_data();
    void mainTabsShareTheWindowWidth();
    void textLinesFitTheirControl_data();
    void textLinesFitTheirControl();

private:
    QWidget *control(const QString &name) const;

    // Owns the shared window and, through Qt's parent-child ownership, the widgets inside it.
    std::unique_ptr<Taa> m_aa;
    // Plain pointers to widgets that m_aa owns: they are valid from initTestCase until m_aa is
    // reset.
    QHash<QString, QWidget *> m_controls;
    // The question table parsed a second time, as the expected side of the comparisons. Questions
    // and answers stand in one list, and their text lines are read from Lines[1] on.
    std::vector<QuestionnaireItem> m_questionnaire;
};

// Fills the three members the tests read. A failed check leaves the function at once, and QtTest
// then runs none of the test functions, so they never meet a half-filled hash.
void TestPageBuilder::initTestCase()
{
    QStringList messages;
    // Messages reported during the start are collected to explain a missing window. The sink
    // refers to a local list, so it is taken out again before the check below, which may return
    // and destroy that list.
    SetMessageSink([&messages](const QString &text) { messages << text; });
    m_aa = StartedMainWindow(ContentTables::BuiltIn(), 1);
    SetMessageSink(nullptr);
    QVERIFY2(m_aa, qPrintable(messages.join(QLatin1Char('|'))));
    Taa &aa = *m_aa;
    QVERIFY(QTest::qWaitForWindowExposed(&aa));
    m_questionnaire = ParseQuestionnaire(QuestionTableText());
    // The keys are the names used in the data rows. Widgets that the window offers under no name
    // of their own here, such as the welcome label, the question lines and the titles, are looked
    // up below and get a descriptive key.
    m_controls = {
        {QStringLiteral("window"), &aa},
        {QStringLiteral("PaReg"), aa.PaReg},
        {QStringLiteral("MainTabStrip"), aa.MainTabStrip},
        {QStringLiteral("PaCopy"), aa.PaCopy},
        {QStringLiteral("PaPerson"), aa.PaPerson},
        {QStringLiteral("PaTexte"), aa.PaTexte},
        {QStringLiteral("ImSterne"), aa.ImSterne},
        {QStringLiteral("BuBerechnen"), aa.BuBerechnen},
        {QStringLiteral("PaDos"), aa.PaDos},
        {QStringLiteral("ShaDos"), aa.ShaDos},
        {QStringLiteral("LaDosIntro"), aa.LaDosIntro},
        {QStringLiteral("LaDosOutro"), aa.LaDosOutro},
        {QStringLiteral("ImDosPfeil1"), aa.ImDosPfeil1},
        {QStringLiteral("ImDosPfeil2"), aa.ImDosPfeil2},
        {QStringLiteral("BuMinusL"), aa.BuMinusL},
        {QStringLiteral("BuPlusL"), aa.BuPlusL},
        {QStringLiteral("BuMinusR"), aa.BuMinusR},
        {QStringLiteral("BuPlusR"), aa.BuPlusR},
        {QStringLiteral("LaSeiteNr"), aa.LaSeiteNr},
        {QStringLiteral("LaPfeiltasten"), aa.LaPfeiltasten},
        {QStringLiteral("ImGesundheit"), aa.ImGesundheit},
        {QStringLiteral("ImGeld"), aa.ImGeld},
        {QStringLiteral("ImBeruf"), aa.ImBeruf},
        {QStringLiteral("ImLiebe"), aa.ImLiebe},
        {QStringLiteral("ImFick"), aa.ImFick},
        {QStringLiteral("ImMinuten"), aa.ImMinuten},
    };
    // Direct children only: a recursive search would also return the question lines in the panels
    // and the labels in PaDos. The count has to be exactly one before first() can stand for the
    // welcome label.
    const QList<QLabel *> welcome = aa.PaPerson->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
    QCOMPARE(welcome.size(), 1);
    m_controls.insert(QStringLiteral("welcome label"), welcome.first());
    // Each question's panel is the parent of its answers.
    int q = 0;
    // q counts the questions from 1 while first is an answer number: answer 10 is the first of
    // question 2, so its parent is filed as "question panel 2".
    for (int first : FirstAnswers) {
        QWidget *panel = aa.QuestionButtons[first]->parentWidget();
        m_controls.insert(QStringLiteral("question panel %1").arg(++q), panel);
        // The labels come in the order of the panel's child list, so j + 1 is the line number as
        // long as the lines are created from top to bottom. questionLinesFillTheirPanel checks
        // their texts and positions in that order.
        const QList<QLabel *> lines = panel->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
        for (qsizetype j = 0; j < lines.size(); ++j)
            m_controls.insert(QStringLiteral("question %1 line %2").arg(q).arg(j + 1), lines[j]);
    }
    for (int k = 1; k <= 6; ++k) {
        m_controls.insert(QStringLiteral("CategoryPanels %1").arg(k), aa.CategoryPanels[k]);
        m_controls.insert(QStringLiteral("CategoryTextLabels %1").arg(k), aa.CategoryTextLabels[k]);
        // The captions are counted from 0, the panels and labels from 1, hence k - 1. A title is
        // recognised by its text alone, so the six captions have to differ. If none matches, no
        // key is added and control() stops the run when a test asks for that title.
        const QString caption = DisplayText(CategoryCaptions()[k - 1]);
        for (QLabel *label : aa.PaTexte->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
            if (label->text() == caption)
                m_controls.insert(QStringLiteral("title %1").arg(k), label);
        }
    }
    for (int a = 1; a <= aa.QuestionButtonCount(); ++a)
        m_controls.insert(QStringLiteral("answer %1").arg(a), aa.QuestionButtons[std::size_t(a)]);
    for (int i = 1; i <= 13; ++i) {
        m_controls.insert(QStringLiteral("NameLabel %1").arg(i), aa.PlanetRows[i].NameLabel);
        m_controls.insert(QStringLiteral("StatusLabel %1").arg(i), aa.PlanetRows[i].StatusLabel);
    }
}

// The addresses in m_controls dangle from here on. This is harmless only because QtTest calls this
// function after the last test.
void TestPageBuilder::cleanupTestCase()
{
    m_aa.reset();
}

// Never returns null. QVERIFY cannot be used in a function that returns a value, so an unknown
// name, such as a misspelt one in a data row, ends the whole run through qFatal instead of failing
// one row.
QWidget *TestPageBuilder::control(const QString &name) const
{
    QWidget *w = m_controls.value(name);
    if (!w)
        qFatal("no control named %s", qPrintable(name));
    return w;
}

void TestPageBuilder::bounds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("expected");
    // The name serves twice, as the row's tag and as the key for control(). QtTest copies the tag,
    // so the temporary bytes from qPrintable need not outlive the statement.
    auto row = [](const QString &name, const char *parent, QRect r) {
        QTest::newRow(qPrintable(name)) << name << QString::fromLatin1(parent) << r;
    };
    row(QStringLiteral("PaReg"), "window", {0, 0, 790, 50});
    row(QStringLiteral("MainTabStrip"), "PaReg", {0, 0, 790, 50});
    row(QStringLiteral("PaCopy"), "window", {10, 60, 770, 580});
    row(QStringLiteral("PaPerson"), "window", {10, 60, 770, 580});
    row(QStringLiteral("PaTexte"), "window", {10, 60, 770, 580});
    row(QStringLiteral("ImSterne"), "PaCopy", {0, 0, 770, 580});
    row(QStringLiteral("welcome label"), "PaPerson", {0, 0, 590, 70});
    row(QStringLiteral("BuBerechnen"), "PaPerson", {600, 0, 170, 30});
    // Panel heights are rows of 18: panel 1 has 10 rows, so 180, and panel 2 has four question
    // lines and four answer rows, so 144. The panels of a column stand 15 apart: 85 + 180 + 15 =
    // 280, and in the right column 85 + 252 + 15 = 352.
    row(QStringLiteral("question panel 1"), "PaPerson", {0, 85, 340, 180});
    row(QStringLiteral("question panel 2"), "PaPerson", {0, 280, 340, 144});
    row(QStringLiteral("question panel 3"), "PaPerson", {0, 439, 340, 126});
    row(QStringLiteral("question panel 4"), "PaPerson", {355, 85, 415, 252});
    row(QStringLiteral("question panel 5"), "PaPerson", {355, 352, 415, 216});
    row(QStringLiteral("PaDos"), "PaPerson", {220, 40, 550, 330});
    row(QStringLiteral("ShaDos"), "PaDos", {0, 0, 550, 330});
    row(QStringLiteral("LaDosIntro"), "PaDos", {20, 15, 480, 18});
    // Follows from the planet lines: the thirteenth starts at 48 + 12 * 18 = 264 and ends at 282,
    // and 15 further down is 297.
    row(QStringLiteral("LaDosOutro"), "PaDos", {20, 297, 510, 18});
    row(QStringLiteral("ImDosPfeil1"), "PaPerson", {30, 55, 79, 50});
    row(QStringLiteral("ImDosPfeil2"), "PaDos", {30, 55, 79, 50});
    row(QStringLiteral("BuMinusL"), "PaTexte", {0, 0, 60, 30});
    row(QStringLiteral("BuPlusL"), "PaTexte", {60, 0, 60, 30});
    row(QStringLiteral("BuMinusR"), "PaTexte", {650, 0, 60, 30});
    row(QStringLiteral("BuPlusR"), "PaTexte", {710, 0, 60, 30});
    // The label starts 5 above its parent's top edge, and Qt clips a child to its parent, so its
    // uppermost 5 pixels are not visible.
    row(QStringLiteral("LaSeiteNr"), "PaTexte", {140, -5, 200, 40});
    row(QStringLiteral("LaPfeiltasten"), "PaTexte", {340, 0, 290, 40});
    const char *pictures[] = {"ImGesundheit", "ImGeld", "ImBeruf", "ImLiebe", "ImFick", "ImMinuten"};
    // Three columns of 250 with gaps of 10 fill the 770 of PaTexte. A cell is 70 for the picture
    // plus 195 for the panel, so the second row starts at 40 + 265 + 10 = 315 and ends at 580, the
    // page's bottom.
    const QPoint cells[] = {{0, 40}, {260, 40}, {520, 40}, {0, 315}, {260, 315}, {520, 315}};
    for (int k = 1; k <= 6; ++k) {
        const QPoint cell = cells[k - 1];
        row(QString::fromLatin1(pictures[k - 1]), "PaTexte", {cell, QSize(250, 70)});
        row(QStringLiteral("CategoryPanels %1").arg(k), "PaTexte", {cell + QPoint(0, 70), QSize(250, 195)});
        // The text label is a sibling of its panel, not a child, so its place is given from the
        // cell: 5 in from the panel's left, top and right edges, while the bottom edges meet.
        row(QStringLiteral("CategoryTextLabels %1").arg(k), "PaTexte", {cell + QPoint(5, 75), QSize(240, 190)});
    }
    for (int i = 1; i <= 13; ++i)
        row(QStringLiteral("StatusLabel %1").arg(i), "PaDos", {85, 48 + (i - 1) * 18, 450, 18});
}

// The parent is compared first because geometry() is relative to it: the same rectangle in another
// parent would lie elsewhere in the window.
void TestPageBuilder::bounds()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, expected);
    QWidget *w = control(name);
    QCOMPARE(w->parentWidget(), control(parent));
    QCOMPARE(w->geometry(), expected);
}

// Works out each answer's place from the table alone. A question sets nextTop to the height of its
// own lines, and each answer then moves it on by its height. The four lines of question 2 give 72
// for answer 10, and a two-line answer pushes the next one down by 36.
void TestPageBuilder::answerButtons_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("question");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("widestLine");
    const QFont windowFont = ProgramFont(13);
    int question = 0;
    int nextTop = 0;
    for (const QuestionnaireItem &item : ParseQuestionnaire(QuestionTableText())) {
        // Lines[0] is not a displayed line, so the count is one less than the size and the loop
        // below starts at 1.
        const int lines = int(item.Lines.size()) - 1;
        // Relies on a question standing ahead of its answers in the table. An answer before any
        // question would get question 0, for which no panel is filed.
        if (item.IsQuestion) {
            question = item.Number;
            nextTop = lines * 18;
            continue;
        }
        int widest = 0;
        for (int j = 1; j <= lines; ++j)
            widest = std::max(widest, TextWidth(windowFont, item.Lines[j]));
        QTest::addRow("answer %d", item.Number) << item.Number << question << nextTop << lines << widest;
        nextTop += lines * 18;
    }
}

void TestPageBuilder::answerButtons()
{
    QFETCH(int, answer);
    QFETCH(int, question);
    QFETCH(int, top);
    QFETCH(int, lines);
    QFETCH(int, widestLine);
    const Taa &aa = *m_aa;
    QCOMPARE(aa.QuestionButtonCount(), 42);
    // One entry more than there are answers, so that the answer number can be the index.
    QCOMPARE(aa.QuestionButtons.size(), std::size_t(43));
    const QRadioButton *button = aa.QuestionButtons[answer];
    QCOMPARE(button->parentWidget(), control(QStringLiteral("question panel %1").arg(question)));
    // The 20 beyond the widest line has to hold the radio circle and its gap. Whether that is
    // enough in the current style is checked by textLinesFitTheirControl.
    QCOMPARE(button->geometry(), QRect(0, top, widestLine + 20, lines * 18));
    QVERIFY(!button->isChecked());
    QVERIFY(button->parentWidget()->height() >= top + lines * 18);
}

// Compares each question's labels with the table: as many labels as lines, stacked 18 apart and as
// wide as the panel.
void TestPageBuilder::questionLinesFillTheirPanel()
{
    // Question 2 has four lines, so its first answer starts at 72.
    QCOMPARE(m_aa->QuestionButtons[10]->y(), 72);
    int q = 0;
    for (const QuestionnaireItem &item : m_questionnaire) {
        if (!item.IsQuestion)
            continue;
        const QWidget *panel = control(QStringLiteral("question panel %1").arg(++q));
        const QList<QLabel *> labels = panel->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
        QCOMPARE(labels.size(), qsizetype(item.Lines.size() - 1));
        for (int j = 1; j <= int(labels.size()); ++j) {
            // The window puts one blank in front of a question line, which the table does not
            // contain.
            QCOMPARE(labels[j - 1]->text(), QStringLiteral(" ") + item.Lines[j]);
            QCOMPARE(labels[j - 1]->geometry(), QRect(0, (j - 1) * 18, panel->width(), 18));
        }
    }
    // Without this count, a table that yields no questions would skip the loop's checks and pass.
    QCOMPARE(q, 5);
}

// Answer 41 has two lines in the table, which become one caption with a line break and a button of
// 2 * 18 = 36.
void TestPageBuilder::multiLineAnswerBreaksItsLine()
{
    const QRadioButton *answer41 = m_aa->QuestionButtons[41];
    QCOMPARE(answer41->height(), 36);
    QCOMPARE(
        answer41->text(),
        QStringLiteral("meine Stimmung weiß ich erst dann, wenn ich in einen Spiegel\ngesehen habe (= Spiegel-Tüp)"));
    QCOMPARE(m_aa->QuestionButtons[42]->y(), answer41->y() + 36);
    QCOMPARE(m_aa->QuestionButtons[42]->height(), 18);
    // The fixed geometry would be 36 high in any case. The larger size hint shows that the style
    // really lays the caption out on two lines.
    QVERIFY(answer41->sizeHint().height() > m_aa->QuestionButtons[42]->sizeHint().height());
}

void TestPageBuilder::answersOfOneQuestionExcludeEachOther()
{
    // Checking answers on a window of its own, so the shared one stays untouched.
    const std::unique_ptr<Taa> aa = StartedMainWindow(ContentTables::BuiltIn(), 1);
    aa->QuestionButtons[1]->click();
    aa->QuestionButtons[10]->click();
    // Radio buttons with the same parent exclude each other. Answers 1 and 2 share the panel of
    // question 1, so this click clears 1, while answer 10 sits in the panel of question 2 and
    // stays checked.
    aa->QuestionButtons[2]->click();
    QVERIFY(!aa->QuestionButtons[1]->isChecked());
    QVERIFY(aa->QuestionButtons[2]->isChecked());
    QVERIFY(aa->QuestionButtons[10]->isChecked());
}

void TestPageBuilder::planetLines_data()
{
    QTest::addColumn<int>("planet");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<int>>("ticks");
    const std::vector<PlanetValues> planets = ParsePlanetTable(PlanetTableText());
    for (int i = 1; i <= 13; ++i) {
        const PlanetValues &p = planets[i];
        // The three numbers travel as one list, so the test compares them in one step and a
        // failure concerns the planet as a whole.
        QTest::addRow("planet %d", i) << i << p.Name << QList<int>{p.RequestDelay, p.AnswerDelay, p.ReceiveDuration};
    }
}

void TestPageBuilder::planetLines()
{
    QFETCH(int, planet);
    QFETCH(QString, name);
    QFETCH(QList<int>, ticks);
    const Taa &aa = *m_aa;
    // Thirteen planets plus entry 0, which the tests pass over.
    QCOMPARE(aa.State.PlanetTable.size(), std::size_t(14));
    QCOMPARE(aa.PlanetRows.size(), std::size_t(14));
    const PlanetRecord &record = aa.State.PlanetTable[planet];
    const PlanetRow &row = aa.PlanetRows[planet];
    const QString caption = name + QLatin1Char(':');
    QCOMPARE(row.NameLabel->text(), caption);
    QCOMPARE(row.NameLabel->parentWidget(), aa.PaDos);
    // The width is measured in bold and includes the colon. The label starts at 20 and StatusLabel
    // at 85, so a caption wider than 65 would reach into the status text.
    QCOMPARE(row.NameLabel->geometry(),
             QRect(20, 48 + (planet - 1) * 18, TextWidth(ProgramFont(13, true), caption), 18));
    // An empty status and a counter of 0 are the state before any calculation, which holds because
    // no test starts one on the shared window.
    QVERIFY(row.StatusLabel->text().isEmpty());
    QCOMPARE((QList<int>{record.RequestDelay, record.AnswerDelay, record.ReceiveDuration}), ticks);
    QCOMPARE(record.Counter, 0);
}

void TestPageBuilder::titleLabelsSizeToCaptionAndCoverThePicture_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("picture");
    const char *pictures[] = {"ImGesundheit", "ImGeld", "ImBeruf", "ImLiebe", "ImFick", "ImMinuten"};
    for (int k = 1; k <= 6; ++k)
        QTest::addRow("category %d", k) << k << QString::fromLatin1(pictures[k - 1]);
}

// The title starts at its picture's corner and is 70 high like it, but only as wide as its longest
// line.
void TestPageBuilder::titleLabelsSizeToCaptionAndCoverThePicture()
{
    QFETCH(int, category);
    QFETCH(QString, picture);
    QWidget *image = control(picture);
    auto *title = qobject_cast<QLabel *>(control(QStringLiteral("title %1").arg(category)));
    QVERIFY(title);
    int widest = 0;
    // A caption may hold a line break, so its lines are measured one by one. Blanks at either end
    // count towards the width.
    for (const QString &line : DisplayText(CategoryCaptions()[category - 1]).split(QLatin1Char('\n')))
        widest = std::max(widest, TextWidth(ProgramFont(21), line));
    QCOMPARE(title->geometry(), QRect(image->pos(), QSize(widest, 70)));
    QCOMPARE(title->alignment() & Qt::AlignVertical_Mask, Qt::AlignVCenter);
    const QObjectList order = m_aa->PaTexte->children();
    // Siblings are painted in the order of the child list, later ones on top. The two overlap, so
    // the title has to come after the picture or it would be hidden.
    QVERIFY(order.indexOf(title) > order.indexOf(image));
}

// PaDos covers x 220 to 770 and y 40 to 370 of the page, which overlaps question panels 1, 2, 4
// and 5. A later place in the child list keeps it in front of them.
void TestPageBuilder::consoleLiesAboveTheQuestionnaire()
{
    const QObjectList order = m_aa->PaPerson->children();
    const qsizetype console = order.indexOf(m_aa->PaDos);
    QVERIFY(console > order.indexOf(control(QStringLiteral("welcome label"))));
    for (int q = 1; q <= 5; ++q)
        QVERIFY(console > order.indexOf(control(QStringLiteral("question panel %1").arg(q))));
}

// An underscore opens each planet in the table. The second row also has several blanks in a row,
// which must not change the number of planets found.
void TestPageBuilder::consoleGrowsWithThePlanetCount_data()
{
    QTest::addColumn<QString>("planets");
    QTest::addColumn<int>("count");
    QTest::newRow("one planet") << QStringLiteral("_Mars 1 10 30") << 1;
    QTest::newRow("two planets, runs of blanks") << QStringLiteral("_Mars    1 10 30_Dave    4 50 0") << 2;
    QTest::newRow("the built-in thirteen") << PlanetTableText() << 13;
}

// The 96 beyond the planet lines is 48 above them and 15 + 18 + 15 below: gap, closing line,
// margin. One planet gives 114, two give 132 and thirteen give the 330 expected in bounds_data.
void TestPageBuilder::consoleGrowsWithThePlanetCount()
{
    QFETCH(QString, planets);
    QFETCH(int, count);
    ContentTables tables = ContentTables::BuiltIn();
    tables.Planets = planets;
    const std::unique_ptr<Taa> aa = StartedMainWindow(tables, 1);
    QVERIFY(aa);
    QCOMPARE(aa->State.PlanetTable.size(), std::size_t(count + 1));
    QCOMPARE(aa->PaDos->geometry(), QRect(220, 40, 550, count * 18 + 96));
    QCOMPARE(aa->ShaDos->geometry(), QRect(0, 0, 550, count * 18 + 96));
    const int lastTop = aa->PlanetRows[count].NameLabel->y();
    QCOMPARE(lastTop, 48 + (count - 1) * 18);
    // With two planets the last line starts at 48 + 18 = 66, so the closing line lies at 66 + 18 +
    // 15 = 99 and ends 15 above the console's bottom at 132.
    QCOMPARE(aa->LaDosOutro->geometry(), QRect(20, lastTop + 18 + 15, 510, 18));
}

// Replaces the pools with ones of three texts, to show that the order lists take their length from
// the pool and not from a fixed number. The double underscore adds no fourth text.
void TestPageBuilder::identityOrderFollowsThePoolLength()
{
    ContentTables tables = ContentTables::BuiltIn();
    for (QString &pool : tables.Pools)
        pool = QStringLiteral("_erste Woche_zweite Woche__dritte Woche");
    const std::unique_ptr<Taa> aa = StartedMainWindow(tables, 1);
    QVERIFY(aa);
    for (int k = 1; k <= 6; ++k) {
        QCOMPARE(aa->State.CategoryTexts[k].size(), std::size_t(4));
        QCOMPARE(aa->State.CategoryOrder[k].size(), std::size_t(4));
        // Right after the start the order is 1, 2, 3. Entry 0 is left out, as it belongs to no
        // week.
        for (int w = 1; w <= 3; ++w)
            QCOMPARE(aa->State.CategoryOrder[k][w], w);
    }
}

void TestPageBuilder::colours_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("filled");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("text");
    // Taken from the running application's palette, because the face colour depends on the
    // platform's style and theme.
    const QColor face = QGuiApplication::palette().color(QPalette::Window);
    // A default QColor is invalid, and colours() takes it to mean "not compared". Whether the
    // widget fills its background is compared in each row, even where both colours are none.
    const QColor black(0, 0, 0), white(255, 255, 255), none;
    auto row = [](const QString &name, bool filled, QColor bg, QColor fg) {
        QTest::newRow(qPrintable(name)) << name << filled << bg << fg;
    };
    row(QStringLiteral("window"), true, face, none);
    for (const char *page : {"PaReg", "PaCopy", "PaPerson", "PaTexte"})
        row(QString::fromLatin1(page), true, face, none);
    row(QStringLiteral("welcome label"), true, QColor(255, 255, 0), black);
    for (int q = 1; q <= 5; ++q)
        row(QStringLiteral("question panel %1").arg(q), true, QColor(136, 255, 255), black);
    for (const char *line : {"question 1 line 1", "question 2 line 1", "question 2 line 4", "question 3 line 1",
                             "question 4 line 1", "question 5 line 1"})
        row(QString::fromLatin1(line), true, QColor(255, 255, 136), black);
    row(QStringLiteral("PaDos"), true, black, none);
    row(QStringLiteral("LaDosIntro"), false, none, white);
    row(QStringLiteral("LaDosOutro"), false, none, QColor(0, 255, 0));
    row(QStringLiteral("NameLabel 1"), false, none, white);
    // The status text starts in black, the same colour as the fill of PaDos.
    row(QStringLiteral("StatusLabel 1"), false, none, black);
    row(QStringLiteral("LaPfeiltasten"), false, none, none);
    for (int k = 1; k <= 6; ++k) {
        row(QStringLiteral("title %1").arg(k), true, black, white);
        row(QStringLiteral("CategoryPanels %1").arg(k), true, white, none);
        row(QStringLiteral("CategoryTextLabels %1").arg(k), true, white, black);
    }
}

void TestPageBuilder::colours()
{
    QFETCH(QString, name);
    QFETCH(bool, filled);
    QFETCH(QColor, background);
    QFETCH(QColor, text);
    const QWidget *w = control(name);
    QCOMPARE(w->autoFillBackground(), filled);
    if (background.isValid())
        QCOMPARE(w->palette().color(QPalette::Window), background);
    if (text.isValid())
        QCOMPARE(w->palette().color(QPalette::WindowText), text);
}

void TestPageBuilder::fonts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    auto row = [](const QString &name, int size, bool bold) {
        QTest::newRow(qPrintable(name)) << name << size << bold;
    };
    row(QStringLiteral("window"), 13, false);
    row(QStringLiteral("welcome label"), 13, true);
    row(QStringLiteral("question panel 1"), 13, false);
    row(QStringLiteral("BuBerechnen"), 13, true);
    row(QStringLiteral("LaSeiteNr"), 32, true);
    row(QStringLiteral("LaPfeiltasten"), 13, false);
    row(QStringLiteral("LaDosIntro"), 13, true);
    row(QStringLiteral("LaDosOutro"), 13, true);
    row(QStringLiteral("NameLabel 1"), 13, true);
    row(QStringLiteral("StatusLabel 13"), 13, true);
    row(QStringLiteral("title 6"), 21, false);
    row(QStringLiteral("CategoryTextLabels 1"), 13, true);
}

// QFontInfo describes the font really in use, whereas QFont would just repeat the request. If
// Tahoma were missing and replaced by another family, the comparison would fail here.
void TestPageBuilder::fonts()
{
    QFETCH(QString, name);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    const QFontInfo info(control(name)->font());
    QCOMPARE(info.family(), QStringLiteral("Tahoma"));
    QCOMPARE(info.pixelSize(), pixelSize);
    QCOMPARE(info.bold(), bold);
    // Answers and question lines take the window's font.
    QCOMPARE(QFontInfo(m_aa->QuestionButtons[1]->font()).pixelSize(), 13);
    QVERIFY(!QFontInfo(m_aa->QuestionButtons[1]->font()).bold());
}

void TestPageBuilder::captions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::newRow("welcome label") << QStringLiteral("welcome label")
                                   << QStringLiteral(
                                          " Hetzlich willkommen im Gruselomat-Program, das dir deine Zukunft verräht.\n"
                                          " Bitte beantworte hier die Fragen und mache danach ein Klick-Geräusch auf\n"
                                          " den rechten Schalter. Danach kannst du dann sehen, was die Stärne dir\n"
                                          " sagen. Die Stärne lügen nicht!");
    QTest::newRow("LaDosIntro") << QStringLiteral(
        "LaDosIntro") << QStringLiteral("Das Program fragt ein paar Planeten nach weiteren Daten. Bitte warten...");
    QTest::newRow("LaDosOutro") << QStringLiteral(
        "LaDosOutro") << QStringLiteral("Fertig. Du kannst dir nun auf der nächsten Seite dein Gruselomat ansehen.");
    QTest::newRow("LaPfeiltasten") << QStringLiteral(
        "LaPfeiltasten") << QStringLiteral("Das Durchschalten ist auch mit den Pfeil-Tasten von der Tastatur möglich.");
    // At the start this label shows its own name as its text, and the row expects exactly that.
    QTest::newRow("LaSeiteNr") << QStringLiteral("LaSeiteNr") << QStringLiteral("LaSeiteNr");
    QTest::newRow("BuBerechnen") << QStringLiteral("BuBerechnen") << QStringLiteral("Gruselomat berechnen");
    QTest::newRow("title 6") << QStringLiteral("title 6") << QStringLiteral(" das passiert \n außerdem ");
}

// Rows may name labels or push buttons: the other branch uses its cast without a check. Plain text
// format matters because Qt would otherwise guess from the content whether a caption is rich text.
void TestPageBuilder::captions()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QWidget *w = control(name);
    if (auto *label = qobject_cast<QLabel *>(w)) {
        QCOMPARE(label->text(), caption);
        QCOMPARE(label->textFormat(), Qt::PlainText);
    } else {
        QCOMPARE(qobject_cast<QPushButton *>(w)->text(), caption);
    }
}

void TestPageBuilder::tabStripCaptions()
{
    const auto &tabs = m_aa->MainTabStrip->Tabs;
    // TabCount() counts the real tabs, and their entries run from Tabs[1] to Tabs[4].
    QCOMPARE(m_aa->MainTabStrip->TabCount(), 4);
    QCOMPARE(tabs[1].Caption, QStringLiteral("Hersteller-Information"));
    QCOMPARE(tabs[2].Caption, QStringLiteral("Seite 2"));
    QCOMPARE(tabs[3].Caption, QStringLiteral("dein Gruselomat für die nächsten Wochen"));
    QCOMPARE(tabs[4].Caption, QStringLiteral("[X] Programm-Ende"));
}

// Each tab starts where the one before ends: 197, then 197 + 93 = 290, then 290 + 321 = 611. The
// last one ends at 611 + 179 = 790, the full width of the strip.
void TestPageBuilder::mainTabsShareTheWindowWidth_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("width");
    QTest::newRow("Hersteller-Information") << 1 << 0 << 197;
    QTest::newRow("Seite 2") << 2 << 197 << 93;
    QTest::newRow("dein Gruselomat") << 3 << 290 << 321;
    QTest::newRow("Programm-Ende") << 4 << 611 << 179;
}

void TestPageBuilder::mainTabsShareTheWindowWidth()
{
    QFETCH(int, tab);
    QFETCH(int, left);
    QFETCH(int, width);
    QCOMPARE(m_aa->MainTabStrip->width(), 790);
    QCOMPARE(m_aa->MainTabStrip->Tabs[std::size_t(tab)].Left, left);
    QCOMPARE(m_aa->MainTabStrip->Tabs[std::size_t(tab)].Width, width);
}

void TestPageBuilder::textLinesFitTheirControl_data()
{
    QTest::addColumn<QString>("name");
    auto row = [](const QString &name) { QTest::newRow(qPrintable(name)) << name; };
    row(QStringLiteral("welcome label"));
    row(QStringLiteral("BuBerechnen"));
    int q = 0;
    // Can use m_questionnaire because initTestCase has filled it before QtTest calls this
    // function. The names are built by the same rules as the keys there: answers by their own
    // number, question lines by question and line.
    for (const QuestionnaireItem &item : m_questionnaire) {
        if (!item.IsQuestion) {
            row(QStringLiteral("answer %1").arg(item.Number));
            continue;
        }
        ++q;
        for (qsizetype j = 1; j < qsizetype(item.Lines.size()); ++j)
            row(QStringLiteral("question %1 line %2").arg(q).arg(j));
    }
}

// A line wider than the room for text in its control, or than the part of the control its
// parent shows, is cut off at the right.
void TestPageBuilder::textLinesFitTheirControl()
{
    QFETCH(QString, name);
    const QWidget *w = control(name);
    QString text;
    // The room for a label. For buttons it is replaced below, because the circle or the frame
    // takes part of the width.
    QRect room = w->contentsRect();
    if (const auto *label = qobject_cast<const QLabel *>(w)) {
        text = label->text();
    } else {
        const auto *button = qobject_cast<const QAbstractButton *>(w);
        QVERIFY(button);
        text = button->text();
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = text;
        const auto *push = qobject_cast<const QPushButton *>(w);
        // A style may keep extra space around a push button that can become the default one. The
        // option has to carry this feature, or the room could come out larger than it is on
        // screen.
        if (push && push->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        room = w->style()->subElementRect(push ? QStyle::SE_PushButtonContents : QStyle::SE_RadioButtonContents,
                                          &option, w);
    }
    // Moves the parent's rectangle into the control's own coordinates and keeps the common part.
    // For an answer at x 0 in a panel 340 wide, the room ends at 340 even if the button itself is
    // wider.
    room &= w->parentWidget()->rect().translated(-w->pos());
    // An empty text would fit anywhere and let the row pass without checking anything.
    QVERIFY(!text.trimmed().isEmpty());
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const int width = w->fontMetrics().horizontalAdvance(line);
        QVERIFY2(width <= room.width(),
                 qPrintable(QStringLiteral("\"%1\" is %2 wide, the room %3").arg(line).arg(width).arg(room.width())));
    }
}

// Creates the QApplication that widgets need and runs the tests. The .moc include comes after the
// class because Q_OBJECT is used in a source file, not in a header.
QTEST_MAIN(TestPageBuilder)
#include "tst_page_builder.moc"
