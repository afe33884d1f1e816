#pragma once

#include "util/gm_error.h"

#include <QApplication>
#include <QString>

#include <exception>
#include <functional>
#include <utility>

// Shows an error of an abandoned handler in a modal box, posted to the event loop
// so that no box opens inside Qt's own dispatch. While one box is open or pending,
// further errors are dropped instead of stacking boxes, until it is closed.
void PostErrorBox(const QString &text);

// Runs a handler body that Qt calls; an error abandons the body and is reported.
// No exception ever travels back into Qt.
template<typename F>
void Guarded(F &&body) noexcept
{
    try {
        std::forward<F>(body)();
    } catch (const GmError &e) {
        PostErrorBox(e.message());
    } catch (const std::exception &e) {
        PostErrorBox(QString::fromUtf8(e.what()));
    } catch (...) {
        PostErrorBox(QStringLiteral("Unknown error"));
    }
}

// Last net for anything a handler forgot to guard.
class GuardedApplication : public QApplication
{
    Q_OBJECT

public:
    using QApplication::QApplication;
    bool notify(QObject *receiver, QEvent *event) override;
};

// Opens a modal message box with a single OK button (broken content, errors) and returns at
// once; `closed` runs once it is closed. When it closes, the window that was active gets
// the focus back.
void ShowMessageBox(const QString &text, std::function<void()> closed = {});

// Tests replace the modal box by a sink that records the text, as if the box were closed at
// once; nullptr restores it.
using MessageSink = std::function<void(const QString &)>;
void SetMessageSink(MessageSink sink);
