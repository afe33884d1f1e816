#pragma once

// Marks the program as running for as long as the process lives, where the system's
// installers look for that: an installer then refuses to replace files a running copy holds.
// Called once, first thing in main.
void MarkProgramRunning();
