#pragma once

#include <QImage>
#include <QString>

// A compiled-in picture by its name ("ImLiebe"), drawn for the given device pixel ratio:
// from 1.5 on the version at twice the pixels (ratio 2), below it the plain one. The
// logical size is the same either way.
QImage ProgramPicture(const QString &name, qreal devicePixelRatio);

// A compiled-in PNG by its resource path, read by Qt's own PNG reader alone: a reader left to
// find the format asks every image plugin whether it can read the file, and loads them all.
QImage CompiledInPng(const QString &path);
