/*
 * Tests how errors thrown in event handlers end the handler and reach the user as one message box.
 * Errors are raised inside Guarded(), or left to escape to the application's notify. Most tests
 * replace the box by a sink that fills m_shown; the last one removes the sink and works with the
 * real box. Messages are posted, so the tests must let the event loop run before they can see one.
 */
#include "platform/error_guard.h"
#include "util/checked.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include <climits>
#include <vector>

class TestErrorGuard : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_shown.clear();
        SetMessageSink([this](const QString &t) { m_shown << t; });
    }
    // The sink captures this test object, so it is removed again after each test.
    void cleanup() { SetMessageSink(nullptr); }

    void errorAbandonsHandlerAndShowsBox_data();
    void errorAbandonsHandlerAndShowsBox();
    void timerKeepsFiringAfterOverflow();
    void secondErrorWhileBoxPendingDoesNotStack();
    void exceptionEscapingAHandlerIsCaughtByNotify();
    void realBoxIsModalAndNeverStacks();

private:
    QStringList m_shown;
};

void TestErrorGuard::errorAbandonsHandlerAndShowsBox_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("overflow") << 0 << QStringLiteral("Integer overflow");
    QTest::newRow("range") << 1 << QStringLiteral("Range check error");
}

void TestErrorGuard::errorAbandonsHandlerAndShowsBox()
{
    QFETCH(int, kind);
    QFETCH(QString, message);
    bool reachedEnd = false;
    // The sum passes INT32_MAX by one, and index 3 is one past the last element of a list of 3.
    // Either call must throw, so the line after it is not reached.
    Guarded([&] {
        std::vector<int> list(3);
        if (kind == 0)
            CheckedAdd<int32_t>(INT32_MAX, 1);
        else
            At(list, 3);
        reachedEnd = true;
    });
    QVERIFY(!reachedEnd);
    QVERIFY(m_shown.isEmpty()); // posted, not shown inside the handler
    QTRY_COMPARE(m_shown, QStringList{message});
}

void TestErrorGuard::timerKeepsFiringAfterOverflow()
{
    int ticks = 0;
    QTimer timer;
    timer.setInterval(0);
    connect(&timer, &QTimer::timeout, this, [&] {
        Guarded([&] {
            // Counted before the throw, so just the first tick fails. Reaching 3 ticks shows that
            // the timer survived, and the single message that the later ticks were clean runs.
            ++ticks;
            if (ticks == 1)
                CheckedMul<int32_t>(INT32_MAX, 2);
        });
    });
    timer.start();
    QTRY_VERIFY(ticks >= 3);
    timer.stop();
    QCOMPARE(m_shown, QStringList{QStringLiteral("Integer overflow")});
}

void TestErrorGuard::secondErrorWhileBoxPendingDoesNotStack()
{
    Guarded([] { ThrowOverflow(); });
    Guarded([] { ThrowRange(); });
    QTRY_COMPARE(m_shown.size(), 1);
    // Gives a wrongly queued second box the chance to appear before the list is compared.
    QCoreApplication::processEvents();
    QCOMPARE(m_shown, QStringList{QStringLiteral("Integer overflow")});
    // Once the box is gone the next error is shown again.
    Guarded([] { ThrowRange(); });
    QTRY_COMPARE(m_shown.size(), 2);
}

class ThrowingObject : public QObject
{
    Q_OBJECT

public:
    bool event(QEvent *e) override
    {
        // Throws without Guarded(), so the exception leaves event() and has to be caught by the
        // GuardedApplication that delivers the event.
        if (e->type() == QEvent::User)
            ThrowOverflow();
        return QObject::event(e);
    }
};

void TestErrorGuard::exceptionEscapingAHandlerIsCaughtByNotify()
{
    ThrowingObject target;
    QEvent ev(QEvent::User);
    QCoreApplication::sendEvent(&target, &ev);
    QTRY_COMPARE(m_shown, QStringList{QStringLiteral("Integer overflow")});
}

namespace {

QList<QMessageBox *> VisibleBoxes()
{
    QList<QMessageBox *> boxes;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible())
            boxes << box;
    return boxes;
}

} // namespace

void TestErrorGuard::realBoxIsModalAndNeverStacks()
{
    SetMessageSink(nullptr);
    Guarded([] { ThrowOverflow(); });
    // Opened once the handler has returned, and the handler's caller goes on at once.
    QVERIFY(VisibleBoxes().isEmpty());
    QTRY_COMPARE(VisibleBoxes().size(), 1);
    QMessageBox *box = VisibleBoxes().constFirst();
    QCOMPARE(box->text(), QStringLiteral("Integer overflow"));
    QCOMPARE(box->windowModality(), Qt::ApplicationModal);
    QCOMPARE(QApplication::activeModalWidget(), box);
    // Errors while it is open, from a timer that goes on ticking meanwhile, add no box.
    int ticks = 0;
    QTimer timer;
    timer.setInterval(0);
    connect(&timer, &QTimer::timeout, this, [&ticks] {
        Guarded([&ticks] {
            ++ticks;
            ThrowRange();
        });
    });
    timer.start();
    // The ticks go on while the box is open, so showing it must not block the event loop; each
    // tick raises another error.
    QTRY_VERIFY(ticks >= 3);
    timer.stop();
    QCOMPARE(VisibleBoxes(), QList<QMessageBox *>{box});
    // The pointer turns null when the box is deleted, so the wait below asks for more than a
    // hidden box.
    QPointer<QMessageBox> closed = box;
    box->button(QMessageBox::Ok)->click();
    QTRY_VERIFY(closed.isNull());
    QVERIFY(VisibleBoxes().isEmpty());
    // Once it is closed, the next error has its box again.
    Guarded([] { ThrowRange(); });
    QTRY_COMPARE(VisibleBoxes().size(), 1);
    QCOMPARE(VisibleBoxes().constFirst()->text(), QStringLiteral("Range check error"));
    VisibleBoxes().constFirst()->button(QMessageBox::Ok)->click();
}

int main(int argc, char **argv)
{
    // QTEST_MAIN would create a plain QApplication, and the notify test needs the guarded one. It
    // is declared before the test object and so outlives it.
    GuardedApplication app(argc, argv);
    TestErrorGuard t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_error_guard.moc"
