#pragma once

#include "content/content_tables.h"

class Taa;

// Page construction in two steps, so that the window can go on screen before the slow
// part (fonts, text measuring, most controls) and still show its first frame complete.

// The first step, which measures no text: the window's height, the page colours and the
// common page rectangle, the arrow pictures, and every page but the title page hidden.
void LayOutPages(Taa &aa);

// The checks of the tables that can end the program, without building anything: throws
// the BrokenContent that BuildPages would throw.
void ValidateContent(const ContentTables &tables);

// The second step, after LayOutPages: the window's font, the tab strip, the welcome text,
// the questionnaire, the console rows and the six result cells; loads the pools and sets
// the identity text order. Runs once, before the window's first frame. Throws
// BrokenContent for a bad planet entry or pools of unequal counts.
void BuildPages(Taa &aa, const ContentTables &tables);
