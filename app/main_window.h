#pragma once

#include "anim/title_view.h"
#include "app/console_speech.h"
#include "app/planet_row.h"
#include "app/program_state.h"
#include "engine/category_count.h"
#include "hidden/hidden_window.h"
#include "tabstrip/tab_strip.h"
#include "util/checked.h"
#include "widgets/glyph_button.h"
#include "widgets/image_view.h"
#include "widgets/panel.h"
#include "widgets/rectangle_shape.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

struct ContentTables;
class ResultsSharing;
class SpokenNotice;

// The tabs of MainTabStrip, numbered as the strip counts them: each of the first three shows
// its page, the last one ends the program.
inline constexpr int32_t TitleTab = 1;
inline constexpr int32_t QuestionnaireTab = 2;
inline constexpr int32_t ResultsTab = 3;
inline constexpr int32_t ExitTab = 4;
inline constexpr int32_t MainTabCount = 4;

// Which branch of the key-down handler a key took.
enum class KeyRoute { Ignored, Paging, Hotkey };

// The direction of one step through the weeks.
enum class WeekStep { Back, Forward };

// The main window: every control of the program, and the program's state apart from them
// in State. A new window is built and shown by CreateShown. Handlers are public so that tests drive them directly;
// signals and timers only forward to them, each through the error guard. A screen reader sees a frame, the role of an
// application's main window.
class Taa : public QWidget
{
    Q_OBJECT

public:
    // The program's start, the form's create handler: the window goes on screen before its
    // fonts are loaded, at its final place and size (fit around its pages, centred on the work
    // area); the title page is built and tab 1 selected when this returns, so the first frame
    // the event loop paints is that of a window built before showing. The questionnaire and the
    // results, which that frame does not show, are built when first reached, by
    // EnsurePagesBuilt: a visitor of the title page alone never pays for them. nullptr after
    // the message box when the tables are broken; no window is then shown and the program ends.
    static std::unique_ptr<Taa> CreateShown(const ContentTables &tables, quint32 randomSeed);
    ~Taa() override;

    // Controls of the form, in their declaration order.
    Panel *PaPerson = nullptr;
    Panel *PaTexte = nullptr;
    ImageView *ImLiebe = nullptr;
    ImageView *ImGeld = nullptr;
    ImageView *ImBeruf = nullptr;
    ImageView *ImGesundheit = nullptr;
    ImageView *ImMinuten = nullptr;
    ImageView *ImFick = nullptr;
    QTimer *TimerSterne = nullptr;
    Panel *PaCopy = nullptr;
    TitleView *ImSterne = nullptr;
    Panel *PaReg = nullptr;
    QPushButton *BuBerechnen = nullptr;
    QLabel *LaSeiteNr = nullptr;
    QLabel *LaPfeiltasten = nullptr;
    GlyphButton *BuPlusR = nullptr;
    GlyphButton *BuMinusR = nullptr;
    GlyphButton *BuMinusL = nullptr;
    GlyphButton *BuPlusL = nullptr;
    Panel *PaDos = nullptr;
    RectangleShape *ShaDos = nullptr;
    QLabel *LaDosIntro = nullptr;
    QLabel *LaDosOutro = nullptr;
    QTimer *TimerDos = nullptr;
    ImageView *ImDosPfeil1 = nullptr;
    ImageView *ImDosPfeil2 = nullptr;

    // Controls made by BuildPages from the tables. Lists are 1-based, element 0 unused.
    TQVReg *MainTabStrip = nullptr;
    std::vector<QRadioButton *> QuestionButtons;
    int32_t QuestionButtonCount() const { return QuestionButtons.empty() ? 0 : High(QuestionButtons); }
    std::vector<QLabel *> CategoryTextLabels;
    std::vector<QLabel *> CategoryPanels;
    PlanetRowList PlanetRows;

    ProgramState State;

    // Copy, save and print from the results page.
    ResultsSharing *Sharing = nullptr;

