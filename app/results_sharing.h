#pragma once

#include "platform/save_dialog.h"
#include "share/horoscope.h"
#include "share/save_file.h"
#include "util/ordered_sort.h"

#include <QObject>
#include <QPoint>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <vector>

class QAction;
class QMenu;
class QPrinter;
class QShortcut;
class Taa;
struct ContentTables;

// Taking the horoscope out of the results page: a context menu (right click, Menu key,
// Shift+F10) and window shortcuts to copy the week shown, save it as a picture, save the
// whole horoscope as a PDF, or print it. Every output renders the Horoscope that the page
// was last filled from; nothing is read off the labels. Only while the results page is
// shown with a week on it are the actions available; the menu keys work only on that page.
// The modal parts (file name, printer set-up, failure message) sit behind function objects
// that tests replace. Each opens its dialog and returns at once; what follows the answer
// runs once the dialog is closed.
class ResultsSharing : public QObject
{
    Q_OBJECT

public:
    ResultsSharing(Taa &aa, const ContentTables &tables);

    QMenu *Menu = nullptr;
    QAction *CopyWeekAction = nullptr;
    QAction *SavePictureAction = nullptr;
    QAction *SavePdfAction = nullptr;
    QAction *PrintAction = nullptr;
    QShortcut *MenuKeys = nullptr;

    // Calls back with the chosen path, or an empty string when the user cancelled.
    std::function<void(const SaveRequest &, std::function<void(const QString &)>)> ChooseSaveFile;
    // Tells the user why something could not be saved or printed.
    std::function<void(const QString &)> ShowFailure;
    // Lets the user pick and set up a printer, then calls back; false when cancelled. The
    // printer lives until the callback has run.
    std::function<void(QPrinter &, std::function<void(bool)>)> SetUpPrinter;
    // The folder a dialog first suggests for a kind of file: the user's own pictures or
    // documents folder.
    std::function<QString(QStandardPaths::StandardLocation)> StandardFolder;

    // The page was just filled with a week.
    void WeekFilled();
    // True while the results page is shown with a week on it.
    bool Available() const;
    // The horoscope whose week the page shows; only meaningful while Available().
    Horoscope ShownHoroscope() const;

    void OpenMenu(const QPoint &globalPosition);
    void CopyWeek();
    void SaveWeekPicture();
    void SaveHoroscopePdf();
    void PrintHoroscope();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void UpdateAvailability();
    // Prints on a printer that the user has set up.
    void PrintOn(QPrinter &printer);
    // A file of the results as the user is asked for it, and how its content is written.
    struct SharedFile
    {
        QString Title;
        QString FileName;
        QStandardPaths::StandardLocation Location;
        QString Filter;
        QString Suffix;
        std::function<bool(QIODevice &)> Write;
        QString WriterFailure; // said when Write gave up
    };
    void SaveFile(const SharedFile &shared);
    // Where a dialog for a kind of file starts: the folder of the last save that succeeded,
    // else the standard folder, else the home folder.
    QString SuggestedFolder(QStandardPaths::StandardLocation location);
    // Remembers the folder of a save that succeeded; true when it did.
    bool FinishSave(QStandardPaths::StandardLocation location, const QString &path, const SaveResult &result);
    void ReportSaveFailure(const QString &path, const QString &reason);

    Taa &m_aa;
    std::vector<QString> m_answerTexts; // stored answer texts by answer number, 1-based
    std::map<QStandardPaths::StandardLocation, QString> m_lastFolders; // by standard location: pictures, documents
};
