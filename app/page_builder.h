#pragma once

#include "content/content_tables.h"
#include "engine/category_count.h"

#include <array>

class ImageView;
class Taa;

// Page construction in three steps, so that the window can go on screen before the slow
// parts (fonts, text measuring, most controls), show its first frame, and build what that
// frame does not show when it is first reached.

// The first step, which measures no text: the window's height, the page colours and the
// common page rectangle, the arrow pictures, and every page but the title page hidden.
void LayOutPages(Taa &aa);

// The checks of the tables that can end the program, without building anything: throws
// the BrokenContent that BuildPages would throw.
void ValidateContent(const ContentTables &tables);

// The second step: the window's font and the tab strip with its four tabs.
void BuildTabStrip(Taa &aa);

// The third step: the welcome text, the questionnaire, the console rows and the six result
// cells on the hidden pages; loads the pools and sets the identity text order. Runs once.
// Throws BrokenContent for a bad planet entry or pools of unequal counts.
void BuildPages(Taa &aa, const ContentTables &tables);

// The pictures of the six result cells, in the order of the captions.
std::array<ImageView *, CategoryCount> CategoryPictures(const Taa &aa);
