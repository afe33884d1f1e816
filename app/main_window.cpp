#include "app/main_window.h"

#include "app/accessible_names.h"
#include "app/arrow_inert_button.h"
#include "app/page_builder.h"
#include "app/results_sharing.h"
#include "app/window_placement.h"
#include "app/window_shortcuts.h"
#include "assets/program_pictures.h"
#include "content/content_tables.h"
#include "content/table_parsing.h"
#include "engine/text_order.h"
#include "platform/accessible_roles.h"
#include "platform/error_guard.h"
#include "platform/program_fonts.h"
#include "platform/program_translations.h"
#include "platform/widget_colours.h"
#include "platform/window_system.h"
#include "platform/page_window.h"
#include "platform/window_manager_frame.h"
#include "tabstrip/tab_strip.h"
#include "util/checked.h"
#include "widgets/glyph_button.h"
#include "widgets/image_view.h"
#include "widgets/notice_label.h"
#include "widgets/panel.h"
#include "widgets/plain_label.h"
#include "widgets/reading_stop_label.h"
#include "widgets/rectangle_shape.h"
#include "widgets/spoken_notice.h"

#include "project_identity.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace {

QImage Asset(const char *name)
{
    return ProgramPicture(QLatin1String(name), qApp->devicePixelRatio());
}

// The results pictures are loaded when the results are first shown.
ImageView *NewResultsPicture(QWidget *parent, const char *name)
{
    auto *view = new ImageView(parent);
    view->SetPictureSource([name](qreal ratio) { return ProgramPicture(QLatin1String(name), ratio); });
    return view;
}

Qt::KeyboardModifiers ModifierOfKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
        return Qt::ShiftModifier;
    case Qt::Key_Control:
        return Qt::ControlModifier;
    case Qt::Key_Alt:
        return Qt::AltModifier;
    default:
        return Qt::NoModifier;
    }
}

QTimer *NewTimer(Taa *owner, int intervalMs, void (Taa::*tick)())
{
    auto *timer = new QTimer(owner);
    timer->setInterval(intervalMs);
    QObject::connect(timer, &QTimer::timeout, owner, [owner, tick] { Guarded([&] { (owner->*tick)(); }); });
    return timer;
}

} // namespace

std::unique_ptr<Taa> Taa::CreateShown(const ContentTables &tables, quint32 randomSeed)
{
    std::unique_ptr<Taa> window;
    try {
        // Broken tables end the program before any window is shown.
        ValidateContent(tables);
        window.reset(new Taa(randomSeed));
        // Fonts and text measuring cost as much as the rest of the start together: the
        // window goes on screen first, at its final place and size, and the title page is
        // built before the event loop paints its first frame.
        window->PlaceWindow();
        FitPageAroundWindow(window.get(), [w = window.get()] { CenterOnWorkArea(w); });
        window->show();
        window->StartTitlePage();
        // The hidden pages come when something first reaches for them.
        window->m_pagesLater = std::make_unique<ContentTables>(tables);
    } catch (const BrokenContent &broken) {
        window.reset();
        ShowMessageBox(broken.message());
        return nullptr;
    }
    return window;
}

Taa::Taa(quint32 randomSeed)
    : QWidget(nullptr,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    ReportClassInRole(staticMetaObject, QAccessible::Window);
    State.Random.seed(randomSeed);
    setWindowTitle(QStringLiteral("Gruselomat   (Version %1)").arg(QLatin1String(AppVersion)));
    SetFillColour(this, Colours::BtnFace);
    move(3, 266);
    setFixedSize(752, 414);
    CreateFormControls();
}

Taa::~Taa()
{
    // The results page's filter reads this window's controls. QWidget's destructor hides and
    // deletes the page after this window has stopped being a Taa, so the filter must go now.
    if (Sharing)
        PaTexte->removeEventFilter(Sharing);
}

void Taa::CreateFormControls()
{
    // What the start shows: the pages' panels, the title page and the top panel. Only the
    // top panel is placed here; LayOutPages places the pages.
    PaPerson = new Panel(this, Colours::PaleAqua);
    PaTexte = new Panel(this, Colours::SpringGreen);
    TimerSterne = NewTimer(this, 10, &Taa::TimerSterneTimer);
    PaCopy = new Panel(this, Colours::GreyTeal);
    ImSterne = new TitleView(PaCopy);
    PaReg = new Panel(this, Colours::SeaGreen);
    PaReg->setGeometry(0, 0, width(), 50);
    TimerDos = NewTimer(this, 100, &Taa::TimerDosTimer);
    Notice = new SpokenNotice(this);
}

