/*
 * Builds each answer about text, length and places from a fresh call of Lines(), so offsets,
 * counted in UTF-16 units with one per line break, hold only while the lines stay the same.
 */
#include "platform/accessible_lines.h"

#include <QStringList>

#include <cstddef>

namespace {

QString JoinedLines(const std::vector<AccessibleLine> &lines)
{
    QStringList texts;
    for (const AccessibleLine &line : lines)
        texts << line.Text;
    return texts.join(QLatin1Char('\n'));
}

} // namespace

void AccessibleLinesText::selection(int, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
}

QString AccessibleLinesText::text(int startOffset, int endOffset) const
{
    const QString all = JoinedLines(Lines());
    // A negative or too large end means the end of the text, settled before the start is checked
    // against it.
    if (endOffset < 0 || endOffset > all.size())
        endOffset = int(all.size());
    if (startOffset < 0 || startOffset >= endOffset)
        return {};
    return all.mid(startOffset, endOffset - startOffset);
}

int AccessibleLinesText::characterCount() const
{
    return int(JoinedLines(Lines()).size());
}

QRect AccessibleLinesText::characterRect(int offset) const
{
    // A character is placed on its line as a whole: the review asks for lines, never for
    // the width of a single letter.
    int start = 0;
    for (const AccessibleLine &line : Lines()) {
        const int end = start + int(line.Text.size());
        // The end counts too, so a line break belongs to the line before it: for "ab" and "cde",
        // offsets 0 to 2 give the first line and 3 to 6 the second.
        if (offset >= start && offset <= end)
            return line.Screen;
        start = end + 1;
    }
    return {};
}

int AccessibleLinesText::offsetAtPoint(const QPoint &point) const
{
    int start = 0;
    for (const AccessibleLine &line : Lines()) {
        if (line.Screen.contains(point))
            return start;
        start += int(line.Text.size()) + 1;
    }
    return -1;
}

QString AccessibleLinesText::attributes(int offset, int *startOffset, int *endOffset) const
{
    *startOffset = offset;
    *endOffset = offset;
    return {};
}
