#pragma once

#include "share/horoscope.h"

#include "share/save_file.h"

#include <QPageLayout>
#include <QString>

class QIODevice;
class QPagedPaintDevice;

// The horoscope on paper: one page per week with the program's name, the week, the six
// category pictures with their captions and the texts, under a short header naming the
// chosen answers. Text is drawn as text, so it stays selectable and searchable.

// Paints every week onto the device's pages (a PDF writer or a printer); false when
// painting on the device could not start.
bool PaintHoroscope(QPagedPaintDevice &device, const Horoscope &horoscope);

// How the PDF's pages are set up: A4 with 15 mm margins at 300 dpi, unless a print
// dialog printing into a file chose otherwise.
struct PdfSetUp
{
    QPageLayout Layout{QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                       QPageLayout::Millimeter};
    int Resolution = 300;
};

// The PDF of the horoscope, written completely or not at all.
SaveResult WriteHoroscopePdf(const QString &path, const Horoscope &horoscope, const PdfSetUp &setUp = PdfSetUp());
// The same PDF into `file`; false when it could not be made.
bool WriteHoroscopePdf(QIODevice &file, const Horoscope &horoscope, const PdfSetUp &setUp = PdfSetUp());

// The same pages as an HTML document for a browser to print: one page per week with its
// heading, the chosen answers, and the six pictures with their captions and texts.
QString HoroscopePrintHtml(const Horoscope &horoscope);

// What the user is told when the PDF could not be made, with no fault of the disk.
inline constexpr char PdfWriterFailureGerman[] = "Das PDF konnte nicht erzeugt werden.";
inline constexpr char PdfWriterFailureEnglish[] = "the PDF could not be made";