void Taa::CreatePageControls()
{
    // The controls of the questionnaire and the results and their settings; BuildPages lays
    // out the pages and sets the bounds of every control on them, so only the console's
    // arrows are placed here. Made at the start, hidden, they would cost about a MiB before
    // anyone reaches their pages.
    ImLiebe = NewResultsPicture(PaTexte, "ImLiebe");
    ImGeld = NewResultsPicture(PaTexte, "ImGeld");
    ImBeruf = NewResultsPicture(PaTexte, "ImBeruf");
    ImGesundheit = NewResultsPicture(PaTexte, "ImGesundheit");
    ImMinuten = NewResultsPicture(PaTexte, "ImMinuten");
    ImFick = NewResultsPicture(PaTexte, "ImFick");

    BuBerechnen = new ArrowInertButton(QStringLiteral("Gruselomat berechnen"), PaPerson);
    BuBerechnen->setEnabled(false);
    BuBerechnen->setFocusPolicy(Qt::ClickFocus);
    QObject::connect(BuBerechnen, &QPushButton::clicked, this, [this] { Guarded([&] { BuBerechnenClick(); }); });

    // A reading stop (see NameControlsForScreenReaders) whose 32-px letters rise above the
    // font's ascent: a QLabel that takes the focus would cut their tops.
    LaSeiteNr = new ReadingStopLabel(PaTexte, QStringLiteral("LaSeiteNr"));
    LaPfeiltasten = NewPlainLabel(
        PaTexte, QStringLiteral("Das Durchschalten ist auch mit den Pfeil-Tasten von der Tastatur möglich."));
    LaPfeiltasten->setWordWrap(true);
    SetFillColour(LaPfeiltasten, Colours::PaleYellow);

    BuPlusR = new GlyphButton(PaTexte, Asset("BuPlusR"));
    BuMinusR = new GlyphButton(PaTexte, Asset("BuMinusR"));
    BuMinusL = new GlyphButton(PaTexte, Asset("BuMinusL"));
    BuPlusL = new GlyphButton(PaTexte, Asset("BuPlusL"));
    for (GlyphButton *button : {BuPlusR, BuMinusR, BuMinusL, BuPlusL})
        QObject::connect(button, &QToolButton::clicked, this,
                         [this, button] { Guarded([&] { BuPlusLClick(button); }); });
    BuMinusL->setEnabled(false);
    BuMinusR->setEnabled(false);

    PaDos = new Panel(PaPerson, Colours::Black);
    PaDos->hide();
    ShaDos = new RectangleShape(PaDos, Colours::White, 5);
    LaDosIntro = NewPlainLabel(
        PaDos, QStringLiteral("Das Program fragt ein paar Planeten nach weiteren Daten. Bitte warten..."));
    SetTextColour(LaDosIntro, Colours::White);
    // A screen reader reads the closing line out when it appears.
    LaDosOutro = new NoticeLabel(
        PaDos, QStringLiteral("Fertig. Du kannst dir nun auf der nächsten Seite dein Gruselomat ansehen."));
    SetTextColour(LaDosOutro, Colours::Lime);
    LaDosOutro->hide();

    ImDosPfeil1 = new ImageView(PaPerson, Asset("ImDosPfeil"));
    ImDosPfeil1->move(30, 55);
    ImDosPfeil1->SizeToPicture();
    ImDosPfeil1->hide();
    ImDosPfeil2 = new ImageView(PaDos, ImDosPfeil1->Picture());
    ImDosPfeil2->setGeometry(ImDosPfeil1->geometry());
    ImDosPfeil2->hide();

    // Tab goes from these controls to the tab strip, as it did when they were made before it.
    QWidget::setTabOrder(ImDosPfeil2, MainTabStrip);
}

