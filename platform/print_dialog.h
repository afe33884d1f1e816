#pragma once

// Whether the system's print dialog can open at all. Windows' own dialog refuses to open
// while no printer is set up, and says nothing; Qt's dialog elsewhere offers printing to a
// file even then.
bool PrintDialogCanOpen();
