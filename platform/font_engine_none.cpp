#include "platform/font_engine.h"

// FreeType already draws the text here.
void ChooseFontEngine() {}
