#include "app/app_identity.h"

#include <QGuiApplication>

QIcon AppIcon()
{
    QIcon icon;
    for (int size : AppIconSizes)
        icon.addFile(QStringLiteral(":/icons/%1-%2.png").arg(QLatin1String(AppId)).arg(size), QSize(size, size));
    return icon;
}

void ApplyAppIdentity()
{
    QGuiApplication::setDesktopFileName(QLatin1String(AppId));
    QGuiApplication::setWindowIcon(AppIcon());
}
