/*
 * Intercepts Qt's messages while the application object is built, and words the error for a
 * missing display. The constructor allocates the state behind Watching and installs HoldMessage,
 * which queues each message or, on a fatal one, prints the failure line and ends the process. The
 * destructor puts the former handler back, replays the queue in its original order and frees the
 * state.
 */
#include "platform/platform_start.h"

#include "platform/console.h"
#include "util/terminal_quote.h"

#include <QList>

#include <cstdlib>

namespace {

struct HeldMessage
{
    QtMsgType Type;
    QByteArray Category;
    QByteArray File;
    QByteArray Function;
    int Line;
    QString Text;
};

// One watch at a time: Qt's message handler is a plain function.
struct WatchState
{
    QString FailureLine;
    PlatformStartWatch::Notes Notes = PlatformStartWatch::KeepNotes;
    QtMessageHandler QtOwnHandler = nullptr;
    QList<HeldMessage> Held;
};
WatchState *Watching = nullptr;

void HoldMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        // Qt gave up on its platform and would abort once this returns.
        WriteStandardError(Watching->FailureLine + u'\n');
        // Ends the process without running static destructors or exit handlers, as the application
        // object is only half built.
        std::_Exit(1);
    }
    // The context holds bare pointers, so its strings are copied to outlast this call.
    Watching->Held.append({type, context.category, context.file, context.function, context.line, text});
}

} // namespace

PlatformStartWatch::PlatformStartWatch(QString failureLine, Notes notes)
{
    // Must exist before the handler is installed, because HoldMessage dereferences Watching
    // unchecked.
    Watching = new WatchState{std::move(failureLine), notes, nullptr, {}};
    Watching->QtOwnHandler = qInstallMessageHandler(HoldMessage);
}

PlatformStartWatch::~PlatformStartWatch()
{
    // Restored before the replay: otherwise qt_message_output would lead back into HoldMessage,
    // which appends to the list being walked.
    qInstallMessageHandler(Watching->QtOwnHandler);
    for (const HeldMessage &message : std::as_const(Watching->Held)) {
        if (Watching->Notes == DropNotes && message.Type != QtCriticalMsg)
            continue;
        const QMessageLogContext context(message.File.constData(), message.Line, message.Function.constData(),
                                         message.Category.constData());
        if (Watching->QtOwnHandler)
            Watching->QtOwnHandler(message.Type, context, message.Text);
        else
            qt_message_output(message.Type, context, message.Text);
    }
    delete Watching;
    Watching = nullptr;
}

QString NoDisplayLine()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const QString which =
        platform.isEmpty() ? QString() : QStringLiteral(" (QT_QPA_PLATFORM=%1)").arg(TerminalQuoted(platform));
    // With the variable unset or empty, %1 vanishes and the line reads "no display answers; run
    // it".
    return QStringLiteral("gruselomat: cannot open the window: no display answers%1; run it on a virtual one with "
                          "xvfb-run -a gruselomat, or use gruselomat --horoscope A,B,C,D,E in the terminal")
        .arg(which);
}
