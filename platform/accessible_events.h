#pragma once

#include <functional>

class QAccessibleEvent;

// Tells screen readers of a change, as QAccessible::updateAccessibility does. Qt drops
// events while no screen reader listens, so a test that wants to see them installs a
// sink: it gets every event sent through here, listener or not.
void SendAccessibleEvent(QAccessibleEvent &event);

using AccessibleEventSink = std::function<void(QAccessibleEvent &)>;
// nullptr removes the sink.
void SetAccessibleEventSink(AccessibleEventSink sink);