void Taa::SetFormFonts()
{
    BuBerechnen->setFont(ProgramFont(13, true));
    LaSeiteNr->setFont(ProgramFont(32, true));
    // Windows puts a label's first baseline at the font's Windows ascent; Qt puts it at the
    // smaller typographic ascent, 7 px higher at 32 px. The week label starts above its
    // page, so Qt's placement would cut the digits' tops.
    const QFont weekFont = LaSeiteNr->font();
    LaSeiteNr->setContentsMargins(0, WindowsTextAscent(weekFont) - QFontMetrics(weekFont).ascent(), 0, 0);
    LaPfeiltasten->setFont(ProgramFont(13));
    LaDosIntro->setFont(ProgramFont(13, true));
    LaDosOutro->setFont(ProgramFont(13, true));
}

void Taa::PlaceWindow()
{
    LayOutPages(*this);
    FitClientToControls(this, 10, 10);
    if (!WindowSystemPlacesWindows())
        CenterOnWorkArea(this);
}

void Taa::StartTitlePage()
{
    setFont(ProgramFont(11));
    BuildTabStrip(*this);
    MainTabStrip->SelectTab(TitleTab);
    NameTitlePageForScreenReaders(*this);
    InstallWindowShortcuts(*this);
}

void Taa::FinishPages(const ContentTables &tables)
{
    // The window is German, so are the dialogs and menus Qt draws for it, whatever the locale.
    // Only these pages lead to them, so Qt's catalogue comes with the pages.
    LoadQtGermanTranslations();
    CreatePageControls();
    SetFormFonts();
    BuildPages(*this, tables);
    NameControlsForScreenReaders(*this);
    Sharing = new ResultsSharing(*this, tables);
}

void Taa::EnsurePagesBuilt()
{
    if (const std::unique_ptr<ContentTables> tables = std::move(m_pagesLater))
        FinishPages(*tables);
}

void Taa::SwitchPage()
{
    const int32_t n = MainTabStrip->Selected;
    // A focus on a page about to be hidden goes back to the window, where the selected tab
    // stands for it and a screen reader says the tab; Qt would pass it on to the first text
    // of the page shown.
    if (QWidget *focused = focusWidget()) {
        const std::pair<Panel *, int32_t> pages[] = {
            {PaCopy, TitleTab}, {PaPerson, QuestionnaireTab}, {PaTexte, ResultsTab}};
        for (const auto &[page, tab] : pages) {
            if (tab != n && page->isAncestorOf(focused))
                focused->clearFocus();
        }
    }
    if (n == QuestionnaireTab || n == ResultsTab)
        EnsurePagesBuilt();
    PaCopy->setVisible(n == TitleTab);
    PaPerson->setVisible(n == QuestionnaireTab);
    PaTexte->setVisible(n == ResultsTab);
    UpdateStarTimer();
    // The console and its arrows are made with the pages.
    if (PaDos) {
        PaDos->hide();
        ImDosPfeil1->hide();
        ImDosPfeil2->hide();
    }
    // A reader hears the tab's name first, then which week the page shows.
    if (n == ResultsTab)
        Notice->Say(WeekAnnouncement());
    // Qt leaves the focus on a control whose page was hidden when nothing visible can take
    // it; the window must get the keys then, as it does when no control holds the focus.
    if (QWidget *focused = focusWidget(); focused && !focused->isVisibleTo(this))
        focused->clearFocus();
    // Closing the last window ends the event loop with status 0.
    if (n < TitleTab || n > ResultsTab)
        close();
}

void Taa::CheckProc()
{
    int32_t chosen = 0;
    for (int32_t q = 1; q <= High(State.ChosenAnswers); ++q) {
        if (At(State.ChosenAnswers, q) > 0)
            chosen = CheckedAdd(chosen, 1);
    }
    BuBerechnen->setEnabled(chosen == AnswerCount);
    UpdateCategoryOrder();
}

void Taa::UpdateCategoryOrder()
{
    std::vector<bool> chosen(std::size_t(QuestionButtonCount()) + 1, false);
    for (int32_t q = 1; q <= High(State.ChosenAnswers); ++q) {
        if (const int32_t answer = At(State.ChosenAnswers, q); answer > 0)
            At(chosen, answer) = true;
    }
    ComputeTextOrder(chosen, High(At(State.CategoryTexts, 1)), State.CategoryOrder);
}

