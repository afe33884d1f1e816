/*
 * Paints the whole tab strip into a picture from finished layout values. PaintTabStrip builds a
 * short-lived TabPainter, which fills the background and then draws the tabs from left to right.
 * For each tab, PaintTab lays the body down first, puts the edge lines over it, and adds the
 * picture or mark and the caption last. The steps share the canvas's pen and brush, so their order
 * matters: the brush set for the body is still needed when the caption is drawn.
 */
#include "tabstrip/tab_painter.h"

#include "tabstrip/tab_canvas.h"
#include "tabstrip/tab_colour_rules.h"
#include "util/checked.h"

namespace {
// Corners of one tab: first and last column, last row, and the top row m.
struct TabBox
{
    int32_t L;
    int32_t R;
    int32_t B;
    int32_t m;
};

class TabPainter
{
public:
    // Look, tabs and text widths are kept as references and must outlive the painter. Width and
    // height are taken in logical pixels, the unit of the tab records and the canvas.
    TabPainter(QImage &picture, const TabStripLook &look, const TabList &tabs, int32_t tabCount, int32_t selected,
               const std::vector<int32_t> &textWidths, int32_t textHeight)
        : m_canvas(picture)
        , m_look(look)
        , m_tabs(tabs)
        , m_tabCount(tabCount)
        , m_selected(selected)
        , m_textWidths(textWidths)
        , m_W(qRound(picture.deviceIndependentSize().width()))
        , m_H(qRound(picture.deviceIndependentSize().height()))
        , m_TH(textHeight)
    {
    }

    void Paint()
    {
        m_canvas.SetBrush(m_look.Colour);
        m_canvas.FillRect(QRect(0, 0, m_W, m_H));
        for (int32_t i = 1; i <= m_tabCount; ++i)
            PaintTab(i);
    }

private:
    void PaintTab(int32_t i)
    {
        const TQVTab &tab = At(m_tabs, i);
        const bool selected = i == m_selected;
        // R is the last column that belongs to the tab: Left 0 and Width 100 give R = 99.
        const TabBox b{tab.Left, tab.Left + tab.Width - 1, m_H - 1, TabTop(selected)};

        const TColor base = m_look.UseTabColours ? tab.Colour : m_look.Colour;
        const TColor fill = selected ? ResolveColour(base) : Lighten(base);
        m_canvas.SetBrush(fill);
        // With the pen in the fill colour too, the polygon's outline becomes part of the body.
        m_canvas.SetPen(fill);
        DrawBody(b);
        DrawHighlight(b, selected);
        DrawRightEdge(b);
        // The selected tab gets no baseline, so its body runs open to the bottom edge. Only the
        // last tab can get the short form.
        if (!selected)
            DrawBaseline(b, i == m_tabCount && !m_look.BaselineToEnd);

        const TColor text = m_look.UseTabColours ? tab.FontColour : m_look.FontColour;
        const int32_t T = DrawDecoration(tab, b, text);
        // Greyed against the fill really used, so a disabled caption also follows the lightening
        // of unselected tabs.
        DrawCaption(tab, At(m_textWidths, i), T, tab.Enabled ? text : GreyOut(fill, text));
    }

    void DrawBody(const TabBox &b)
    {
        // Covers columns L + 1 to R - 2, leaving L to the highlight and R - 1 and R to the
        // right-edge lines.
        m_canvas.Polygon({{b.L + 1, b.B},
                          {b.L + 1, b.m + 4},
                          {b.L + 4, b.m + 1},
                          {b.R - 4, b.m + 1},
                          {b.R - 2, b.m + 3},
                          {b.R - 2, b.B}});
    }

    void DrawHighlight(const TabBox &b, bool selected)
    {
        m_canvas.SetPen(Colours::White);
        m_canvas.Polyline({{b.L, b.B}, {b.L, b.m + 3}, {b.L + 3, b.m}, {b.R - 3, b.m}});
        if (selected)
            m_canvas.Line({b.L + 2, b.m + 1}, {b.R - 2, b.m + 1});
        // A second diagonal just inside the first thickens the bevelled corner.
        m_canvas.Line({b.L + 1, b.m + 3}, {b.L + 4, b.m});
    }

