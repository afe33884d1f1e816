/*
 * Passes accessibility events to an optional process-wide sink and then to Qt, and discards a
 * page's accessible objects when the page is shown. An event filter owned by the page does the
 * discarding. It also depends on the sink: a set sink makes it work even while Qt's accessibility
 * is inactive.
 */
#include "platform/accessible_events.h"

#include "platform/error_guard.h"

#include <QAccessible>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include <utility>

namespace {
AccessibleEventSink &Sink()
{
    static AccessibleEventSink sink;
    return sink;
}

class RenewOnShow : public QObject
{
    Q_OBJECT
public:
    explicit RenewOnShow(QWidget *page)
        : QObject(page)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Spontaneous shows, such as restoring a minimised window, keep the existing objects.
        if (event->type() == QEvent::Show && !event->spontaneous() && (QAccessible::isActive() || Sink()))
            Guarded([&] { Renew(static_cast<QWidget *>(watched)); });
        return false;
    }

private:
    static void Renew(QWidget *page)
    {
        // The page's own showing is reported after its show event, so under its new object.
        QList<QWidget *> widgets = page->findChildren<QWidget *>();
        widgets.prepend(page);
        for (QWidget *widget : widgets) {
            // Qt caches these objects by widget, so after the deletion the next query builds a new
            // one.
            if (QAccessibleInterface *old = QAccessible::queryAccessibleInterface(widget))
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
        }
    }
};

} // namespace

void SendAccessibleEvent(QAccessibleEvent &event)
{
    if (Sink())
        Sink()(event);
    QAccessible::updateAccessibility(&event);
}

void SetAccessibleEventSink(AccessibleEventSink sink)
{
    Sink() = std::move(sink);
}

void RenewAccessibleObjectsWhenShown(QWidget *page)
{
    page->installEventFilter(new RenewOnShow(page));
}

#include "accessible_events.moc"
