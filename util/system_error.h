#pragma once

// The operating system's reason for the call that just failed, as an errno value
// (ENOSPC, EACCES, ...). Read it right after the failing call, before anything else
// can overwrite it. Zero when the system gave no reason.
int LastSystemErrorNumber();

// Asks the system to put an open file's data on the disk, so that a full or failing disk
// shows now rather than after the file has replaced the old one. Returns 0, or the errno
// value of the failure.
int SyncFileToDisk(int handle);
