/*
 * Lets a callback fill a QSaveFile and turns failures in opening, writing or committing into a
 * message.
 */
#include "share/save_file.h"

#include <QSaveFile>

QString SaveFileCompletely(const QString &path, const std::function<bool(QIODevice &)> &write, const QString &failure)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (!write(file)) {
        // A device error says more than the writer's own complaint.
        const QString reason = file.error() != QFileDevice::NoError ? file.errorString() : failure;
        // The reason is read before this call, because cancelling records an error of its own.
        file.cancelWriting();
        return reason.isEmpty() ? file.errorString() : reason;
    }
    if (!file.commit())
        return file.errorString();
    return QString();
}
