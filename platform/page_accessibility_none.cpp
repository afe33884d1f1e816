/*
 * Satisfies the call with an empty body, so callers need no platform check.
 */
#include "platform/page_accessibility.h"

void MirrorAccessibilityIntoPage() {}