KeyRoute Taa::FormKeyDown(int key, Qt::KeyboardModifiers shift)
{
    if (QGuiApplication::mouseButtons() != Qt::NoButton)
        return KeyRoute::Ignored;
    // The three modifiers the key-down handler knows; keypad and others are not a modifier here.
    // A modifier key's own press counts as held, whether or not the platform has added it yet,
    // so that pressing Shift again with Ctrl and Alt held is a Ctrl+Alt+Shift key.
    const Qt::KeyboardModifiers held =
        (shift | ModifierOfKey(key)) & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (held == Qt::NoModifier) {
        HandleArrowKey(key);
        return KeyRoute::Paging;
    }
    if (held == (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) {
        HandleHotkey(key);
        return KeyRoute::Hotkey;
    }
    return KeyRoute::Ignored;
}

bool Taa::NoControlHasFocus() const
{
    const QWidget *focused = focusWidget();
    return !focused || focused == this || IsReadingStop(focused);
}

void Taa::FocusOnActivation()
{
    if (QWidget *focused = focusWidget(); focused && focused != this && focused->isVisible())
        return;
    // As Qt does for a window that becomes active with no control focused, the first control
    // of the page shown takes the focus, but never a reading stop: on the title page that
    // would be the title picture, and the selected tab would no longer stand for the focus.
    for (QWidget *w = nextInFocusChain(); w != this; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(this) && w->isEnabled() && !IsReadingStop(w)) {
            w->setFocus(Qt::ActiveWindowFocusReason);
            return;
        }
    }
    setFocus(Qt::ActiveWindowFocusReason);
}

bool Taa::IsReadingStop(const QWidget *widget) const
{
    if (!widget)
        return false;
    if (widget == ImSterne || widget == LaSeiteNr || widget == LaPfeiltasten)
        return true;
    return std::find(CategoryTextLabels.begin(), CategoryTextLabels.end(), widget) != CategoryTextLabels.end();
}

void Taa::keyPressEvent(QKeyEvent *event)
{
    Guarded([&] {
        EnsurePagesBuilt();
        // A key that a focused control passed on is not the window's.
        if (NoControlHasFocus() && FormKeyDown(event->key(), event->modifiers()) != KeyRoute::Ignored)
            event->accept();
        else
            event->ignore();
    });
}

QString Taa::StartAnnouncement() const
{
    return QStringLiteral("Seite %1. Strg+Tab: nächste Seite, Tab: durch die Seite, Strg+Q: Ende.")
        .arg(At(MainTabStrip->Tabs, MainTabStrip->Selected).Caption);
}

void Taa::TimerSterneTimer()
{
    // The view keeps the frame: the last one stays on show while the page is hidden.
    ImSterne->Tick(State.StarList, State.Random);
}

bool Taa::TitlePageCanBeSeen() const
{
    const QWindow *window = windowHandle();
    // CreateShown shows the window before the strip exists.
    return MainTabStrip && MainTabStrip->Selected == TitleTab && window && window->isExposed() && !isMinimized();
}

void Taa::UpdateStarTimer()
{
    if (!TitlePageCanBeSeen())
        TimerSterne->stop();
    else if (!TimerSterne->isActive())
        TimerSterne->start();
}

bool Taa::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    Guarded([&] {
        switch (event->type()) {
        case QEvent::Show:
            // The platform window exists from the first show on; its expose events tell
            // whether anything of it can be seen. Installing twice is harmless.
            windowHandle()->installEventFilter(this);
            UpdateStarTimer();
            break;
        case QEvent::Hide:
        case QEvent::WindowStateChange:
            UpdateStarTimer();
            break;
        case QEvent::WindowActivate:
            // Qt hands out the focus right after this event.
            FocusOnActivation();
            // Said after the window's own title, which the reader says on activation.
            if (!m_startSaid && MainTabStrip) {
                m_startSaid = true;
                Notice->Say(StartAnnouncement());
            }
            break;
        default:
            break;
        }
    });
    return handled;
}

bool Taa::eventFilter(QObject *watched, QEvent *event)
{
    // Qt has already updated isExposed() when the expose event arrives here.
    if (event->type() == QEvent::Expose && watched == windowHandle())
        Guarded([&] { UpdateStarTimer(); });
    return QWidget::eventFilter(watched, event);
}

void Taa::resizeEvent(QResizeEvent *event)
{
    Guarded([&] {
        // The top panel is aligned to the top edge over the full width.
        PaReg->setGeometry(0, 0, width(), PaReg->height());
        QWidget::resizeEvent(event);
    });
}