    // What a screen reader is told of changes that move no focus: the console's progress,
    // the week shown, a copy made.
    SpokenNotice *Notice = nullptr;
    ConsoleSpeech ConsoleVoice;
    // The week as the page shows it ("3. Woche"), with the text that has the focus after it
    // ("3. Woche. Geld: …"); empty before the first week.
    QString WeekAnnouncement() const;
    // The text of a category (1 to 6) in the week shown, as its label shows it.
    QString ShownWeekText(int32_t category) const;

    // Opens the hidden window modally and returns while it is open; tests replace it.
    std::function<void(Taa &)> OpenHiddenWindow = [](Taa &aa) { Tgg::Open(aa, aa.HiddenWindowActions()); };
    // What the hidden window's button may do to this window.
    MaintenanceActions HiddenWindowActions();

    // Builds what CreateShown left for the pages' first use, if it is not built yet. The
    // handlers that can reach those pages (the page switch, the window's keys) call it first.
    void EnsurePagesBuilt();
    bool PagesBuilt() const { return !m_pagesLater; }

    // Shows the page of the selected tab; any tab beyond ResultsTab ends the program.
    void SwitchPage();

    // Answer click: the compute button follows the count of chosen answers; the order
    // is recomputed whatever the count.
    void CheckProc();
    // ComputeTextOrder on the answers chosen now.
    void UpdateCategoryOrder();

    // Compute button: starts the console, recomputes the order and shows week 1.
    void BuBerechnenClick();
    // The four week buttons: BuPlusL and BuPlusR step forward, any other sender back.
    void BuPlusLClick(QObject *sender);
    // One week back or forward: the six texts, the week label and the four buttons.
    void StepWeek(WeekStep step);

    // Keys that reach the window itself: no modifier -> paging, exactly Ctrl+Alt+Shift
    // -> the hidden window's sequence; anything else, or a mouse button held, is ignored.
    KeyRoute FormKeyDown(int key, Qt::KeyboardModifiers shift);
    void HandleArrowKey(int key);
    // Tells a reader that the week shown is the last (Forward) or the first (Back).
    void SayWeekEnd(WeekStep step);
    void HandleHotkey(int key);

    // True while none of the window's controls that act on keys holds the keyboard focus:
    // only then do keys reach FormKeyDown. The texts that take the focus only to be read
    // (see IsReadingStop) pass every key on to the window, so the arrow keys page the weeks
    // wherever the focus rests on the results page.
    bool NoControlHasFocus() const;
    // The title picture, the week label, the arrow keys' hint and the six texts of the results: a keyboard user
    // reaches them with Tab to hear them, and they do nothing with keys.
    bool IsReadingStop(const QWidget *widget) const;
    // When the window becomes active and no control of the page shown holds the focus: the
    // page's first control that acts on keys takes it, or else the window itself.
    void FocusOnActivation();

    void TimerSterneTimer();
    void TimerDosTimer();

    // What a reader hears when the window is first active: the open page and the keys.
    QString StartAnnouncement() const;

    // The stars move only while someone can see them: the title tab is selected and the
    // window is exposed (not minimised, unmapped, on another desktop, or covered where
    // the platform reports it). The console's timer keeps running: its minute must not
    // stretch.
    bool TitlePageCanBeSeen() const;
    // Starts or stops TimerSterne to match. The star list stays, so the sky moves on
    // from where it stopped.
    void UpdateStarTimer();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    explicit Taa(quint32 randomSeed);
    // The controls of the form, measuring no text.
    void CreateFormControls();
    void CreatePageControls();
    // The start in three parts: the window's final place and size; the fonts (which loads
    // them), the tab strip and tab 1; the content of the hidden pages.
    void PlaceWindow();
    void StartTitlePage();
    void FinishPages(const ContentTables &tables);
    void SetFormFonts();

    // The tables of the pages still to build; null once they are built.
    std::unique_ptr<ContentTables> m_pagesLater;
    // The open page and the keys are said once, when the window is first active.
    bool m_startSaid = false;
};
