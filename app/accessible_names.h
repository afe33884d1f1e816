#pragma once

class Taa;

// Names and descriptions a screen reader needs where a control shows no text of its own:
// the tab strip and its marks and the title page, which the start shows, ...
void NameTitlePageForScreenReaders(Taa &aa);
// ... and the four week buttons and the two arrows, with the pages that hold them. The
// category pictures and the question groups are named where they are built.
void NameControlsForScreenReaders(Taa &aa);
