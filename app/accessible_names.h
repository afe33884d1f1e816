#pragma once

class Taa;

// Names and descriptions a screen reader needs where a control shows no text of its own:
// the tab strip and its marks, the four week buttons, the two arrows and the title page. The
// category pictures and the question groups are named where they are built.
void NameControlsForScreenReaders(Taa &aa);
