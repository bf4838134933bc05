/*
 * Draws a horizontal line through the middle of a single slice as wide as the space given.
 */
#include "services/pdf/pdf_rule.h"

#include "services/pdf/pdf_canvas.h"

#include <algorithm>

PdfRule::PdfRule(double thickness, QRgb color, double bandHeight)
    : _thickness(thickness)
    , _color(color)
    , _bandHeight(bandHeight)
{
}

QList<PdfSlice> PdfRule::layout(const PdfFontMetrics&, double width) const
{
    PdfSlice slice;
    // The band is never thinner than the line, so the stroke stays inside its slice: thickness 1
    // with band 0 gives height 1 and the line at 0.5.
    slice.height = std::max(_bandHeight, _thickness);
    slice.paint = [width, thickness = _thickness, color = _color, middle = slice.height / 2](
                      PdfCanvas& canvas, double left, double top) {
        canvas.strokeLine(QPointF(left, top + middle), QPointF(left + width, top + middle), thickness, color);
    };
    return {slice};
}

PdfElementPtr pdfRule(double thickness, QRgb color, double bandHeight)
{
    return std::make_shared<PdfRule>(thickness, color, bandHeight);
}
