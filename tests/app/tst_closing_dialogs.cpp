#include "app/main_window.h"
#include "app/results_sharing.h"
#include "hidden/hidden_window.h"
#include "platform/error_guard.h"
#include "platform/print_dialog.h"
#include "shown_main_window.h"
#include "tests/test_helpers.h"
#include "util/gm_error.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

#include <memory>

namespace {

enum class Opened { HiddenWindow, PictureDialog, PdfDialog, PrintDialog, FailureBox, ErrorBox };

} // namespace

Q_DECLARE_METATYPE(Opened)

// Whatever the program opens over its window, once closed, leaves the window active with the
// focus where the user left it, with no window manager to hand it back. The real dialogs
// and boxes are opened, none of them with a nested event loop.
class TestClosingDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void focusComesBackWhereItWas_data();
    void focusComesBackWhereItWas();

private:
    std::unique_ptr<Taa> m_aa;
};

void TestClosingDialogs::init()
{
    QTest::failOnWarning(AnyWarningButPopupNotes());
    m_aa = ShownMainWindow();
    QVERIFY(m_aa);
    // The dialogs suggest a folder of the test's own.
    static QTemporaryDir folder;
    QVERIFY(folder.isValid());
    m_aa->Sharing->StandardFolder = [](QStandardPaths::StandardLocation) { return folder.path(); };
}

void TestClosingDialogs::cleanup()
{
    // A row that failed may leave its dialog open, and the save dialog lives on.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<QDialog *>(w) && w->isVisible())
            w->close();
    m_aa.reset();
}

void TestClosingDialogs::focusComesBackWhereItWas_data()
{
    QTest::addColumn<Opened>("opened");
    QTest::addColumn<int>("text"); // the week's text that has the focus, 1 to 6
    QTest::newRow("picture's save dialog, Escape") << Opened::PictureDialog << 1;
    QTest::newRow("PDF's save dialog, Escape") << Opened::PdfDialog << 6;
    QTest::newRow("print dialog, Escape") << Opened::PrintDialog << 2;
    QTest::newRow("a failed save's message, OK") << Opened::FailureBox << 3;
    QTest::newRow("an error's message, OK") << Opened::ErrorBox << 5;
    QTest::newRow("hidden window, closed by a letter") << Opened::HiddenWindow << 4;
}

void TestClosingDialogs::focusComesBackWhereItWas()
{
    QFETCH(Opened, opened);
    QFETCH(int, text);
    Taa &aa = *m_aa;
    for (int answer : {1, 10, 14, 20, 33})
        aa.QuestionButtons[std::size_t(answer)]->click();
    ComputeAndOpenResults(aa);
    QWidget *before = aa.CategoryTextLabels[std::size_t(text)];
    before->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), before);

    switch (opened) {
    case Opened::HiddenWindow:
        aa.HandleHotkey(Qt::Key_G);
        aa.HandleHotkey(Qt::Key_M);
        break;
    case Opened::PictureDialog:
        QTest::keyClick(&aa, Qt::Key_S, Qt::ControlModifier);
        break;
    case Opened::PdfDialog:
        QTest::keyClick(&aa, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        break;
    case Opened::PrintDialog:
        QTest::keyClick(&aa, Qt::Key_P, Qt::ControlModifier);
        break;
    case Opened::FailureBox:
        aa.Sharing->ShowFailure(QStringLiteral("Die Datei konnte nicht gespeichert werden."));
        break;
    case Opened::ErrorBox:
        Guarded([] { ThrowOverflow(); });
        break;
    }
    QTRY_VERIFY(QApplication::activeModalWidget());
    QWidget *dialog = QApplication::activeModalWidget();
    QTRY_COMPARE(QApplication::activeWindow(), dialog);
    QVERIFY(dialog != &aa);
    QCOMPARE(dialog->windowHandle()->transientParent(), aa.windowHandle());
    // Opening it made none of the window's controls a native window of its own, which
    // would take the activation when shown.
    for (const QWidget *w : aa.findChildren<QWidget *>())
        QVERIFY2(w->isWindow() || !w->internalWinId(), qPrintable(w->objectName()));
    // Windows' print dialog can't open without a printer: the program says so in a box.
    const bool printBox = opened == Opened::PrintDialog && !PrintDialogCanOpen();
    const bool isBox = qobject_cast<QMessageBox *>(dialog);
    QCOMPARE(isBox, opened == Opened::FailureBox || opened == Opened::ErrorBox || printBox);
    QCOMPARE(qobject_cast<QFileDialog *>(dialog) != nullptr,
             opened == Opened::PictureDialog || opened == Opened::PdfDialog);
    QCOMPARE(qobject_cast<QPrintDialog *>(dialog) != nullptr, opened == Opened::PrintDialog && !printBox);

    QWidget *keys = QApplication::focusWidget();
    QVERIFY(keys && keys->window() == dialog);
    if (opened == Opened::HiddenWindow)
        QTest::keyClick(keys, Qt::Key_Q);
    else
        QTest::keyClick(keys, isBox ? Qt::Key_Return : Qt::Key_Escape);

    QTRY_VERIFY(!QApplication::activeModalWidget());
    QTRY_COMPARE(QApplication::activeWindow(), &aa);
    QTRY_COMPARE(QApplication::focusWidget(), before);
    // Nothing of what was opened is left on the screen.
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY2(w == &aa || !w->isVisible(), qPrintable(w->windowTitle()));
}

QTEST_MAIN(TestClosingDialogs)
#include "tst_closing_dialogs.moc"
