#include "platform/program_fonts.h"

#include <QTemporaryDir>

// Linked into a second copy of the font, page and tab strip tests: they then run as on a
// system without an installed copy of the Tahoma-metric fonts, whose folder is empty from
// before the first font is loaded.
namespace {
const struct EmptySystemFontFolder
{
    QTemporaryDir folder;
    EmptySystemFontFolder() { SetSystemFontFolder(folder.path()); }
} emptySystemFontFolder;
}
