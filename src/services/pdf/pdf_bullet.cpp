/*
 * Lays the text out as a paragraph in a narrowed width, then wraps the paint functions of its
 * slices to shift them right. The first slice also draws the dot, and a collapsible slice adds the
 * space below.
 */
#include "services/pdf/pdf_bullet.h"

#include "services/pdf/pdf_canvas.h"
#include "services/pdf/pdf_paragraph.h"

#include <algorithm>

static constexpr double dotLeft = 14.17;
static constexpr double dotSize = 5.67;
static constexpr double dotTop = 4.25;
static constexpr double textGap = 5.67;
static constexpr double spaceAfter = 5.67;

PdfBullet::PdfBullet(QString text, PdfTextStyle style)
    : _text(std::move(text))
    , _style(style)
{
}

QList<PdfSlice> PdfBullet::layout(const PdfFontMetrics& metrics, double width) const
{
    // 14.17 + 5.67 + 5.67 = 25.51 points, taken off the width here and added to the left edge when
    // painting.
    constexpr double textLeft = dotLeft + dotSize + textGap;
    QList<PdfSlice> slices = PdfParagraph(_text, _style).layout(metrics, std::max(width - textLeft, 0.0));
    for (PdfSlice& slice : slices) {
        slice.paint = [paint = slice.paint](PdfCanvas& canvas, double left, double top) {
            if (paint)
                paint(canvas, left + textLeft, top);
        };
    }
    // This wraps the function set by the loop, so it is not null, and it gets the unshifted left
    // because the inner function adds textLeft itself.
    slices.first().paint = [paint = slices.first().paint](PdfCanvas& canvas, double left, double top) {
        canvas.fillCircle(QPointF(left + dotLeft + dotSize / 2, top + dotTop + dotSize / 2), dotSize / 2,
                          0xFF000000);
        paint(canvas, left, top);
    };
    PdfSlice after;
    after.height = spaceAfter;
    // Lets pagination drop the space at a page break.
    after.collapsible = true;
    slices.append(after);
    return slices;
}

PdfElementPtr pdfBullet(const QString& text)
{
    return std::make_shared<PdfBullet>(text);
}
