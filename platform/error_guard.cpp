#include "platform/error_guard.h"

#include <QMessageBox>
#include <QMetaObject>

namespace {
MessageSink &sink()
{
    static MessageSink s;
    return s;
}

bool &boxBusy()
{
    static bool busy = false;
    return busy;
}
}

void SetMessageSink(MessageSink s)
{
    sink() = std::move(s);
}

void ShowMessageBox(const QString &text)
{
    if (sink()) {
        sink()(text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Gruselomat"), text, QMessageBox::Ok);
    box.exec();
}

void PostErrorBox(const QString &text)
{
    if (boxBusy())
        return;
    boxBusy() = true;
    QMetaObject::invokeMethod(
        qApp,
        [text] {
            ShowMessageBox(text);
            boxBusy() = false;
        },
        Qt::QueuedConnection);
}

bool GuardedApplication::notify(QObject *receiver, QEvent *event)
{
    bool result = false;
    Guarded([&] { result = QApplication::notify(receiver, event); });
    return result;
}