    // Both lines end one row below the picture, so their last painted point is row B.
    void DrawRightEdge(const TabBox &b)
    {
        // Has to follow the highlight: the grey line starts at R - 4 and replaces the last white
        // point of the top row.
        m_canvas.SetPen(Colours::Black);
        m_canvas.Polyline({{b.R - 3, b.m}, {b.R, b.m + 3}, {b.R, b.B + 1}});
        m_canvas.SetPen(Colours::BtnShadow);
        m_canvas.Polyline({{b.R - 4, b.m}, {b.R - 1, b.m + 3}, {b.R - 1, b.B + 1}});
    }

    // The short form stops before the right-edge lines, so they stay visible to the bottom.
    void DrawBaseline(const TabBox &b, bool shortForm)
    {
        // Line leaves out its end, so the short form paints up to R - 2 and the long one up to R,
        // over the right-edge lines.
        const int32_t end = shortForm ? b.R - 1 : b.R + 1;
        m_canvas.SetPen(Colours::White);
        m_canvas.Line({b.L, b.B}, {end, b.B});
        m_canvas.Line({b.L, b.B - 1}, {end, b.B - 1});
    }

    // Draws the tab's picture or mark and returns the caption's top row.
    int32_t DrawDecoration(const TQVTab &tab, const TabBox &b, TColor markColour)
    {
        // A picture takes precedence over a mark; the mark is then not drawn even when marks are
        // shown.
        if (tab.Image) {
            const int32_t y = ImageRow(m_H, b.m, m_TH);
            // Centred by its logical width: a picture for a dense screen has more pixels.
            const int32_t imageWidth = qRound(tab.Image->deviceIndependentSize().width());
            m_canvas.DrawImage({b.L + (tab.Width - imageWidth) / 2, y}, *tab.Image);
            return CaptionTopBelowImage(y);
        }
        if (m_look.ShowMarks) {
            const int32_t y = MarkRow(b.m);
            m_canvas.SetPen(markColour);
            // Runs for a tab without tick or cross as well: nothing is painted, but its caption
            // lines up with those of marked tabs.
            DrawMark(tab.Mark, b.L + (tab.Width - 6) / 2, y);
            return CaptionTopBelowMark(y, m_H, b.m, m_TH);
        }
        return CaptionTopPlain(m_H, b.m, m_TH);
    }

    void DrawMark(TabMark mark, int32_t x, int32_t y)
    {
        if (mark == TabMark::Tick) {
            // Drawn twice, one row apart, for a stroke two pixels thick; the cross does the same
            // one column apart.
            m_canvas.Polyline({{x, y}, {x + 2, y + 2}, {x + 8, y - 4}});
            m_canvas.Polyline({{x, y + 1}, {x + 2, y + 3}, {x + 8, y - 3}});
        } else if (mark == TabMark::Cross) {
            m_canvas.Line({x, y - 2}, {x + 6, y + 4});
            m_canvas.Line({x + 1, y - 2}, {x + 7, y + 4});
            // Since end points stay unpainted, this stroke starts at y + 3 to cover the same rows,
            // y - 2 to y + 3, as the falling one.
            m_canvas.Line({x, y + 3}, {x + 6, y - 3});
            m_canvas.Line({x + 1, y + 3}, {x + 7, y - 3});
        }
    }

    void DrawCaption(const TQVTab &tab, int32_t textWidth, int32_t T, TColor colour)
    {
        QFont font = m_look.Font;
        font.setBold(tab.Bold);
        m_canvas.SetFont(font, colour);
        // A tab of 100 with a text of 60 gives 39 / 2 - 1 = 18. A text wider than its tab gives a
        // negative offset and is cut by the clip.
        const int32_t dx = CaptionOffset(tab.Width, textWidth);
        // Keeps two columns free on either side, so the background fill in ClippedText does not
        // touch the tab's edge lines.
        const QRect clip(tab.Left + 2, T, tab.Width - 4, m_TH);
        m_canvas.ClippedText(clip, {tab.Left + dx, T}, tab.Caption);
    }

    TabCanvas m_canvas;
    const TabStripLook &m_look;
    const TabList &m_tabs;
    const int32_t m_tabCount;
    const int32_t m_selected;
    const std::vector<int32_t> &m_textWidths;
    const int32_t m_W;
    const int32_t m_H;
    const int32_t m_TH;
};
}

void PaintTabStrip(QImage &picture, const TabStripLook &look, const TabList &tabs, int32_t tabCount, int32_t selected,
                   const std::vector<int32_t> &textWidths, int32_t textHeight)
{
    TabPainter(picture, look, tabs, tabCount, selected, textWidths, textHeight).Paint();
}
