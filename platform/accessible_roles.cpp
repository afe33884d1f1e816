/*
 * Gives widgets accessible objects in roles from two tables, one keyed by class name and one by
 * widget. Both report functions install one factory, which Qt calls with a class name and an
 * object. A widget's own entry wins over its class; a null answer lets Qt try other factories and
 * then the base class's name.
 */
#include "platform/accessible_roles.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QMetaObject>
#include <QWidget>

namespace {

using NameOf = QString (*)(const QWidget *);

struct ClassReport
{
    QAccessible::Role Role = QAccessible::NoRole;
    NameOf Name = nullptr;
};

QHash<QString, ClassReport> &Roles()
{
    static QHash<QString, ClassReport> roles;
    return roles;
}

class NamedAccessible : public QAccessibleWidget
{
public:
    NamedAccessible(QWidget *widget, QAccessible::Role role, NameOf name)
        : QAccessibleWidget(widget, role)
        , m_name(name)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        QString text = QAccessibleWidget::text(t);
        // m_name is never null here, as RoleFactory makes this class only for entries with a name
        // function; a name Qt already finds is kept.
        if (t == QAccessible::Name && text.isEmpty())
            text = m_name(widget());
        return text;
    }

private:
    NameOf m_name;
};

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
    auto *widget = static_cast<QWidget *>(object);
    if (found->Name)
        return new NamedAccessible(widget, found->Role, found->Name);
    return new QAccessibleWidget(widget, found->Role);
}

void InstallRoleFactory()
{
    static bool installed = false;
    if (!installed)
        QAccessible::installFactory(RoleFactory);
    installed = true;
}

} // namespace

void ReportClassInRole(const QMetaObject &cls, QAccessible::Role role, NameOf name)
{
    InstallRoleFactory();
    // The key comes from the meta-object, so a class without Q_OBJECT would be entered under its
    // base's name.
    Roles().insert(QString::fromLatin1(cls.className()), ClassReport{role, name});
}

void ReportWidgetInRole(QWidget *widget, QAccessible::Role role)
{
    InstallRoleFactory();
    WidgetRoles().insert(widget, role);
    // The key is a bare address: without this, a later widget at the same address would inherit
    // the role.
    QObject::connect(widget, &QObject::destroyed, [widget] { WidgetRoles().remove(widget); });
    // Qt keeps the interface it made first; the next one is made in the new role.
    if (QAccessibleInterface *made = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}
