#pragma once

// What the file tests make that not every system has: named pipes, device nodes and
// writes that fail as on a full disk. Each returns false where the system can't.

#include <QString>

// True when the test runs as root (and may make device nodes and mount file systems).
bool RunningAsRoot();
// A named pipe at `path`.
bool MakeNamedPipe(const QString &path);
// A character device node at `path`, the same device as /dev/null.
bool MakeNullDevice(const QString &path);
// From now on every write to the open file of the system's `handle` fails with the
// system's ENOSPC, as on a full disk, whether its writer looks or not.
bool FailFurtherWrites(qintptr handle);
