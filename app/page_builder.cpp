/*
 * Lays out the main window and fills its pages with controls, mostly at fixed pixel positions.
 * LayOutPages fixes the page rectangle, BuildTabStrip sets the window's font and BuildPages then
 * creates the content, so they must run in that order: the later steps take their sizes and fonts
 * from the earlier ones. The content tables are parsed into labels and buttons on the window and,
 * beside them, into 1-based lists in aa and aa.State. The handlers index both sides with the same
 * numbers, so controls and state have to grow together.
 */
#include "app/page_builder.h"

#include "app/answer_button.h"
#include "app/main_window.h"
#include "app/week_swipe.h"
#include "content/category_pools.h"
#include "content/content_tables.h"
#include "content/table_parsing.h"
#include "engine/text_order.h"
#include "platform/error_guard.h"
#include "platform/program_fonts.h"
#include "app/question_panel.h"
#include "platform/text_measure.h"
#include "platform/widget_colours.h"
#include "tabstrip/tab_strip.h"
#include "util/checked.h"
#include "widgets/glyph_button.h"
#include "widgets/image_view.h"
#include "widgets/panel.h"
#include "widgets/plain_label.h"
#include "widgets/rectangle_shape.h"

#include <QLabel>
#include <QPushButton>
#include <QStringList>

#include <algorithm>

