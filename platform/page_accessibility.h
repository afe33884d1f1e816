#pragma once

// A screen reader in a browser reads the page, not the canvas the program draws on. Where the
// program runs in a page, this mirrors every accessible object of the application into the
// page, as elements with their roles, names and states, over the canvas where the objects are;
// the program's notifications go to a live region, the page's focus follows the program's, and
// a reader's activation of an element acts on its object. Elsewhere the platform's own bridge
// serves the screen reader, and this does nothing. Call it once, after the application object.
void MirrorAccessibilityIntoPage();
