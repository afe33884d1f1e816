/*
 * Looks up a resource and wraps its bytes unowned, after ruling out missing, compressed or
 * data-less ones.
 */
#include "util/compiled_in.h"

#include <QResource>

QByteArray CompiledInBytes(const QString &path)
{
    const QResource resource(path);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression || !resource.data())
        return {};
    return QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), resource.size());
}