namespace {

constexpr int32_t PageWidth = 770;
// The height of one text line on the questionnaire and the console; question, answer and planet
// positions are multiples of it, so a text of two lines takes 36 pixels.
constexpr int32_t LineHeight = 18;
// The first planet line's top on the console, below its opening line.
constexpr int32_t ConsoleTop = 48;
constexpr TColor QuestionPanelColour = Colours::LightAqua;
constexpr TColor QuestionLineColour = Colours::LightYellow;

// Works on a copy of the window's font, so BuildTabStrip must have set that font before a page
// asks for it.
QFont WindowFont(const Taa &aa, bool bold)
{
    QFont font = aa.font();
    font.setBold(bold);
    return font;
}

// Returns 0 for a list without lines; element 0 is skipped because the pieces count from 1.
int32_t WidestLine(const QFont &font, const PieceArray &lines)
{
    int32_t widest = 0;
    for (int32_t j = 1; j <= High(lines); ++j)
        widest = std::max(widest, TextWidth(font, lines[j]));
    return widest;
}

void SetUpWindow(Taa &aa)
{
    // Set before PlacePages runs, which takes the height of the pages from the window's.
    aa.setFixedHeight(640);
    for (Panel *page : {aa.PaCopy, aa.PaPerson, aa.PaTexte, aa.PaReg})
        page->SetColour(Colours::BtnFace);
}

void NewTabStrip(Taa &aa)
{
    aa.MainTabStrip = new TQVReg(aa.PaReg, MainTabCount, QString());
    // From here on a tab selection reaches SwitchPage.
    aa.MainTabStrip->OnSelect = [&aa] { aa.SwitchPage(); };
    aa.MainTabStrip->ShowMarks = true;
    auto &tabs = aa.MainTabStrip->Tabs;
    tabs[TitleTab].Caption = QStringLiteral("Hersteller-Information");
    tabs[QuestionnaireTab].Caption = QStringLiteral("Seite 2");
    tabs[ResultsTab].Caption = QStringLiteral("dein Gruselomat für die nächsten Wochen");
    tabs[ExitTab].Caption = QStringLiteral("[X] Programm-Ende");
    // The results stay locked until a console run ends in EndRun, or the hidden window's action
    // enables the tab.
    tabs[ResultsTab].Enabled = false;
    tabs[ResultsTab].Mark = TabMark::Cross;
    // The top panel may already be on screen, and a control added to a shown one stays
    // hidden until it is shown itself.
    aa.MainTabStrip->show();
}

void PlacePages(Taa &aa)
{
    const int32_t top = aa.PaReg->y() + aa.PaReg->height() + 10;
    // The three pages share one rectangle and differ only in which is shown; it starts 10 pixels
    // below the tab panel and reaches the window's bottom edge.
    const QRect page(10, top, PageWidth, aa.height() - top);
    aa.PaCopy->setGeometry(page);
    aa.PaPerson->setGeometry(page);
    aa.PaTexte->setGeometry(page);
    // rect() starts at 0,0, as the view is placed in the page's own coordinates and not in the
    // window's.
    aa.ImSterne->setGeometry(aa.PaCopy->rect());

    // Tab 1 shows the title page alone. Hidden from the first show on, the other two pages
    // show what is built on them later with themselves, also when the window is on screen
    // before they are built.
    aa.PaPerson->hide();
    aa.PaTexte->hide();
}

void BuildWelcome(Taa &aa)
{
    QLabel *welcome =
        NewPlainLabel(aa.PaPerson,
                      QStringLiteral(" Hetzlich willkommen im Gruselomat-Program, das dir deine Zukunft verräht.\r\n"
                                     " Bitte beantworte hier die Fragen und mache danach ein Klick-Geräusch auf\r\n"
                                     " den rechten Schalter. Danach kannst du dann sehen, was die Stärne dir\r\n"
                                     " sagen. Die Stärne lügen nicht!"));
    welcome->setWordWrap(true);
    SetFillColour(welcome, Colours::Yellow);
    SetTextColour(welcome, Colours::Black);
    welcome->setFont(WindowFont(aa, true));
    constexpr int32_t w = 170; // the compute button's
    // On a page 770 wide the text gets 590 pixels, which leaves a gap of 10 before the button.
    welcome->setGeometry(0, 0, aa.PaPerson->width() - w - 10, 70);
    // BuildConsole hangs the console under this button, so the button has to be placed first.
    aa.BuBerechnen->setGeometry(aa.PaPerson->width() - w, 0, w, 30);
}

// Questions 1 to 3 stack in the left column and the later ones in the right, each below the panel
// before it. The caller must have added all answers of the previous question by then, because its
// panel's height is final only after that.
Panel *NewQuestionPanel(Taa &aa, const QuestionnaireItem &question, const std::vector<Panel *> &panels)
{
    const int32_t q = question.Number;
    auto *panel = new QuestionPanel(aa.PaPerson, QuestionPanelColour);
    SetTextColour(panel, Colours::Black);
    const bool leftColumn = q <= 3;
    const int32_t left = leftColumn ? 0 : 355;
    const int32_t width = leftColumn ? 340 : PageWidth - 355;
    // The first panel of a column starts 15 pixels below the welcome text, which is 70 high.
    int32_t top = 85;
    if (q != 1 && q != 4) {
        // If question 1 has two lines and three answers of one line, its panel is 90 high and
        // question 2 starts at 85 + 90 + 15 = 190.
        const Panel *previous = At(panels, q - 1);
        top = previous->y() + previous->height() + 15;
    }
    // The height is provisional: AddAnswer stretches the panel with every answer.
    panel->setGeometry(left, top, width, LineHeight);
    QStringList spoken;
    for (int32_t j = 1; j <= High(question.Lines); ++j)
        spoken << question.Lines[j];
    // A screen reader says the question when the focus enters its answers.
    panel->setAccessibleName(spoken.join(QLatin1Char(' ')).simplified());
    for (int32_t j = 1; j <= High(question.Lines); ++j) {
        QLabel *line = NewPlainLabel(panel, QStringLiteral(" ") + question.Lines[j]);
        SetFillColour(line, QuestionLineColour);
        SetTextColour(line, Colours::Black);
        line->setGeometry(0, (j - 1) * LineHeight, width, LineHeight);
    }
    return panel;
}

// Puts one answer at nextTop in its question's panel and moves nextTop below it for the next one.
// Radio buttons under one parent exclude each other by default, so a panel for each question keeps
// the choices of different questions apart.
void AddAnswer(Taa &aa, Panel *panel, int32_t question, const QuestionnaireItem &answer, int32_t &nextTop)
{
    const int32_t lines = High(answer.Lines);
    const int32_t height = CheckedMul(lines, LineHeight);
    auto *button = new AnswerButton(DisplayText(answer.Text), panel);
    button->setGeometry(0, nextTop, WidestLine(aa.font(), answer.Lines) + 20, height);
    // Copied because the handler outlives the parsed item that answer refers to.
    const int32_t number = answer.Number;
    // A change of choice toggles two buttons, the old one off and the new one on; only the one
    // switched on is recorded.
    QObject::connect(button, &QRadioButton::toggled, &aa, [&aa, question, number](bool chosen) {
        if (chosen)
            Guarded([&] {
                // Stored before CheckProc, which works from the answers chosen now.
                At(aa.State.ChosenAnswers, question) = number;
                aa.CheckProc();
            });
    });
    // Appended in table order, so that a stored answer number finds its button in this list.
    aa.QuestionButtons.push_back(button);
    panel->resize(panel->width(), button->y() + button->height());
    nextTop = CheckedAdd(nextTop, height);
}

// Walks the items in table order, where a question comes before its answers: panel and nextTop
// always belong to the question read last.
void BuildQuestionnaire(Taa &aa, const QString &table)
{
    // The empty element 0 lets NewQuestionPanel look up a panel by its question number.
    std::vector<Panel *> panels{nullptr};
    Panel *panel = nullptr;
    int32_t nextTop = 0;
    aa.QuestionButtons.assign(1, nullptr);
    aa.State.ChosenAnswers.assign(1, 0);
    for (const QuestionnaireItem &item : ParseQuestionnaire(table)) {
        if (item.IsQuestion) {
            panel = NewQuestionPanel(aa, item, panels);
            panels.push_back(panel);
            aa.State.ChosenAnswers.push_back(0);
            // The answers start below the question's own lines, at 36 for a question of two lines.
            nextTop = CheckedMul(High(item.Lines), LineHeight);
        } else {
            // One entry is pushed for each question, so the highest index of ChosenAnswers is the
            // number of the current question.
            AddAnswer(aa, panel, High(aa.State.ChosenAnswers), item, nextTop);
        }
    }
}

void AddPlanet(Taa &aa, const PlanetValues &values, int32_t i)
{
    // The label and the record get the same caption, colon included, as the console's tick writes
    // Shown.Name back to the label.
    const QString caption = values.Name + QLatin1Char(':');
    PlanetRow row;
    row.NameLabel = NewPlainLabel(aa.PaDos, caption);
    row.NameLabel->setFont(WindowFont(aa, true));
    SetTextColour(row.NameLabel, Colours::White);
    row.NameLabel->setGeometry(20, ConsoleTop + (i - 1) * LineHeight, TextWidth(row.NameLabel->font(), caption),
                               LineHeight);

    row.StatusLabel = NewPlainLabel(aa.PaDos);
    row.StatusLabel->setFont(WindowFont(aa, true));
    SetTextColour(row.StatusLabel, Colours::Black);
    const int32_t left = row.NameLabel->x();
    row.StatusLabel->setGeometry(left + 65, row.NameLabel->y(), aa.PaDos->width() - (left + 60) - 20, LineHeight);
    aa.PlanetRows.push_back(row);

    PlanetRecord record;
    record.RequestDelay = values.RequestDelay;
    record.AnswerDelay = values.AnswerDelay;
    record.ReceiveDuration = values.ReceiveDuration;
    record.Counter = 0;
    record.Shown.Name = caption;
    // Row and record are added in the same call, because ShowPlanetLines reads both lists with one
    // index.
    aa.State.PlanetTable.push_back(record);
}

void BuildConsole(Taa &aa, const QString &table)
{
    const PieceArray entries = SplitText(table, QStringLiteral("_"), false);
    const int32_t n = High(entries);
    const QPushButton *compute = aa.BuBerechnen;
    // The console overlaps the questionnaire and has to lie above its panels.
    aa.PaDos->raise();
    // The right edge lines up with the compute button's. The height grows with the table: five
    // planets give 5 * 18 + 96 = 186.
    aa.PaDos->setGeometry(compute->x() + compute->width() - 550, compute->y() + compute->height() + 10, 550,
                          CheckedAdd(CheckedMul(n, LineHeight), 96));
    aa.ShaDos->setGeometry(0, 0, aa.PaDos->width(), aa.PaDos->height());
    aa.LaDosIntro->setGeometry(20, 15, 480, LineHeight);
    SetTransparent(aa.LaDosIntro);

    aa.PlanetRows.assign(1, PlanetRow{});
    aa.State.PlanetTable.assign(1, PlanetRecord{});
    for (int32_t i = 1; i <= n; ++i)
        AddPlanet(aa, ParsePlanetEntry(entries[i], i), i);

    const int32_t lastTop = ConsoleTop + (n - 1) * LineHeight;
    // With five planets the last line starts at 120 and the closing line at 153, which leaves 15
    // pixels below it.
    aa.LaDosOutro->setGeometry(20, lastTop + LineHeight + 15, aa.PaDos->width() - 40, LineHeight);
    SetTransparent(aa.LaDosOutro);
}

void PlaceWeekControls(Taa &aa)
{
    const int32_t pageWidth = aa.PaTexte->width();
    aa.BuMinusL->setGeometry(0, 0, 60, 30);
    aa.BuPlusL->setGeometry(60, 0, 60, 30);
    const int32_t h = aa.BuMinusL->height();
    aa.BuMinusR->setGeometry(pageWidth - 120, 0, 60, h);
    aa.BuPlusR->setGeometry(pageWidth - 60, 0, 60, h);
    aa.LaSeiteNr->setGeometry(aa.BuPlusL->x() + aa.BuPlusL->width() + 20, -5, 200, 40);
    // On a page 770 wide the hint spans 340 to 630, starting where the week label ends and
    // stopping 20 before the right pair of buttons.
    aa.LaPfeiltasten->setGeometry(aa.BuMinusR->x() - 20 - 290, 0, 290, h + 10);
    SetTransparent(aa.LaPfeiltasten);
}

// Builds one result cell: the picture with its title on top, and below it a frame that holds the
// text. k counts from 1 as the window's lists do, while the pictures and captions count from 0.
void BuildCell(Taa &aa, int32_t k, const QRect &pictureBounds, int32_t frameHeight)
{
    const std::array<ImageView *, CategoryCount> pictures = CategoryPictures(aa);
    At(pictures, k - 1)->setGeometry(pictureBounds);
    At(pictures, k - 1)->setAccessibleName(At(CategoryCaptions(), k - 1).simplified());

    const QString caption = At(CategoryCaptions(), k - 1);
    QLabel *title = NewPlainLabel(aa.PaTexte, caption);
    title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    SetFillColour(title, Colours::Black);
    SetTextColour(title, Colours::White);
    title->setFont(ProgramFont(21));
    const PieceArray lines = SplitText(caption, QStringLiteral("\r\n"), false);
    // Only as wide as its longest caption line, so the picture stays visible beside the title.
    title->setGeometry(pictureBounds.x(), pictureBounds.y(), WidestLine(title->font(), lines), pictureBounds.height());
    title->raise();

    QLabel *frame = NewPlainLabel(aa.PaTexte);
    SetFillColour(frame, Colours::White);
    frame->setGeometry(pictureBounds.x(), pictureBounds.y() + 70, pictureBounds.width(), frameHeight);
    // Assigned by index, so BuildResults must have sized both lists before.
    At(aa.CategoryPanels, k) = frame;

    QLabel *text = NewPlainLabel(aa.PaTexte);
    text->setWordWrap(true);
    SetFillColour(text, Colours::White);
    SetTextColour(text, Colours::Black);
    text->setFont(WindowFont(aa, true));
    // Inset by 5 pixels, which leaves a rim of the frame visible when the hidden window's action
    // recolours it.
    text->setGeometry(frame->x() + 5, frame->y() + 5, frame->width() - 10, frame->height() - 5);
    At(aa.CategoryTextLabels, k) = text;
    // A screen reader names the text by the caption above it, without the caption's margins.
    title->setBuddy(text);
    title->setAccessibleName(caption.simplified());
}

void BuildResults(Taa &aa)
{
    PlaceWeekControls(aa);
    constexpr int32_t w = 250;
    // Two rows of a 70 pixel picture and a frame fill the page below the week controls: a page 500
    // high gives h = 155, and the second row runs from 275 to 500.
    const int32_t h = ((aa.PaTexte->height() - 40 - 10) / 2) - 70;
    aa.CategoryPanels.assign(CategoryListSize, nullptr);
    aa.CategoryTextLabels.assign(CategoryListSize, nullptr);
    for (int32_t r = 1; r <= 2; ++r) {
        for (int32_t c = 1; c <= 3; ++c) {
            // Three columns of 250 with gaps of 10 make up the full 770; row 2, column 1 is cell
            // 4.
            const QRect picture((c - 1) * (w + 10), (r - 1) * (h + 70 + 10) + 40, w, 70);
            BuildCell(aa, (r - 1) * 3 + c, picture, h);
        }
    }
    // A swipe takes the way of the arrow keys and so stops at the first and last week with the
    // same announcement.
    new WeekSwipe(aa.PaTexte, [&aa](WeekStep step) {
        aa.HandleArrowKey(step == WeekStep::Forward ? Qt::Key_Right : Qt::Key_Left);
    });
}

} // namespace

