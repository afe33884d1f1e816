#include "assets/program_pictures.h"

#include <QImageReader>

QImage ProgramPicture(const QString &name, qreal devicePixelRatio)
{
    const bool dense = devicePixelRatio >= 1.5;
    QImage picture = CompiledInPng(QStringLiteral(":/assets/") + name
                                   + (dense ? QStringLiteral("@2x.png") : QStringLiteral(".png")));
    // Qt's reader takes the ratio from the "@2x" in the name; set it for any reader that does not.
    picture.setDevicePixelRatio(dense ? 2 : 1);
    return picture;
}

QImage CompiledInPng(const QString &path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}
