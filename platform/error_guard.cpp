#include "platform/error_guard.h"

#include "platform/focus_return.h"
#include "platform/program_translations.h"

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

void ShowMessageBox(const QString &text, std::function<void()> closed)
{
    if (Sink()) {
        Sink()(text);
        if (closed)
            closed();
        return;
    }
    // A box may come before anything else has needed Qt's German texts.
    LoadQtGermanTranslations();
    auto *box = new QMessageBox(QMessageBox::NoIcon, QStringLiteral("Gruselomat"), text, QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // As modal as a box of exec() was, without its nested event loop, which the browser
    // has not got and which would run every handler inside this one.
    box->setWindowModality(Qt::ApplicationModal);
    ReturnFocusWhenClosed(*box);
    if (closed)
        QObject::connect(box, &QDialog::finished, box, [closed = std::move(closed)] { closed(); });
    box->show();
}

void PostErrorBox(const QString &text)
{
    if (BoxBusy())
        return;
    BoxBusy() = true;
    QMetaObject::invokeMethod(
        qApp, [text] { ShowMessageBox(text, [] { BoxBusy() = false; }); }, Qt::QueuedConnection);
}

bool GuardedApplication::notify(QObject *receiver, QEvent *event)
{
    bool result = false;
    // When the handler throws, result keeps its false and the event counts as not handled.
    Guarded([&] { result = QApplication::notify(receiver, event); });
    return result;
}
