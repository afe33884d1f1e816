#pragma once

// Reading a PDF back as a reader would: poppler's command-line tools.
//
// They are Linux programs, which a Windows program under Wine can't start. The Windows build
// of a test writes its PDF all the same and skips only the reading; the Windows suite reads
// the Windows program's PDFs from the host instead (tests/windows/compare-with-linux).

#include <QList>
#include <QProcess>
#include <QRectF>
#include <QTest>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

inline constexpr bool PdfToolsRun = GM_PDF_TOOLS_RUN;
#define GM_SKIP_UNLESS_PDF_TOOLS_RUN()                                                                                 \
    do {                                                                                                               \
        if (!PdfToolsRun)                                                                                              \
            QSKIP("poppler's tools can't run from a Windows program; compare-with-linux reads the program's PDFs");    \
    } while (false)

// Standard output of a tool; empty when it could not run or failed.
inline QString ToolOutput(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline int PdfPageCount(const QString &path)
{
    for (const QString &line : ToolOutput(QStringLiteral("pdfinfo"), {path}).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("Pages:")))
            return line.mid(6).trimmed().toInt();
    }
    return -1;
}

// The text of one page in drawing order, white space collapsed to single blanks.
inline QString PdfPageText(const QString &path, int page)
{
    const QString p = QString::number(page);
    return ToolOutput(QStringLiteral("pdftotext"), {"-raw", "-f", p, "-l", p, path, "-"}).simplified();
}

// The "emb" column of pdffonts, one entry per font.
inline QStringList PdfFontsEmbedded(const QString &path)
{
    QStringList embedded;
    const QStringList lines = ToolOutput(QStringLiteral("pdffonts"), {path}).split(QLatin1Char('\n'));
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QStringList fields = lines[i].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // name, type words, encoding, emb, sub, uni, object, generation: emb is 5th from the end
        if (fields.size() >= 7)
            embedded << fields[fields.size() - 5];
    }
    return embedded;
}

// A word as a reader's text selection finds it, with its box in points from the page's
// top-left corner.
struct PdfWord
{
    int Page = 0; // from 1
    QString Text;
    QRectF Box;
};

// Every word of every page, from pdftotext's boxes.
inline QList<PdfWord> PdfWords(const QString &path)
{
    QList<PdfWord> words;
    QXmlStreamReader xml(ToolOutput(QStringLiteral("pdftotext"), {"-bbox", path, "-"}));
    int page = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("page")) {
            ++page;
        } else if (xml.name() == QLatin1String("word")) {
            const QXmlStreamAttributes a = xml.attributes();
            const QPointF topLeft(a.value(QLatin1String("xMin")).toDouble(), a.value(QLatin1String("yMin")).toDouble());
            const QPointF bottomRight(a.value(QLatin1String("xMax")).toDouble(),
                                      a.value(QLatin1String("yMax")).toDouble());
            words.append({page, xml.readElementText(), QRectF(topLeft, bottomRight)});
        }
    }
    return words;
}
