#pragma once

#include <QAccessible>

struct QMetaObject;
class QWidget;

// Qt reports a widget class of our own as a filler, which screen readers pass over: a picture
// is not read as one, and a window neither has its title announced when it becomes active
// nor gives window-relative positions. This makes QAccessible report every widget of the class
// `cls` (and of its subclasses that no other factory answers for) in `role`. Call it before
// the first widget of the class is shown, for example in its constructor; calling it again
// for the same class changes nothing.
//
// A widget that has no accessible name of its own is named by `name`, where one is given: a
// label that tells news by its text, or a message that is no text on the screen.
void ReportClassInRole(const QMetaObject &cls, QAccessible::Role role, QString (*name)(const QWidget *) = nullptr);

// The same for one widget: it is reported in `role` whatever its class.
void ReportWidgetInRole(QWidget *widget, QAccessible::Role role);
