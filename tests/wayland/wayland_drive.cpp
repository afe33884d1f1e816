#include "app/app_identity.h"
#include "app/main_window.h"
#include "tests/app/shown_main_window.h"
#include "app/page_builder.h"
#include "hidden/hidden_window.h"
#include "platform/program_fonts.h"
#include "tabstrip/tab_strip.h"
#include "tests/test_helpers.h"

#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <memory>

// The real main window as a native Wayland client (run by scripts/wayland-check under a
// compositor, not by ctest): tabs, answers, console, paging and the hidden window. Input is
// sent with QTest into the window; the window itself is mapped and shown by the compositor.
// With GM_WAYLAND_SHOTS set to a folder, each stage is also captured by weston-screenshooter.
class WaylandDrive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void hiddenKeySequenceOpensTheHiddenWindow();
    void tabsAnswersConsoleAndPaging();

private:
    void ClickTab(int32_t index);
    void Shot(const QString &name);
    std::unique_ptr<Taa> m_aa;
};

void WaylandDrive::initTestCase()
{
    QVERIFY2(QGuiApplication::platformName().startsWith(QLatin1String("wayland")),
             qPrintable(QGuiApplication::platformName()));
    ApplyAppIdentity();
    LoadProgramFonts();
    m_aa = StartedMainWindow(ContentTables::BuiltIn(), 1);
    QVERIFY(m_aa);
    // Wayland gives no client a way to activate itself; the window only has to be mapped.
    QVERIFY(QTest::qWaitForWindowExposed(m_aa.get()));
    QCOMPARE(m_aa->size(), QSize(790, 650));
    QCOMPARE(m_aa->MainTabStrip->Selected, 1);
    QTRY_VERIFY(!m_aa->ImSterne->Frame().isNull());
    Shot(QStringLiteral("1-title"));
}

void WaylandDrive::cleanupTestCase()
{
    m_aa.reset();
}

void WaylandDrive::ClickTab(int32_t index)
{
    QTest::mouseClick(m_aa->MainTabStrip, Qt::LeftButton, {}, m_aa->MainTabStrip->TabRect(index).center());
}

void WaylandDrive::Shot(const QString &name)
{
    const QString dir = qEnvironmentVariable("GM_WAYLAND_SHOTS");
    if (dir.isEmpty())
        return;
    QTest::qWait(300); // let the compositor show the last frame
    QProcess shooter;
    shooter.setWorkingDirectory(dir);
    shooter.start(QStringLiteral("weston-screenshooter"), {});
    QVERIFY(shooter.waitForFinished(10000));
    QCOMPARE(shooter.exitCode(), 0);
    for (const QString &file : QDir(dir).entryList({QStringLiteral("wayland-screenshot-*.png")}))
        QVERIFY(QDir(dir).rename(file, name + QStringLiteral(".png")));
}

void WaylandDrive::tabsAnswersConsoleAndPaging()
{
    Taa &aa = *m_aa;
    ClickTab(2);
    QCOMPARE(aa.MainTabStrip->Selected, 2);
    QVERIFY(aa.PaPerson->isVisible());
    QVERIFY(!aa.TimerSterne->isActive());

    for (int32_t first : FirstAnswers) {
        QRadioButton *answer = aa.QuestionButtons[size_t(first)];
        QTest::mouseClick(answer, Qt::LeftButton, {}, QPoint(6, answer->height() / 2));
        QVERIFY(answer->isChecked());
    }
    QVERIFY(aa.BuBerechnen->isEnabled());
    QTest::mouseClick(aa.BuBerechnen, Qt::LeftButton);
    QVERIFY(aa.TimerDos->isActive());
    QTest::qWait(2000); // a few real console ticks under the compositor
    QVERIFY(aa.PaDos->isVisible());
    QVERIFY(!aa.MainTabStrip->isEnabled());
    Shot(QStringLiteral("2-console"));

    // The rest of the minute at once: the ticks, called as the timer would.
    for (int tick = 0; tick < 2000 && aa.TimerDos->isActive(); ++tick)
        aa.TimerDosTimer();
    QVERIFY(!aa.TimerDos->isActive());
    QVERIFY(aa.LaDosOutro->isVisible());
    QVERIFY(aa.MainTabStrip->isEnabled());

    ClickTab(3);
    QCOMPARE(aa.MainTabStrip->Selected, 3);
    QVERIFY(aa.PaTexte->isVisible());
    QCOMPARE(aa.State.WeekNumber, 1);
    const QString week1 = aa.CategoryTextLabels[1]->text();
    QTest::keyClick(&aa, Qt::Key_Right);
    QTest::keyClick(&aa, Qt::Key_Up);
    QCOMPARE(aa.State.WeekNumber, 3);
    QCOMPARE(aa.LaSeiteNr->text(), QStringLiteral("3. Woche"));
    Shot(QStringLiteral("3-week3"));
    QTest::keyClick(&aa, Qt::Key_Left);
    QTest::keyClick(&aa, Qt::Key_Down);
    QCOMPARE(aa.State.WeekNumber, 1);
    QCOMPARE(aa.CategoryTextLabels[1]->text(), week1);
}

// First, while no control holds the focus: only then do keys reach the window.
void WaylandDrive::hiddenKeySequenceOpensTheHiddenWindow()
{
    Taa &aa = *m_aa;
    QVERIFY(aa.NoControlHasFocus());
    bool seen = false;
    QTimer probe;
    probe.setInterval(50);
    connect(&probe, &QTimer::timeout, this, [&] {
        auto *gg = qobject_cast<Tgg *>(QApplication::activeModalWidget());
        if (!gg || !QTest::qWaitForWindowExposed(gg))
            return;
        probe.stop();
        seen = true;
        Shot(QStringLiteral("4-hidden"));
        QTest::mouseClick(gg->Button1, Qt::LeftButton);
        QTest::keyClick(gg, Qt::Key_X); // any typed key closes it
    });
    probe.start();
    // G then M with Ctrl, Alt and Shift held throughout (QTest::keyClick would release them between).
    const Qt::KeyboardModifiers held = Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier;
    for (Qt::Key letter : {Qt::Key_G, Qt::Key_M}) {
        QKeyEvent press(QEvent::KeyPress, letter, held);
        QApplication::sendEvent(&aa, &press);
        QKeyEvent release(QEvent::KeyRelease, letter, held);
        QApplication::sendEvent(&aa, &release);
    }
    QVERIFY(seen);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(aa.MainTabStrip->Selected, 3);
    QVERIFY(aa.PaTexte->isVisible());
}

QTEST_MAIN(WaylandDrive)
#include "wayland_drive.moc"
