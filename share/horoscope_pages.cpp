/*
 * Puts a horoscope on paper in two ways: painted through a QPainter onto the pages of a PDF writer
 * or printer, or as an HTML document for a browser. Painting fits the fixed page units to the
 * device once, then draws week after week as a header and a grid of pictures with text boxes. A
 * PDF sets up its writer and then takes the same road. The HTML has its own layout in CSS and
 * shares the picture names, the week heading and the category order.
 */
#include "share/horoscope_pages.h"

#include "platform/program_fonts.h"
#include "assets/program_pictures.h"
#include "share/horoscope_text.h"
#include "share/save_file.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>

#include <array>

namespace {

// The page is laid out in units of 1/72 inch on an A4 sheet less its margins; the
// painter scales them to the device, so PDF and printer share one layout.
constexpr qreal PageWidth = 515;
constexpr qreal PageHeight = 770;
constexpr qreal CellWidth = 250; // the pictures' own width on the results page
constexpr qreal PictureHeight = 70;
// The text box stands right below its picture, so a category takes 70 + 140 = 210 units. Three
// rows and two gaps end at 84 + 3 * 210 + 2 * 12 = 738; changed sizes must keep that sum within
// PageHeight.
constexpr qreal TextBoxHeight = 140;
constexpr qreal ColumnGap = PageWidth - 2 * CellWidth;
constexpr qreal RowGap = 12;
constexpr qreal GridTop = 84;
constexpr qreal TextInset = 6;
constexpr qreal LineSpacing = 1.2;

// Ligatures would reach a reader who copies or searches the text as "ﬁ" instead of "fi";
// Qt shapes without them once any letter spacing is set.
QFont PaperFont(int pixelSize, bool bold = false)
{
    QFont font = ProgramFont(pixelSize, bold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.02);
    return font;
}

// Indexed like HoroscopeWeek::Entries, so the order here decides which category gets which
// picture. The names also become class names and unquoted object keys in the HTML's script, so
// each must be a plain identifier.
const std::array<const char *, CategoryCount> &PictureNames()
{
    static const std::array<const char *, CategoryCount> names = {"ImGesundheit", "ImGeld", "ImBeruf",
                                                                  "ImLiebe",      "ImFick", "ImMinuten"};
    return names;
}

void DrawHeader(QPainter &painter, const Horoscope &horoscope, const HoroscopeWeek &week)
{
    painter.save();
    painter.setPen(Qt::black);
    painter.setFont(PaperFont(22, true));
    const QRectF titleRow(0, 0, PageWidth, 28);
    painter.drawText(titleRow, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Gruselomat"));
    painter.drawText(titleRow, Qt::AlignRight | Qt::AlignVCenter, WeekHeading(week.Number));
    // Without answers only this line is left out; the rule stays at 72 and the grid starts at the
    // same height either way.
    if (!horoscope.Answers.isEmpty()) {
        painter.setFont(PaperFont(9));
        painter.drawText(QRectF(0, 34, PageWidth, 36), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                         QStringLiteral("Deine Antworten: ") + horoscope.Answers.join(QStringLiteral(" · ")));
    }
    painter.fillRect(QRectF(0, 72, PageWidth, 1), Qt::black);
    painter.restore();
}

// The category picture with its caption on a black box at the left end, as on the page.
void DrawPicture(QPainter &painter, const QRectF &bounds, const HoroscopeEntry &entry, const char *pictureName)
{
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(bounds, ProgramPicture(QLatin1String(pictureName), 2));
    const QFont font = PaperFont(21);
    const QFontMetricsF metrics(font);
    // A caption may hold line breaks, so its widest line sets the width of the box, with a space's
    // width added on either side.
    qreal widest = 0;
    for (const QString &line : entry.Caption.split(QLatin1Char('\n')))
        widest = qMax(widest, metrics.horizontalAdvance(line));
    const qreal padding = metrics.horizontalAdvance(QLatin1Char(' '));
    const QRectF box(bounds.left(), bounds.top(), widest + 2 * padding, bounds.height());
    painter.fillRect(box, Qt::black);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(box.adjusted(padding, 0, -padding, 0), Qt::AlignLeft | Qt::AlignVCenter, entry.Caption);
    painter.restore();
}

// Word-wrapped like the page's labels, with some air between the lines for paper.
void DrawParagraphs(QPainter &painter, const QRectF &bounds, const QString &text, const QFont &font)
{
    qreal y = bounds.top();
    // QTextLayout does not break at a newline by itself, so each paragraph gets its own layout,
    // and y carries the height used so far on to the next.
    for (const QString &paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font, painter.device());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        qreal lineTop = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The width decides where this line ends and the next createLine begins, and the
            // height is known only once it is set. The position counts from the layout's top, not
            // the page's.
            line.setLineWidth(bounds.width());
            line.setPosition(QPointF(0, lineTop));
            lineTop += line.height() * LineSpacing;
        }
        layout.endLayout();
        layout.draw(&painter, QPointF(bounds.left(), y));
        y += lineTop;
    }
}

void DrawText(QPainter &painter, const QRectF &bounds, const HoroscopeEntry &entry)
{
    painter.save();
    painter.setPen(QPen(Qt::black, 0.75));
    painter.drawRect(bounds);
    DrawParagraphs(painter, bounds.adjusted(TextInset, TextInset, -TextInset, -TextInset), entry.Text,
                   PaperFont(12, true));
    painter.restore();
}

