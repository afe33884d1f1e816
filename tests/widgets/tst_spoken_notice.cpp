/*
 * Plays a series of handlers against a SpokenNotice and checks which accessible names are read
 * when it is shown. Each handler's Say() calls run first, then the posted meta-calls are delivered
 * by hand, and an event filter on the notice records its name at each Show event. The names
 * collected over all handlers must equal the row's expected list.
 */
#include "widgets/spoken_notice.h"

#include <QAccessible>
#include <QWidget>
#include <QtTest>

namespace {

// The names a reader would speak: the notice's name each time it is shown.
class ShowCounter : public QObject
{
    Q_OBJECT
public:
    QStringList Spoken;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The filter runs before the notice handles the event, so the name has to be set before
        // the notice is shown.
        if (event->type() == QEvent::Show)
            Spoken << QAccessible::queryAccessibleInterface(watched)->text(QAccessible::Name);
        return false;
    }
};

} // namespace

class TestSpokenNotice : public QObject
{
    Q_OBJECT

private slots:
    void messagesGoOutAfterTheHandler_data();
    void messagesGoOutAfterTheHandler();
};

void TestSpokenNotice::messagesGoOutAfterTheHandler_data()
{
    QTest::addColumn<QList<QStringList>>("handlers"); // what each handler says
    QTest::addColumn<QStringList>("spoken");
    QTest::newRow("one message") << QList<QStringList>{{"2. Woche"}} << QStringList{"2. Woche"};
    QTest::newRow("two handlers, two messages")
        << QList<QStringList>{{"2. Woche"}, {"3. Woche"}} << QStringList{"2. Woche", "3. Woche"};
    QTest::newRow("one handler's messages together, in order")
        << QList<QStringList>{{"Fertig.", "Reiter frei."}} << QStringList{"Fertig. Reiter frei."};
    QTest::newRow("the same message again is said again")
        << QList<QStringList>{{"1. Woche"}, {"1. Woche"}} << QStringList{"1. Woche", "1. Woche"};
    // The first handler says an empty text, the second says nothing at all; neither may show the
    // notice.
    QTest::newRow("nothing to say") << QList<QStringList>{{""}, {}} << QStringList{};
}

void TestSpokenNotice::messagesGoOutAfterTheHandler()
{
    QFETCH(QList<QStringList>, handlers);
    QFETCH(QStringList, spoken);
    QWidget window;
    window.resize(100, 50);
    auto *notice = new SpokenNotice(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ShowCounter counter;
    notice->installEventFilter(&counter);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(notice);
    QCOMPARE(iface->role(), QAccessible::Notification);

    for (const QStringList &said : handlers) {
        const qsizetype before = counter.Spoken.size();
        for (const QString &text : said)
            notice->Say(text);
        // Nothing goes out while the handler runs.
        QCOMPARE(counter.Spoken.size(), before);
        // Delivers the queued calls now, so one handler's messages are out before the next handler
        // speaks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        // One show at most per handler: "Fertig." and "Reiter frei." have to arrive as one joined
        // text.
        QVERIFY(counter.Spoken.size() - before <= 1);
        QVERIFY(notice->isHidden());
    }
    QCOMPARE(counter.Spoken, spoken);
    // Nothing is drawn and nothing is in the way of a click.
    QVERIFY(!notice->autoFillBackground());
    QVERIFY(notice->testAttribute(Qt::WA_TransparentForMouseEvents));
    QCOMPARE(notice->focusPolicy(), Qt::NoFocus);
}

QTEST_MAIN(TestSpokenNotice)
#include "tst_spoken_notice.moc"
