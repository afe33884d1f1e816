/*
 * Turns the horoscope behind the results page into a clipboard copy, a picture, a PDF or a
 * printout. The constructor builds the actions, the menu and the replaceable dialog functions,
 * then watches the page for show, hide and context menu events. Each command checks availability
 * again and then either finishes at once or passes callbacks on, which build their content when
 * they are called. Failures from those callbacks end in ShowFailure. The week, the order of texts
 * and the answers are read from the window's State, so State has to be filled before WeekFilled is
 * called.
 */
#include "app/results_sharing.h"

#include "app/main_window.h"
#include "content/content_tables.h"
#include "content/table_parsing.h"
#include "platform/error_guard.h"
#include "platform/focus_return.h"
#include "platform/print_dialog.h"
#include "platform/take_out.h"
#include "widgets/panel.h"
#include "widgets/spoken_notice.h"
#include "share/horoscope_pages.h"
#include "share/horoscope_text.h"
#include "share/save_file.h"
#include "tabstrip/tab_strip.h"
#include "util/checked.h"

#include <QAction>
#include <QBuffer>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPrinter>
#include <QShortcut>
#include <QStandardPaths>

#include <optional>
#include <utility>

namespace {

// Adds the action to the menu and to the window as well: a shortcut needs a widget that is on
// show, and the menu is mostly closed. The action belongs to owner and starts disabled until
// UpdateAvailability allows it.
QAction *NewAction(ResultsSharing *owner, QMenu *menu, Taa &aa, const QString &text, const QKeySequence &key,
                   void (ResultsSharing::*handler)())
{
    auto *action = new QAction(text, owner);
    action->setShortcut(key);
    // Only the main window's keys, never those of the hidden window while it is open.
    action->setShortcutContext(Qt::WindowShortcut);
    action->setEnabled(false);
    // The handler runs inside Guarded because an exception must not travel back through Qt's
    // signal delivery.
    QObject::connect(action, &QAction::triggered, owner, [owner, handler] { Guarded([&] { (owner->*handler)(); }); });
    menu->addAction(action);
    aa.addAction(action);
    return action;
}

// Modal to the window, which has the focus back where it was once the box is closed.
void OpenWarningBox(QWidget &window, const QString &text)
{
    // The box has to live on the heap: open() returns at once, and the box deletes itself when it
    // is closed.
    auto *box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Gruselomat"), text, QMessageBox::Ok, &window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    ReturnFocusWhenClosed(*box);
    box->open();
}

} // namespace

ResultsSharing::ResultsSharing(Taa &aa, const ContentTables &tables)
    : QObject(&aa)
    , m_aa(aa)
{
    // Slot 0 is a filler, so that an answer's number is its index: the first item that is not a
    // question lands at 1.
    m_answerTexts.assign(1, QString());
    for (const QuestionnaireItem &item : ParseQuestionnaire(tables.Questions)) {
        if (!item.IsQuestion)
            m_answerTexts.push_back(item.Text);
    }

    Menu = new QMenu(&aa);
    CopyWeekAction = NewAction(this, Menu, aa, QStringLiteral("Woche kopieren"), QKeySequence(Qt::CTRL | Qt::Key_C),
                               &ResultsSharing::CopyWeek);
    SavePictureAction = NewAction(this, Menu, aa, QStringLiteral("Woche als Bild speichern …"),
                                  QKeySequence(Qt::CTRL | Qt::Key_S), &ResultsSharing::SaveWeekPicture);
    Menu->addSeparator();
    SavePdfAction = NewAction(this, Menu, aa, QStringLiteral("Horoskop als PDF speichern …"),
                              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), &ResultsSharing::SaveHoroscopePdf);
    PrintAction = NewAction(this, Menu, aa, QStringLiteral("Horoskop drucken …"), QKeySequence(Qt::CTRL | Qt::Key_P),
                            &ResultsSharing::PrintHoroscope);

    MenuKeys = new QShortcut(&aa);
    MenuKeys->setKeys({QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)});
    MenuKeys->setContext(Qt::WindowShortcut);
    MenuKeys->setEnabled(false);
    QObject::connect(MenuKeys, &QShortcut::activated, this, [this] {
        Guarded([&] {
            // Under the week heading, where a reader's eye is.
            const QRect heading = m_aa.LaSeiteNr->geometry();
            OpenMenu(m_aa.PaTexte->mapToGlobal(QPoint(heading.left(), heading.bottom())));
        });
    });

    ChooseSaveFile = ChooseSavePath;
    ShowFailure = [this](const QString &text) { OpenWarningBox(m_aa, text); };
    SetUpPrinter = [this](QPrinter &printer, std::function<void(bool)> done) {
        // Without a printer the caller still gets its answer, false, after the message.
        // ShowFailure is looked up at the time of the call, so a replaced one is used here too.
        if (!PrintDialogCanOpen()) {
            ShowFailure(QStringLiteral("Das Horoskop konnte nicht gedruckt werden: Es ist kein Drucker eingerichtet."));
            done(false);
            return;
        }
        OpenPrintDialog(m_aa, printer, std::move(done));
    };
    StandardFolder = [](QStandardPaths::StandardLocation location) {
        return QStandardPaths::writableLocation(location);
    };

    aa.PaTexte->installEventFilter(this);
    // Brings the actions and menu keys in line with the page as it is now, since no show event
    // comes for a page that is already visible.
    UpdateAvailability();
}

