/*
 * Composes a heading from a paragraph, a rule and spacing slices, and chains them so that they
 * stay together. The outline entry is added at paint time, through the canvas the first text line
 * is drawn on.
 */
#include "services/pdf/pdf_heading.h"

#include "services/pdf/pdf_canvas.h"
#include "services/pdf/pdf_paragraph.h"
#include "services/pdf/pdf_rule.h"

// Any level but 0 is treated as 1, in both looks and outline nesting.
PdfHeading::PdfHeading(QString text, int level)
    : _text(std::move(text))
    , _level(level == 0 ? 0 : 1)
{
}

QList<PdfSlice> PdfHeading::layout(const PdfFontMetrics& metrics, double width) const
{
    const bool top = _level == 0;
    QList<PdfSlice> slices;
    if (!top) {
        PdfSlice before;
        before.height = 8.5;
        before.collapsible = true;
        slices.append(before);
    }

    QList<PdfSlice> text = PdfParagraph(_text, PdfTextStyle{top ? 24.0 : 18.0}).layout(metrics, width);
    const QString title = QString(_text).replace(u'\n', u' ');
    // Wraps the first line's own paint, so a title wrapped over several lines enters the outline
    // once. That paint is empty for a blank line, hence the test. Needs at least one slice from
    // the paragraph.
    text.first().paint = [paint = text.first().paint, title,
                          level = _level](PdfCanvas& canvas, double left, double y) {
        canvas.addOutlineEntry(title, level);
        if (paint)
            paint(canvas, left, y);
    };
    slices.append(text);

    if (top) {
        PdfSlice gap;
        gap.height = 2.83;
        slices.append(gap);
        slices.append(PdfRule(1, 0xFF000000, 1).layout(metrics, width));
    } else {
        slices.append(PdfRule(0.2, 0xFF000000, 0.2).layout(metrics, width));
    }
    PdfSlice after;
    after.height = 14.17;
    after.collapsible = true;
    slices.append(after);

    // Includes the last slice, which ties the heading to whatever follows it.
    for (PdfSlice& slice : slices)
        slice.keepWithNext = true;
    return slices;
}

PdfElementPtr pdfHeading(const QString& text, int level)
{
    return std::make_shared<PdfHeading>(text, level);
}
