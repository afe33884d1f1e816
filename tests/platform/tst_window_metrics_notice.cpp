#include "platform/error_guard.h"
#include "platform/window_metrics_notice.h"
#include "util/gm_error.h"

#include <QApplication>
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
    QStringList m_boxes;
};

void TestWindowMetricsNotice::init()
{
    QTest::failOnWarning(QRegularExpression(".?"));
    SetMessageSink([this](const QString &text) { m_boxes << text; });
}

void TestWindowMetricsNotice::cleanup()
{
    SetMessageSink(nullptr);
    m_notices.clear();
    m_boxes.clear();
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
    notice.OnSettingChange = [this](int code, const QString &section) { m_notices << QString::number(code) + section; };

    const QFont font = QApplication::font();
    if (change != QLatin1String("style")) {
        QFont bigger = font;
        bigger.setPixelSize(19);
        QApplication::setFont(bigger);
    }
    if (change != QLatin1String("font"))
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QCoreApplication::processEvents();
    QCOMPARE(m_notices, QStringList{"42WindowMetrics"});

    QApplication::setFont(font);
}

void TestWindowMetricsNotice::noticeComesFromTheEventLoop()
{
    WindowMetricsNotice notice;
    notice.OnSettingChange = [this](int code, const QString &section) { m_notices << QString::number(code) + section; };
    QFont bigger = QApplication::font();
    bigger.setPixelSize(23);
    QApplication::setFont(bigger);
    QVERIFY(m_notices.isEmpty());
    QCoreApplication::processEvents();
    QCOMPARE(m_notices.size(), 1);
    QCoreApplication::processEvents();
    QCOMPARE(m_notices.size(), 1); // nothing changed since
}

void TestWindowMetricsNotice::errorInTheHandlerIsReported()
{
    WindowMetricsNotice notice;
    notice.OnSettingChange = [](int, const QString &) { throw GmError(QStringLiteral("broken")); };
    QFont bigger = QApplication::font();
    bigger.setPixelSize(25);
    QApplication::setFont(bigger);
    QCoreApplication::processEvents(); // the notice
    QCoreApplication::processEvents(); // the posted box
    QCOMPARE(m_boxes, QStringList{"broken"});
}

QTEST_MAIN(TestWindowMetricsNotice)
#include "tst_window_metrics_notice.moc"
