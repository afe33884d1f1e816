/*
 * Hands an event to the installed sink, if there is one, and then to Qt's own accessibility update
 * regardless.
 */
#include "platform/accessible_events.h"

#include <QAccessible>

#include <utility>

namespace {
AccessibleEventSink &Sink()
{
    static AccessibleEventSink sink;
    return sink;
}
}

void SendAccessibleEvent(QAccessibleEvent &event)
{
    if (Sink())
        Sink()(event);
    QAccessible::updateAccessibility(&event);
}

void SetAccessibleEventSink(AccessibleEventSink sink)
{
    Sink() = std::move(sink);
}
