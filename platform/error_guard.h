#pragma once

#include "util/gm_error.h"

#include <QApplication>
#include <QString>

#include <exception>
#include <functional>
#include <utility>

// Shows an error of an abandoned handler in a modal box, posted to the event loop
// so that no box opens inside Qt's own dispatch. While one box is open or pending,
// further errors are dropped instead of stacking boxes.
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

// Modal message box with a single OK button (broken content, errors).
void ShowMessageBox(const QString &text);

// Tests replace the modal box by a sink that records the text; nullptr restores it.
using MessageSink = std::function<void(const QString &)>;
void SetMessageSink(MessageSink sink);
