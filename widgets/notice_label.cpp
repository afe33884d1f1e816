#include "widgets/notice_label.h"

#include "platform/accessible_events.h"
#include "platform/accessible_roles.h"
#include "platform/error_guard.h"
#include "widgets/plain_label.h"

#include <QAccessible>
#include <QShowEvent>

NoticeLabel::NoticeLabel(QWidget *parent, const QString &caption)
    : QLabel(parent)
{
    ReportClassInRole(staticMetaObject, QAccessible::Notification,
                      [](const QWidget *label) { return static_cast<const QLabel *>(label)->text(); });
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
