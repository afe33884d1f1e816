#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QScreen;

// Turns the platform's changes of fonts, widget style and screens into the settings
// notification the controls expect: code 42 with the section "WindowMetrics".
// A burst of changes (a style change reaches every widget) gives one notification,
// delivered from the event loop.
class WindowMetricsNotice : public QObject
{
    Q_OBJECT

public:
    static constexpr int WindowMetricsCode = 42;
    static inline const QString WindowMetricsSection = QStringLiteral("WindowMetrics");

    explicit WindowMetricsNotice(QObject *parent = nullptr);

    std::function<void(int code, const QString &section)> OnSettingChange;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchScreen(QScreen *screen);
    void schedule();
    void deliver();

    bool m_pending = false;
};
