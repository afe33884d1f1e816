#pragma once

// A real full (or read-only) disk for a test: a tmpfs mounted over a folder in a private
// mount namespace, so it is gone with the command that ran on it and nothing else sees it.
// It needs root and unshare; without them the test is skipped with the reason.

#include "tests/nonregular_files.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

struct FullDiskRun
{
    QString SkipReason; // set when no full disk could be made here
    int Status = -1;
    QByteArray Out;
    QByteArray Err;
    QStringList Left; // what the command left on the small disk
};

// The mount options of a full disk: 32 KiB, far less than a horoscope's PDF.
inline const QString FullDisk = QStringLiteral("size=32k");
inline const QString ReadOnlyDisk = QStringLiteral("ro");

inline FullDiskRun RunOnSmallDisk(const QString &folder, const QString &mountOptions, const QStringList &command,
                                  const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    FullDiskRun run;
    if (!RunningAsRoot()) {
        run.SkipReason = QStringLiteral("mounting a small file system in a private mount namespace needs root");
        return run;
    }
    const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
    if (unshare.isEmpty()) {
        run.SkipReason = QStringLiteral("unshare (util-linux) is not installed");
        return run;
    }
    static const QByteArray marker = "\n--- left on the small disk ---\n";
    const QString script =
        QStringLiteral(
            "dir=$1; options=$2; shift 2; mount -t tmpfs -o \"$options\" gruselomat-test \"$dir\" || exit 77; "
            "\"$@\"; status=$?; printf '%1'; ls -A \"$dir\"; exit $status")
            .arg(QString::fromLatin1(marker).replace(QLatin1String("\n"), QLatin1String("\\n")));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(unshare,
                  QStringList{"-m", "--propagation", "private", "sh", "-c", script, "sh", folder, mountOptions}
                      + command);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) {
        run.Err = "the command on the small disk did not end by itself";
        return run;
    }
    const QByteArray out = process.readAllStandardOutput();
    run.Err = process.readAllStandardError();
    const qsizetype at = out.lastIndexOf(marker);
    if (at < 0) {
        run.SkipReason =
            QStringLiteral("no small file system could be mounted here: ") + QString::fromLocal8Bit(run.Err);
        return run;
    }
    run.Status = process.exitCode();
    run.Out = out.left(at);
    run.Left = QString::fromLocal8Bit(out.mid(at + marker.size())).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return run;
}