void LayOutPages(Taa &aa)
{
    SetUpWindow(aa);
    PlacePages(aa);
}

// The parsed results are dropped; the calls are made only for what they throw, before a window is
// on screen.
void ValidateContent(const ContentTables &tables)
{
    ParsePlanetTable(tables.Planets);
    LoadCategoryTexts(tables.Pools);
}

void BuildTabStrip(Taa &aa)
{
    aa.setFont(ProgramFont(13));
    NewTabStrip(aa);
}

std::array<ImageView *, CategoryCount> CategoryPictures(const Taa &aa)
{
    // This order differs from the declaration order in Taa and has to match CategoryCaptions,
    // since BuildCell pairs both by index.
    return {aa.ImGesundheit, aa.ImGeld, aa.ImBeruf, aa.ImLiebe, aa.ImFick, aa.ImMinuten};
}

// The welcome part comes before the console, which reads the compute button's place. A second call
// would create every label and button again on the same pages.
void BuildPages(Taa &aa, const ContentTables &tables)
{
    BuildWelcome(aa);
    BuildQuestionnaire(aa, tables.Questions);
    BuildConsole(aa, tables.Planets);
    BuildResults(aa);
    aa.State.CategoryTexts = LoadCategoryTexts(tables.Pools);
    // Needs the texts loaded first, as the length of the order is the size of pool 1. Under the
    // identity order week 3 shows text 3.
    SetIdentityOrder(High(At(aa.State.CategoryTexts, 1)), aa.State.CategoryOrder);
}
