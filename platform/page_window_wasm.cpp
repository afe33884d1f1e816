#include "platform/page_window.h"

#include "platform/error_guard.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <emscripten/val.h>

namespace {

// The page's side: the script of index.html defines window.gruselomat.
emscripten::val Page()
{
    return emscripten::val::global("window")["gruselomat"];
}

// Tells the page the window's size and place whenever they change, and once its first frame.
class PageFitter : public QObject
{
public:
    PageFitter(QWidget *window, std::function<void()> recentre)
        : QObject(window)
        , m_window(window)
        , m_recentre(std::move(recentre))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window) {
            switch (event->type()) {
            case QEvent::Show:
                Guarded([&] { Follow(); });
                break;
            case QEvent::Move:
            case QEvent::Resize:
                Guarded([&] { TellSize(); });
                break;
            case QEvent::Paint:
                if (!m_painted) {
                    m_painted = true;
                    Page().call<void>("firstFrame");
                }
                break;
            default:
                break;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Follow()
    {
        // Qt shows every top-level window of the browser full screen; the page is the frame.
        if (m_window->isFullScreen())
            m_window->setWindowState(m_window->windowState() & ~Qt::WindowFullScreen);
        TellSize();
        QScreen *screen = m_window->screen();
        if (screen && screen != m_screen) {
            m_screen = screen;
            connect(screen, &QScreen::geometryChanged, this, [this] { Guarded([&] { ScreenChanged(); }); });
        }
        m_recentre();
    }

    // The page has changed its size, and with its zoom the pixel ratio: Qt resizes the windows'
    // backing stores but repaints only what asks for it, so everything is asked to, once the
    // change has settled.
    void ScreenChanged()
    {
        m_recentre();
        QMetaObject::invokeMethod(
            this,
            [] {
                for (QWidget *window : QApplication::topLevelWidgets())
                    window->update();
            },
            Qt::QueuedConnection);
    }

    // The frame's size, and where the window's client area lies on the page.
    void TellSize()
    {
        const QSize frame = m_window->frameGeometry().size();
        const QRect client = m_window->geometry();
        Page().call<void>("fitWindow", frame.width(), frame.height(), client.x(), client.y(), client.width(),
                          client.height());
    }

    QWidget *m_window;
    std::function<void()> m_recentre;
    QScreen *m_screen = nullptr;
    bool m_painted = false;
};

} // namespace

void FitPageAroundWindow(QWidget *window, std::function<void()> recentre)
{
    new PageFitter(window, std::move(recentre));
}
