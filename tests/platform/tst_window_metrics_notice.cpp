/*
 * Checks that changes to the application's font or style reach OnSettingChange as a single notice,
 * delivered later from the event loop. The handlers add what they receive to m_notices, and the
 * tests spin the event loop until the expected list appears. An error thrown by a handler is
 * expected among the texts that m_boxes collects. Font and style belong to the whole application,
 * so init() saves them and cleanup() puts them back.
 */
#include "platform/error_guard.h"
#include "platform/window_metrics_notice.h"
#include "tests/test_helpers.h"
#include "util/gm_error.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>
#include <QtTest>

class TestWindowMetricsNotice : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void burstOfChangesGivesOneNotice_data();
    void burstOfChangesGivesOneNotice();
    void noticeComesFromTheEventLoop();
    void errorInTheHandlerIsReported();

private:
    QStringList m_notices;
    CaughtMessages m_boxes;
    QFont m_font;
    QString m_style;
};

void TestWindowMetricsNotice::init()
{
    FailOnAnyWarning();
    m_boxes.Start();
    m_font = QApplication::font();
    m_style = QApplication::style()->name();
}

// Every test changes the application's font or style; the next one starts from the same look.
void TestWindowMetricsNotice::cleanup()
{
    QApplication::setFont(m_font);
    // The style is replaced just when its name differs, as setting one makes every widget be
    // polished again. QApplication takes ownership of the created style.
    if (QApplication::style()->name() != m_style)
        QApplication::setStyle(QStyleFactory::create(m_style));
    m_boxes.Stop();
    m_notices.clear();
}

void TestWindowMetricsNotice::burstOfChangesGivesOneNotice_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("application font") << "font";
    QTest::newRow("widget style") << "style";
    QTest::newRow("font and style together") << "both";
}

void TestWindowMetricsNotice::burstOfChangesGivesOneNotice()
{
    QFETCH(QString, change);
    QWidget a, b; // a style change reaches every widget
    WindowMetricsNotice notice;
    // Code and section are joined into one string, so 42 and "WindowMetrics" are compared as
    // "42WindowMetrics".
    notice.OnSettingChange = [this](int code, const QString &section) { m_notices << QString::number(code) + section; };

    const QFont font = QApplication::font();
    if (change != QLatin1String("style")) {
        QFont bigger = font;
        bigger.setPixelSize(19);
        QApplication::setFont(bigger);
    }
    // In the "both" row the font and the style change before the event loop runs again, and the
    // two must still end in one notice.
    if (change != QLatin1String("font"))
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QTRY_COMPARE(m_notices, QStringList{"42WindowMetrics"});
}

void TestWindowMetricsNotice::noticeComesFromTheEventLoop()
{
    WindowMetricsNotice notice;
    notice.OnSettingChange = [this](int code, const QString &section) { m_notices << QString::number(code) + section; };
    QFont bigger = QApplication::font();
    bigger.setPixelSize(23);
    QApplication::setFont(bigger);
    // The list must still be empty here: the handler may not run inside setFont().
    QVERIFY(m_notices.isEmpty());
    QTRY_COMPARE(m_notices.size(), 1);
    // One more round of the event loop gives a surplus notice the chance to arrive before the
    // count is compared again.
    QCoreApplication::processEvents();
    QCOMPARE(m_notices.size(), 1); // nothing changed since
}

void TestWindowMetricsNotice::errorInTheHandlerIsReported()
{
    WindowMetricsNotice notice;
    // The handler runs from the event loop, so this exception can't be caught around setFont();
    // its message has to turn up in m_boxes.
    notice.OnSettingChange = [](int, const QString &) { throw GmError(QStringLiteral("broken")); };
    QFont bigger = QApplication::font();
    bigger.setPixelSize(25);
    QApplication::setFont(bigger);
    QTRY_COMPARE(m_boxes.Texts, QStringList{"broken"});
}

QTEST_MAIN(TestWindowMetricsNotice)
#include "tst_window_metrics_notice.moc"
