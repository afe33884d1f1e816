#include "widgets/notice_label.h"

#include "platform/accessible_events.h"
#include "platform/error_guard.h"
#include "widgets/plain_label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QShowEvent>

namespace {

class NoticeAccessible : public QAccessibleWidget
{
public:
    explicit NoticeAccessible(QLabel *label)
        : QAccessibleWidget(label, QAccessible::Notification)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        QString text = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && text.isEmpty())
            text = static_cast<QLabel *>(widget())->text();
        return text;
    }
};

QAccessibleInterface *NoticeFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String(NoticeLabel::staticMetaObject.className()) && object && object->isWidgetType())
        return new NoticeAccessible(static_cast<QLabel *>(object));
    return nullptr;
}

} // namespace

NoticeLabel::NoticeLabel(QWidget *parent, const QString &caption)
    : QLabel(parent)
{
    static bool factoryInstalled = false;
    if (!factoryInstalled) {
        QAccessible::installFactory(NoticeFactory);
        factoryInstalled = true;
    }
    SetUpPlainLabel(this, caption);
}

void NoticeLabel::showEvent(QShowEvent *event)
{
    QLabel::showEvent(event);
    // Qt reports the label as showing; the alert is for readers that only speak alerts.
    // A window coming back from the task bar shows its labels again; that is no news.
    Guarded([&] {
        if (event->spontaneous())
            return;
        QAccessibleEvent alert(this, QAccessible::Alert);
        SendAccessibleEvent(alert);
    });
}