void ResultsSharing::WeekFilled()
{
    UpdateAvailability();
}

bool ResultsSharing::Available() const
{
    const ProgramState &state = m_aa.State;
    const int32_t weeks = High(At(state.CategoryTexts, 1));
    // The order matters little, but each part is needed: a visible page may still have no texts in
    // State, and a week number outside 1 to weeks would make CopyWeek index past the horoscope's
    // weeks.
    return m_aa.PaTexte->isVisible() && At(m_aa.MainTabStrip->Tabs, ResultsTab).Enabled && !state.ShownOrder.empty()
        && state.WeekNumber >= 1 && state.WeekNumber <= weeks;
}

Horoscope ResultsSharing::ShownHoroscope() const
{
    QStringList answers;
    // Questions count from 1. An entry of 0 or less adds nothing, so with the entries 4, 0, 7 the
    // list holds two texts, those numbered 4 and 7.
    for (int32_t q = 1; q <= High(m_aa.State.ShownAnswers); ++q) {
        if (const int32_t answer = At(m_aa.State.ShownAnswers, q); answer > 0)
            answers << At(m_answerTexts, answer);
    }
    return MakeHoroscope(m_aa.State.CategoryTexts, m_aa.State.ShownOrder, answers);
}

void ResultsSharing::UpdateAvailability()
{
    const bool available = Available();
    for (QAction *action : {CopyWeekAction, SavePictureAction, SavePdfAction, PrintAction})
        action->setEnabled(available);
    // The keys need just a visible page, not a week on it, so the menu can open with all its
    // actions greyed out.
    MenuKeys->setEnabled(m_aa.PaTexte->isVisible());
}

void ResultsSharing::OpenMenu(const QPoint &globalPosition)
{
    // Availability also depends on the tab and on State, which can change without an event on the
    // page, so it is worked out afresh before the entries are seen.
    UpdateAvailability();
    // popup, not exec: the window's timers and tests go on while the menu is open.
    Menu->popup(globalPosition);
    // Qt 6.4's bridge does not pass on that a menu has opened: a screen reader is told.
    m_aa.Notice->Say(QStringLiteral("Menü geöffnet."));
}

void ResultsSharing::CopyWeek()
{
    // The action's enabled state dates from the last update and may be out of date, so the check
    // is made again before State is used.
    if (!Available())
        return;
    const Horoscope horoscope = ShownHoroscope();
    // Weeks counts from 0 and WeekNumber from 1: week 3 is at index 2.
    const HoroscopeWeek &week = At(horoscope.Weeks, m_aa.State.WeekNumber - 1);
    PutOnClipboard(WeekPlainText(week), WeekHtml(week));
    // A copy changes nothing on the screen; a screen reader is told.
    m_aa.Notice->Say(WeekHeading(m_aa.State.WeekNumber) + QStringLiteral(" kopiert."));
}

void ResultsSharing::SaveWeekPicture()
{
    if (!Available())
        return;
    // The page as it is on the screen when the file is written, at the screen's pixel ratio.
    SaveFile({QStringLiteral("Woche als Bild speichern"),
              QStringLiteral("Gruselomat-Woche-%1.png").arg(m_aa.State.WeekNumber), QStandardPaths::PicturesLocation,
              QStringLiteral("PNG-Bild (*.png)"), QStringLiteral("png"),
              [this](QIODevice &file) { return m_aa.PaTexte->grab().save(&file, "PNG"); },
              QStringLiteral("Das Bild konnte nicht erzeugt werden.")});
}

void ResultsSharing::SaveHoroscopePdf()
{
    if (!Available())
        return;
    SaveFile({QStringLiteral("Horoskop als PDF speichern"), QStringLiteral("Gruselomat-Horoskop.pdf"),
              QStandardPaths::DocumentsLocation, QStringLiteral("PDF-Dokument (*.pdf)"), QStringLiteral("pdf"),
              [this](QIODevice &file) { return WriteHoroscopePdf(file, ShownHoroscope()); },
              QString::fromUtf8(PdfWriterFailureGerman)});
}

void ResultsSharing::PrintHoroscope()
{
    if (!Available())
        return;
    HandOutPrintout({QStringLiteral("Gruselomat-Horoskop"), SetUpPrinter,
                     [this](QPrinter &printer) { PrintOn(printer); },
                     [this] { return HoroscopePrintHtml(ShownHoroscope()); }});
}

