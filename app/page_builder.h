#pragma once

#include "content/content_tables.h"

class Taa;

// Builds everything the main window shows beyond its form: the tab strip, the common page
// rectangle, the welcome text, the questionnaire, the console rows and the six result
// cells; loads the pools and sets the identity text order. Runs once, before the window
// is shown. Throws BrokenContent for a bad planet entry or pools of unequal counts.
void BuildPages(Taa &aa, const ContentTables &tables);
