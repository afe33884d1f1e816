#pragma once

class Taa;

// What a screen reader finds on the results page. The week's label, the hint and the four
// arrow buttons are the page's own; the six texts form a list of their own, each item named
// by its caption and its text ("Gesundheit: …"), so a reader says a text's place in the
// week ("2 of 6") as it does an answer's. The captions and pictures above the texts are not
// in the tree: each text's name says its caption.
//
// A review of the screen reads the page by lines of its own, and three texts stand side by
// side: read by their true places, a line would run three texts together. Each text's
// lines are therefore placed, for the review, within a band of its own in the height of
// its row, one band under the other in the order the texts are written: the review reads
// a caption, its text line by line, then the next caption.
void ExposeResultsPage(Taa &aa);
