#pragma once

#include <QByteArray>
#include <QString>

// A compiled-in resource as it lies in the program, without a copy: the bytes stay valid
// for the program's life. Null for a missing resource or one stored compressed.
QByteArray CompiledInBytes(const QString &path);
