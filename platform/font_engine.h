#pragma once

// Picks the platform's font engine before the application object exists, so that a line of
// text has the same width and look on every system: on Windows the FreeType engine, which
// sees the compiled-in faces and renders them as on Linux. A platform the user named
// (QT_QPA_PLATFORM) is left as it is.
void ChooseFontEngine();