void DrawWeek(QPainter &painter, const Horoscope &horoscope, const HoroscopeWeek &week)
{
    DrawHeader(painter, horoscope, week);
    // Two columns keep the page's reading order: categories 1 and 2, then 3 and 4, 5 and 6.
    for (std::size_t k = 0; k < week.Entries.size(); ++k) {
        const std::size_t row = k / 2;
        const qreal left = qreal(k % 2) * (CellWidth + ColumnGap);
        // For the fourth category k is 3, giving row 1 and the right column: left is 250 + 15 =
        // 265, top is 84 + 222 = 306, and the text box begins at 376.
        const qreal top = GridTop + qreal(row) * (PictureHeight + TextBoxHeight + RowGap);
        DrawPicture(painter, QRectF(left, top, CellWidth, PictureHeight), week.Entries[k], PictureNames()[k]);
        DrawText(painter, QRectF(left, top + PictureHeight, CellWidth, TextBoxHeight), week.Entries[k]);
    }
}

} // namespace

bool PaintHoroscope(QPagedPaintDevice &device, const Horoscope &horoscope)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // The smaller ratio keeps the whole page on the device. A4 with 15 mm margins at 300 dpi is
    // about 2126 by 3154 pixels, so the height decides with about 4.1, and some 8 pixels stay free
    // at each side. The shift comes before the scaling because it counts in device pixels.
    const qreal scale = qMin(device.width() / PageWidth, device.height() / PageHeight);
    painter.translate((device.width() - PageWidth * scale) / 2, 0);
    painter.scale(scale, scale);
    bool first = true;
    for (const HoroscopeWeek &week : horoscope.Weeks) {
        // The painter's begin has already opened the first page, so only later weeks ask for one;
        // otherwise the document would start with a blank sheet.
        if (!first && !device.newPage())
            return false;
        first = false;
        DrawWeek(painter, horoscope, week);
    }
    return painter.end();
}

// The result tells whether the painting worked, not whether the bytes reached the disk:
// SaveFileCompletely asks the file for a write failure first and takes false as WriterGaveUp only
// when there was none.
bool WriteHoroscopePdf(QIODevice &file, const Horoscope &horoscope, const PdfSetUp &setUp)
{
    QPdfWriter writer(&file);
    // Layout and resolution must be set before the painting, because PaintHoroscope works out its
    // scale from them once.
    writer.setPageLayout(setUp.Layout);
    writer.setResolution(setUp.Resolution);
    writer.setTitle(QStringLiteral("Gruselomat – Horoskop"));
    writer.setCreator(QStringLiteral("Gruselomat"));
    return PaintHoroscope(writer, horoscope);
}

SaveResult WriteHoroscopePdf(const QString &path, const Horoscope &horoscope, const PdfSetUp &setUp)
{
    return SaveFileCompletely(
        path, [&horoscope, &setUp](QIODevice &file) { return WriteHoroscopePdf(file, horoscope, setUp); });
}

// Builds the document front to back in one string. The horoscope's own words pass through
// toHtmlEscaped, so a < or & in them shows as a character instead of becoming markup.
QString HoroscopePrintHtml(const Horoscope &horoscope)
{
    QString html = QStringLiteral(
        "<!DOCTYPE html>\n<html lang=\"de\"><head><meta charset=\"utf-8\"><title>Gruselomat – Horoskop</title>\n"
        "<style>@page{size:A4;margin:15mm}body{font-family:sans-serif;margin:0}"
        "section{break-after:page}section:last-child{break-after:auto}"
        "header{display:flex;justify-content:space-between;align-items:baseline;border-bottom:1px solid #000}"
        "header h1,header h2{font-size:16pt;margin:0}p.answers{font-size:8pt;margin:2mm 0 4mm}"
        "div.grid{display:grid;grid-template-columns:1fr 1fr;gap:3mm 4mm}"
        "figure{margin:0;break-inside:avoid}figure img{width:100%;display:block}"
        "figcaption{font-weight:bold;margin:1mm 0}figure p{font-size:10pt;margin:0;white-space:pre-line}"
        "</style></head><body>\n");
    const QString answers = horoscope.Answers.join(QStringLiteral(" · ")).toHtmlEscaped();
    for (const HoroscopeWeek &week : horoscope.Weeks) {
        html += QStringLiteral("<section><header><h1>Gruselomat</h1><h2>") + WeekHeading(week.Number).toHtmlEscaped()
            + QStringLiteral("</h2></header>\n");
        if (!answers.isEmpty())
            html += QStringLiteral("<p class=\"answers\">Deine Antworten: ") + answers + QStringLiteral("</p>\n");
        html += QStringLiteral("<div class=\"grid\">\n");
        for (std::size_t k = 0; k < week.Entries.size(); ++k) {
            const HoroscopeEntry &entry = week.Entries[k];
            // One arg call fills all three places in a single pass; chained calls would take a %2
            // or %3 inside words already inserted for a place of their own. The img has no source
            // until the script finds it by its class.
            html += QStringLiteral("<figure><img class=\"%1\" alt=\"\"><figcaption>%2</figcaption><p>%3</p></figure>\n")
                        .arg(QLatin1String(PictureNames()[k]), CaptionOneLine(entry).toHtmlEscaped(),
                             entry.Text.toHtmlEscaped());
        }
        html += QStringLiteral("</div></section>\n");
    }
    // Each picture is in the document once; a line of script lends it to every week.
    html += QStringLiteral("<script>const pictures={");
    for (const char *name : PictureNames()) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        ProgramPicture(QLatin1String(name), 2).save(&buffer, "PNG");
        html += QStringLiteral("%1:'data:image/png;base64,%2',")
                    .arg(QLatin1String(name), QString::fromLatin1(png.toBase64()));
    }
    // The script stands after the sections because it looks up the images as soon as it runs, and
    // they must exist by then.
    html += QStringLiteral("};for(const[n,src]of Object.entries(pictures))"
                           "for(const img of document.getElementsByClassName(n))img.src=src;</script>\n"
                           "</body></html>\n");
    return html;
}