// Describes one file by callbacks: ask for a path, write at that path, produce the bytes in
// memory, and report that the bytes failed. The lambdas copy shared because the caller's object is
// a temporary that is gone before a dialog is answered.
void ResultsSharing::SaveFile(const SharedFile &shared)
{
    FileHandOut file;
    file.Request = {shared.Title, QDir(SuggestedFolder(shared.Location)).filePath(shared.FileName), shared.Filter,
                    shared.Suffix};
    // The dialog may outlive the window that asked.
    file.ChoosePath = [self = QPointer<ResultsSharing>(this)](const SaveRequest &request,
                                                              std::function<void(const QString &)> chosen) {
        // The window is checked twice, before asking and again when the answer comes. If it has
        // gone by then, the answer is dropped and chosen is not called.
        if (self)
            self->ChooseSaveFile(request, [self, chosen = std::move(chosen)](const QString &path) {
                if (self)
                    chosen(path);
            });
    };
    file.WriteAt = [this, shared](const QString &path) {
        const SaveResult result = SaveFileCompletely(path, shared.Write);
        // FinishSave remembers the folder on success; on failure it leaves the remembered folder
        // alone and the reason is shown.
        if (!FinishSave(shared.Location, path, result))
            ReportSaveFailure(path, GermanSaveReason(result, shared.WriterFailure));
    };
    file.Bytes = [shared]() -> std::optional<QByteArray> {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        // A failed write gives no value at all, so half-written content is never handed on as the
        // file.
        if (!buffer.open(QIODevice::WriteOnly) || !shared.Write(buffer))
            return std::nullopt;
        return bytes;
    };
    // There is no chosen path in this case, so the message names the suggested file name.
    file.BytesFailed = [this, shared] { ReportSaveFailure(shared.FileName, shared.WriterFailure); };
    HandOutFile(file);
}

void ResultsSharing::PrintOn(QPrinter &printer)
{
    // Printing into a file is saving a PDF: complete or nothing, like the menu's PDF, on
    // the page set-up the dialog chose. The printer's own PDF output writes in place.
    if (const QString path = printer.outputFileName(); !path.isEmpty()) {
        // The layout and resolution come from the printer, so paper size, orientation and margins
        // are those picked in the dialog.
        const SaveResult result =
            WriteHoroscopePdf(path, ShownHoroscope(), PdfSetUp{printer.pageLayout(), printer.resolution()});
        if (!result.Ok())
            ReportSaveFailure(path, GermanSaveReason(result, QString::fromUtf8(PdfWriterFailureGerman)));
        return;
    }
    if (PaintHoroscope(printer, ShownHoroscope()))
        return;
    // Some printers have no name to show; the message then leaves it out instead of quoting an
    // empty one.
    const QString target = printer.printerName();
    ShowFailure(target.isEmpty() ? QStringLiteral("Das Horoskop konnte nicht gedruckt werden.")
                                 : QStringLiteral("Das Horoskop konnte nicht gedruckt werden: „%1“ hat es nicht "
                                                  "angenommen.")
                                       .arg(target));
}

QString ResultsSharing::SuggestedFolder(QStandardPaths::StandardLocation location)
{
    // Looking up a location for the first time adds an empty entry, which counts as nothing
    // remembered. For a first picture that means the standard pictures folder, or the home folder
    // if that one does not exist. The fallback changes just this copy, so a remembered folder that
    // is missing for now is suggested again once it is back.
    QString folder = m_lastFolders[location];
    if (folder.isEmpty())
        folder = StandardFolder(location);
    // A dialog pointed at a folder that isn't there opens wherever the program was started.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    return folder;
}

bool ResultsSharing::FinishSave(QStandardPaths::StandardLocation location, const QString &path,
                                const SaveResult &result)
{
    // Only a folder that took a file is worth suggesting again.
    if (result.Ok())
        m_lastFolders[location] = QFileInfo(path).absolutePath();
    return result.Ok();
}

void ResultsSharing::ReportSaveFailure(const QString &path, const QString &reason)
{
    // Both values go into a single arg call, which replaces them in one pass: a path that itself
    // contains %2 stays as it is. Chained calls would put the reason into the path.
    ShowFailure(QStringLiteral("Die Datei „%1“ konnte nicht gespeichert werden.\n\n%2")
                    .arg(QDir::toNativeSeparators(path), reason));
}

bool ResultsSharing::eventFilter(QObject *watched, QEvent *event)
{
    // The lambda cannot return the filter's result itself, so it sets this flag. Only a context
    // menu on the page is consumed, once OpenMenu has returned; show and hide go on to the page.
    bool handled = false;
    Guarded([&] {
        if (watched != m_aa.PaTexte)
            return;
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
            // Qt changes the page's visibility before it sends these events, so isVisible already
            // gives the new state here.
            UpdateAvailability();
            break;
        case QEvent::ContextMenu:
            OpenMenu(static_cast<QContextMenuEvent *>(event)->globalPos());
            handled = true;
            break;
        default:
            break;
        }
    });
    return handled || QObject::eventFilter(watched, event);
}
