/*
 * Reports errors through the event loop, in a modal box or to the sink when one is set.
 */
#include "platform/error_guard.h"

#include <QMessageBox>
#include <QMetaObject>

namespace {
MessageSink &Sink()
{
    static MessageSink s;
    return s;
}

bool &BoxBusy()
{
    static bool busy = false;
    return busy;
}
}

void SetMessageSink(MessageSink s)
{
    Sink() = std::move(s);
}

void ShowMessageBox(const QString &text)
{
    if (Sink()) {
        Sink()(text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Gruselomat"), text, QMessageBox::Ok);
    box.exec();
}

void PostErrorBox(const QString &text)
{
    if (BoxBusy())
        return;
    // Stays set until ShowMessageBox returns, because box.exec() runs an event loop in which
    // further handlers can fail.
    BoxBusy() = true;
    QMetaObject::invokeMethod(
        qApp,
        [text] {
            ShowMessageBox(text);
            BoxBusy() = false;
        },
        Qt::QueuedConnection);
}

bool GuardedApplication::notify(QObject *receiver, QEvent *event)
{
    bool result = false;
    // When the handler throws, result keeps its false and the event counts as not handled.
    Guarded([&] { result = QApplication::notify(receiver, event); });
    return result;
}
