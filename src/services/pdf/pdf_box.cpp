/*
 * Lays the child out inside the padding and packs the result into a single slice, which is why the
 * box cannot be split between pages. The slice's paint function draws the content first and the
 * border over it.
 */
#include "services/pdf/pdf_box.h"

#include "services/pdf/pdf_canvas.h"

#include <algorithm>

PdfBox::PdfBox(PdfElementPtr child, Style style)
    : _child(std::move(child))
    , _style(style)
{
}

QList<PdfSlice> PdfBox::layout(const PdfFontMetrics& metrics, double width) const
{
    // A fixed width is cut to the width on offset: 300 in a column of 200 gives 200, and with a
    // padding of 10 the child gets 180.
    const double boxWidth = _style.width > 0 ? std::min(_style.width, width) : width;
    const double innerWidth = std::max(boxWidth - 2 * _style.padding, 0.0);
    const QList<PdfSlice> content = _child ? _child->layout(metrics, innerWidth) : QList<PdfSlice>{};
    const double boxHeight = _style.height > 0 ? _style.height : slicesHeight(content) + 2 * _style.padding;

    PdfSlice slice;
    slice.height = boxHeight;
    // Everything is captured by value, so the slice can be painted after the box itself is gone.
    slice.paint = [content, boxWidth, boxHeight, style = _style](PdfCanvas& canvas, double left, double top) {
        paintSlices(content, canvas, left + style.padding, top + style.padding);
        // A stroke is centred on its line, so moving it inwards by half its width keeps it within
        // the box. With a border of 2 and a box 100 wide, the rectangle starts at left + 1 and is
        // 98 wide.
        const double half = style.borderWidth / 2;
        if (style.border == Border::all) {
            canvas.strokeRect(QRectF(left + half, top + half, boxWidth - style.borderWidth,
                                     boxHeight - style.borderWidth),
                              style.borderWidth, style.borderColor, style.cornerRadius);
        } else if (style.border == Border::bottom) {
            const double y = top + boxHeight - half;
            canvas.strokeLine(QPointF(left, y), QPointF(left + boxWidth, y), style.borderWidth, style.borderColor);
        }
    };
    return {slice};
}

PdfElementPtr pdfBox(PdfElementPtr child, const PdfBox::Style& style)
{
    return std::make_shared<PdfBox>(std::move(child), style);
}
