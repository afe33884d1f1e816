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

class QWidget;

// Qt 6.4's bridge tells a screen reader that a widget is showing again, never that it is
// visible: an object the reader first met while it was hidden stays invisible to its review
// of the screen. Each time `page` is shown, it and every widget on it get new accessible
// objects, which the reader meets afresh. Only while a screen reader (or a sink) listens.
void RenewAccessibleObjectsWhenShown(QWidget *page);
