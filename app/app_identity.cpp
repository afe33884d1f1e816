#include "app/app_identity.h"

#include "platform/error_guard.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWindow>

namespace {

// Gives the program its icon once the window's first expose has been handled: queued
// behind the expose, it follows the first frame flushed to the screen.
class IconOnceExposed : public QObject
{
    Q_OBJECT

public:
    explicit IconOnceExposed(QWindow &window)
        : QObject(&window)
    {
        if (window.isExposed())
            GiveIcon();
        else
            window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose) {
            watched->removeEventFilter(this);
            GiveIcon();
        }
        return false;
    }

private:
    void GiveIcon()
    {
        QMetaObject::invokeMethod(
            this,
            [this] {
                Guarded([] { QGuiApplication::setWindowIcon(AppIcon()); });
                deleteLater();
            },
            Qt::QueuedConnection);
    }
};

}

QIcon AppIcon()
{
    QIcon icon;
    for (int size : AppIconSizes)
        icon.addFile(QStringLiteral(":/icons/%1-%2.png").arg(QLatin1String(AppId)).arg(size), QSize(size, size));
    return icon;
}

void ApplyAppIdentity()
{
    QGuiApplication::setDesktopFileName(QLatin1String(AppId));
}

void GiveIconOnceShown(QWindow &window)
{
    new IconOnceExposed(window);
}

#include "app_identity.moc"
