/*
 * Runs a small modal dialog whose button calls four actions supplied by the opener and which
 * closes when a character is typed. Key presses arrive through the event filter on the child
 * widgets or through the dialog's own keyPressEvent. Both ask FormKeyPress and hand the event on
 * to QDialog only if the window did not close.
 */
#include "hidden/hidden_window.h"

#include "content/credit_text.h"
#include "platform/error_guard.h"
#include "platform/focus_return.h"
#include "platform/frame_placement.h"
#include "platform/program_fonts.h"
#include "platform/text_measure.h"
#include "platform/widget_colours.h"
#include "widgets/plain_label.h"
#include "widgets/word_wrap_button.h"

#include <QKeyEvent>
#include <QLabel>
#include <QScreen>

#include <algorithm>
#include <utility>

namespace {

// X11 gives control chords and Delete a text too (Ctrl+Alt+Shift+M is "\r", Delete 0x7f),
// so a text alone does not mean a character was typed.
bool TypesACharacter(const QKeyEvent &event)
{
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    // These keys carry a control character or no text, which the isPrint test below would refuse,
    // so they are accepted by key code.
    switch (event.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Backspace:
        return true;
    default:
        break;
    }
    const QString text = event.text();
    // all_of holds for an empty text, so without the first test Shift alone would close the
    // window.
    return !text.isEmpty() && std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isPrint(); });
}

}

Tgg::Tgg(QWidget &owner, MaintenanceActions actions)
    : QDialog(&owner,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint)
    , m_actions(std::move(actions))
{
    setWindowTitle(QStringLiteral("Fenster schließen --->"));
    SetFillColour(this, Colours::BtnFace);
    setFont(ProgramFont(11));
    setFixedSize(308, 115);

    // Button and label must exist before the findChildren loop, because a child added later gets
    // no event filter.
    Button1 = new WordWrapButton(QStringLiteral("Register-Tab freischalten + Texte sortieren"), this);
    Button1->setGeometry(10, 25, 250, 30);
    connect(Button1, &QPushButton::clicked, this, [this] { Guarded([&] { Button1Click(); }); });
    LaC = NewPlainLabel(this);
    LaC->move(60, 70);
    Button1->setFocus(Qt::OtherFocusReason);

    // The keys reach the window before whichever of its controls has the focus.
    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);

    const QRect screen = owner.screen()->geometry();
    // Adding the screen's origin keeps this right on a second monitor: origin 1920, width 1280 and
    // a frame 314 wide give x = 1920 + 483 = 2403.
    PlaceByFrame(this, [screen](const QRect &outer) {
        return QRect(screen.x() + (screen.width() - outer.width()) / 2,
                     screen.y() + (screen.height() - outer.height()) / 2, outer.width(), outer.height());
    });
    FormCreate();
}

Tgg *Tgg::Open(QWidget &owner, MaintenanceActions actions)
{
    auto *gg = new Tgg(owner, std::move(actions));
    // The returned pointer dangles once the closed window has been deleted.
    gg->setAttribute(Qt::WA_DeleteOnClose);
    ReturnFocusWhenClosed(*gg);
    // Modal to the window that opened it, which takes no input until it closes, without a
    // nested event loop.
    gg->open();
    return gg;
}

void Tgg::FormCreate()
{
    const QString credit = BuildCreditText();
    LaC->setText(credit);
    LaC->resize(TextWidth(LaC->font(), credit), WindowsTextHeight(LaC->font()));
}

bool Tgg::FormKeyPress(const QKeyEvent &event)
{
    if (!TypesACharacter(event))
        return false;
    // With WA_DeleteOnClose this only schedules the deletion, so the window still exists while the
    // event handlers return.
    close();
    return true;
}

void Tgg::Button1Click()
{
    // All four must be set: calling an empty std::function throws and skips the rest.
    m_actions.UnlockResultsTab();
    m_actions.SetTableOrder();
    m_actions.MarkResultFrames();
    m_actions.SelectResultsTab();
}

bool Tgg::eventFilter(QObject *watched, QEvent *event)
{
    bool closed = false;
    if (event->type() == QEvent::KeyPress)
        Guarded([&] { closed = FormKeyPress(*static_cast<QKeyEvent *>(event)); });
    // True consumes the key, so a Space that closes the window does not also press Button1.
    return closed || QDialog::eventFilter(watched, event);
}

void Tgg::keyPressEvent(QKeyEvent *event)
{
    bool closed = false;
    Guarded([&] { closed = FormKeyPress(*event); });
    if (!closed)
        QDialog::keyPressEvent(event);
}
