#include "app/app_identity.h"

#include "assets/program_pictures.h"
#include "platform/error_guard.h"
#include "util/compiled_in.h"

#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QWindow>

#include <iterator>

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
                Guarded([this] {
                    const auto *window = qobject_cast<QWindow *>(parent());
                    QGuiApplication::setWindowIcon(WindowIcon(window ? window->devicePixelRatio() : 1.0));
                });
                deleteLater();
            },
            Qt::QueuedConnection);
    }
};

}

QImage DrawnIcon(int size)
{
    const QString name = QStringLiteral(":/icons/%1-%2").arg(QLatin1String(AppId)).arg(size);
    if (size <= AppRawIconLargest) {
        const QByteArray raw = CompiledInBytes(name + QStringLiteral(".rgba"));
        if (raw.size() == qsizetype(size) * size * 4)
            return QImage(reinterpret_cast<const uchar *>(raw.constData()), size, size, qsizetype(size) * 4,
                          QImage::Format_RGBA8888);
    }
    return CompiledInPng(name + QStringLiteral(".png"));
}

namespace {

// The drawn sizes of the icon, read each time they are asked for and never kept: the window
// system takes its own copy of every size, and seven kept pictures would be a third of a MiB.
// It offers the sizes up to `largest`, and still draws any size asked for.
class CompiledInIconEngine : public QIconEngine
{
public:
    explicit CompiledInIconEngine(int largest)
        : m_largest(largest)
    {
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (int size : AppIconSizes) {
            if (size <= m_largest || sizes.isEmpty())
                sizes << QSize(size, size);
        }
        return sizes;
    }

    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return pixmap(size, mode, state).size();
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        // The smallest drawn size that covers the request, else the largest, scaled down.
        int chosen = AppIconSizes[std::size(AppIconSizes) - 1];
        for (int drawn : AppIconSizes) {
            if (drawn >= size.width() && drawn >= size.height()) {
                chosen = drawn;
                break;
            }
        }
        QPixmap picture = QPixmap::fromImage(DrawnIcon(chosen));
        if (picture.width() > size.width() || picture.height() > size.height())
            picture = picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        return picture;
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QIconEngine *clone() const override { return new CompiledInIconEngine(m_largest); }

private:
    int m_largest;
};

// A window's own icon is shown no larger than in the task switcher. The X window system
// takes every offered size into one property, and offering the launcher's 128 and 256 px
// too would cost a MiB of memory at the start for pictures no one sees.
constexpr int LargestWindowIcon = 64;

}

QIcon WindowIcon(qreal devicePixelRatio)
{
    return QIcon(new CompiledInIconEngine(int(LargestWindowIcon * devicePixelRatio)));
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
