#include "widgets/spoken_notice.h"

#include "platform/error_guard.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMetaObject>

namespace {

class SpokenNoticeAccessible : public QAccessibleWidget
{
public:
    explicit SpokenNoticeAccessible(SpokenNotice *notice)
        : QAccessibleWidget(notice, QAccessible::Notification)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<SpokenNotice *>(widget())->Spoken();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *SpokenNoticeFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String(SpokenNotice::staticMetaObject.className()) && object && object->isWidgetType())
        return new SpokenNoticeAccessible(static_cast<SpokenNotice *>(object));
    return nullptr;
}

} // namespace

SpokenNotice::SpokenNotice(QWidget *parent)
    : QWidget(parent)
{
    static bool factoryInstalled = false;
    if (!factoryInstalled) {
        QAccessible::installFactory(SpokenNoticeFactory);
        factoryInstalled = true;
    }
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
