#include "platform/running_marker.h"

// Packages here replace files under a running program without harm: nothing to mark.
void MarkProgramRunning() {}
