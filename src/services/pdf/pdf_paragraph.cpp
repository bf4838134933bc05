/*
 * Makes one slice per printed line: the text is split at its own line breaks, each piece is
 * encoded and wrapped to the width, and each resulting line is placed by the alignment.
 */
#include "services/pdf/pdf_paragraph.h"

#include "services/pdf/pdf_canvas.h"
#include "services/pdf/pdf_font_metrics.h"
#include "services/pdf/pdf_encoded_text.h"
#include "services/pdf/wrap_text.h"

PdfParagraph::PdfParagraph(QString text, PdfTextStyle style, PdfAlign align)
    : _text(std::move(text))
    , _style(style)
    , _align(align)
{
}

QList<PdfSlice> PdfParagraph::layout(const PdfFontMetrics& metrics, double width) const
{
    QString text = _text;
    // Pairs go first; replacing "\r" alone first would turn each "\r\n" into two breaks and add a
    // blank line.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar(u'\r'), QChar(u'\n'));

    QList<PdfEncodedText> lines;
    for (const QString& hardLine : text.split(QChar(u'\n')))
        lines.append(wrapText(metrics, _style.font, _style.size, encodePdfText(hardLine), width));

    const double lineHeight = metrics.lineHeight(_style.size);
    const double baseline = metrics.baseline(_style.size);
    QList<PdfSlice> slices;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const PdfEncodedText line = lines[i];
        double offset = 0;
        if (_align != PdfAlign::left) {
            // With a width of 200 and a line of 120, 80 is free: centred text starts at 40,
            // right-aligned text at 80.
            const double free = width - metrics.textWidth(_style.font, line, _style.size);
            offset = _align == PdfAlign::center ? free / 2 : free;
        }
        PdfSlice slice;
        // Spacing goes between lines only, so three lines get it twice and nothing trails the
        // last.
        slice.height = lineHeight + (i + 1 < lines.size() ? _style.lineSpacing : 0);
        // A blank line keeps its height but paints nothing.
        if (!line.isEmpty()) {
            slice.paint = [line, offset, baseline, style = _style](PdfCanvas& canvas, double left, double top) {
                canvas.drawText(left + offset, top + baseline, line, style);
            };
        }
        slices.append(std::move(slice));
    }
    return slices;
}

PdfElementPtr pdfText(const QString& text, const PdfTextStyle& style, PdfAlign align)
{
    return std::make_shared<PdfParagraph>(text, style, align);
}
