#pragma once

class Taa;

// What a screen reader finds on the results page. The week's label, the hint, the four
// arrow buttons and the six pictures are the page's own; the six texts form a list of their
// own, each item named by its caption and its text ("Gesundheit: …"), so a reader says a
// text's place in the week ("2 of 6") as it does an answer's. The caption labels drawn on
// the pictures are not in the tree: each picture is named by its caption.
//
// A review of the screen reads the page by lines of its own, and three texts stand side by
// side: read by their true places, a line would run three texts together. Each cell's
// lines (the caption, which is its picture's text, then the text's lines) are therefore
// placed, for the review, within a band of its own in the height of its row, one band under
// the other in the order the texts are written: the review reads a caption, its text line
// by line, then the next caption.
void ExposeResultsPage(Taa &aa);
