/*
 * Answers QAccessible's requests from a table of class names and roles; Qt asks with the class
 * name first, then with its base classes in turn.
 */
#include "platform/accessible_roles.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QMetaObject>
#include <QWidget>

namespace {

QHash<QString, QAccessible::Role> &Roles()
{
    static QHash<QString, QAccessible::Role> roles;
    return roles;
}

QAccessibleInterface *RoleFactory(const QString &className, QObject *object)
{
    const auto found = Roles().constFind(className);
    if (found == Roles().cend() || !object || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget *>(object), *found);
}

} // namespace

void ReportClassInRole(const QMetaObject &cls, QAccessible::Role role)
{
    // Entries are never removed, so the table is empty only before the first report and the
    // factory is installed once.
    if (Roles().isEmpty())
        QAccessible::installFactory(RoleFactory);
    Roles().insert(QString::fromLatin1(cls.className()), role);
}
