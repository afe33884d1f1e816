#pragma once

// A real full disk for a test: a 32 KiB tmpfs mounted over a folder in a private mount
// namespace, so it is gone with the command that ran on it and nothing else sees it. It
// needs root and unshare; without them the test is skipped with the reason.

#include "tests/special_files.h"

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
    QStringList Left; // what the command left on the full disk
};

inline FullDiskRun RunOnFullDisk(const QString &folder, const QStringList &command,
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
    static const QByteArray marker = "\n--- left on the full disk ---\n";
    const QString script =
        QStringLiteral("dir=$1; shift; mount -t tmpfs -o size=32k gruselomat-full \"$dir\" || exit 77; "
                       "\"$@\"; status=$?; printf '%1'; ls -A \"$dir\"; exit $status")
            .arg(QString::fromLatin1(marker).replace(QLatin1String("\n"), QLatin1String("\\n")));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(unshare, QStringList{"-m", "--propagation", "private", "sh", "-c", script, "sh", folder} + command);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) {
        run.Err = "the command on the full disk did not end by itself";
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
