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

QHash<const QObject *, QAccessible::Role> &WidgetRoles()
{
    static QHash<const QObject *, QAccessible::Role> roles;
    return roles;
}

QAccessibleInterface *RoleFactory(const QString &className, QObject *object)
{
    if (const auto own = WidgetRoles().constFind(object); own != WidgetRoles().cend() && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), *own);
    const auto found = Roles().constFind(className);
    if (found == Roles().cend() || !object || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget *>(object), *found);
}

void InstallRoleFactory()
{
    static bool installed = false;
    if (!installed)
        QAccessible::installFactory(RoleFactory);
    installed = true;
}

} // namespace

void ReportClassInRole(const QMetaObject &cls, QAccessible::Role role)
{
    InstallRoleFactory();
    Roles().insert(QString::fromLatin1(cls.className()), role);
}

void ReportWidgetInRole(QWidget *widget, QAccessible::Role role)
{
    InstallRoleFactory();
    WidgetRoles().insert(widget, role);
    QObject::connect(widget, &QObject::destroyed, [widget] { WidgetRoles().remove(widget); });
    // Qt keeps the interface it made first; the next one is made in the new role.
    if (QAccessibleInterface *made = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}
