/*
 * Merges font, style and screen changes into single calls of OnSettingChange. The event filter on
 * the application and the signals of the screens both end in schedule(), which queues deliver()
 * unless a delivery is already waiting. The filter only observes, and events go on to their
 * receivers.
 */
#include "platform/window_metrics_notice.h"

#include "platform/error_guard.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMetaObject>
#include <QScreen>

WindowMetricsNotice::WindowMetricsNotice(QObject *parent)
    : QObject(parent)
{
    qApp->installEventFilter(this);
    connect(qApp, &QGuiApplication::screenAdded, this, [this](QScreen *screen) {
        watchScreen(screen);
        schedule();
    });
    connect(qApp, &QGuiApplication::screenRemoved, this, [this] { schedule(); });
    // Screens that already exist cause no screenAdded signal, so they are connected here.
    for (QScreen *screen : QGuiApplication::screens())
        watchScreen(screen);
}

bool WindowMetricsNotice::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::ApplicationFontChange && watched == qApp) || type == QEvent::StyleChange)
        Guarded([&] { schedule(); });
    return QObject::eventFilter(watched, event);
}

void WindowMetricsNotice::watchScreen(QScreen *screen)
{
    connect(screen, &QScreen::logicalDotsPerInchChanged, this, [this] { schedule(); });
    connect(screen, &QScreen::geometryChanged, this, [this] { schedule(); });
}

void WindowMetricsNotice::schedule()
{
    if (m_pending)
        return;
    m_pending = true;
    QMetaObject::invokeMethod(
        this, [this] { deliver(); }, Qt::QueuedConnection);
}

void WindowMetricsNotice::deliver()
{
    // Cleared before the callback runs, so that a change the callback itself causes is scheduled
    // anew.
    m_pending = false;
    Guarded([&] {
        if (OnSettingChange)
            OnSettingChange(WindowMetricsCode, WindowMetricsSection);
    });
}
