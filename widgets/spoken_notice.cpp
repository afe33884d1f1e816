#include "widgets/spoken_notice.h"

#include "platform/accessible_roles.h"
#include "platform/error_guard.h"

#include <QMetaObject>

SpokenNotice::SpokenNotice(QWidget *parent)
    : QWidget(parent)
{
    ReportClassInRole(staticMetaObject, QAccessible::Notification,
                      [](const QWidget *notice) { return static_cast<const SpokenNotice *>(notice)->Spoken(); });
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // A pixel in the corner that paints nothing: the window looks the same while it is shown.
    setGeometry(0, 0, 1, 1);
    hide();
}

void SpokenNotice::Say(const QString &text)
{
    if (text.isEmpty())
        return;
    if (m_pending.isEmpty())
        QMetaObject::invokeMethod(
            this, [this] { Guarded([&] { Flush(); }); }, Qt::QueuedConnection);
    else
        m_pending += QLatin1Char(' ');
    m_pending += text;
}

void SpokenNotice::Flush()
{
    if (m_pending.isEmpty())
        return;
    hide();
    m_text = m_pending;
    m_pending.clear();
    show();
    // The reader has been told; hidden again, the message is no line of the screen in its
    // review, where a sighted user sees nothing.
    hide();
}
