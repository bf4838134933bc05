/*
 * Sets children side by side and merges them into one slice, which is what keeps a row on one
 * page. A first pass over the items settles how much width is left to share, a second lays each
 * child out at its own width, and painting shifts each child vertically within the final row
 * height.
 */
#include "services/pdf/pdf_row.h"

#include <algorithm>

PdfRow::PdfRow(QList<PdfRowItem> items, double gap, PdfVerticalAlign align)
    : _items(std::move(items))
    , _gap(gap)
    , _align(align)
{
}

QList<PdfSlice> PdfRow::layout(const PdfFontMetrics& metrics, double width) const
{
    double fixed = _items.isEmpty() ? 0 : _gap * double(_items.size() - 1);
    double flexTotal = 0;
    for (const PdfRowItem& item : _items) {
        if (item.fixedWidth > 0)
            fixed += item.fixedWidth;
        else
            flexTotal += std::max(item.flex, 0.0);
    }
    // With width 300, gap 10, one child fixed at 80 and two of flex 1 and 3, fixed is 100 and 200
    // is free, giving 50 and 150. When the fixed part overfills the row, flexible children get
    // width 0.
    const double free = std::max(width - fixed, 0.0);

    struct Placed {
        double x;
        QList<PdfSlice> slices;
        double height;
    };
    QList<Placed> placed;
    double x = 0;
    double rowHeight = 0;
    for (const PdfRowItem& item : _items) {
        double itemWidth = item.fixedWidth;
        if (itemWidth <= 0)
            itemWidth = flexTotal > 0 ? free * std::max(item.flex, 0.0) / flexTotal : 0;
        // An item without an element still takes its width and gap, so it works as a spacer.
        QList<PdfSlice> slices = item.element ? item.element->layout(metrics, itemWidth) : QList<PdfSlice>{};
        const double height = slicesHeight(slices);
        rowHeight = std::max(rowHeight, height);
        placed.append({x, std::move(slices), height});
        x += itemWidth + _gap;
    }

    PdfSlice slice;
    slice.height = rowHeight;
    slice.paint = [placed, rowHeight, align = _align](PdfCanvas& canvas, double left, double top) {
        for (const Placed& child : placed) {
            double offset = 0;
            // A child 20 high in a row of 50 moves down 15 when centred and 30 at the bottom.
            if (align == PdfVerticalAlign::center)
                offset = (rowHeight - child.height) / 2;
            else if (align == PdfVerticalAlign::bottom)
                offset = rowHeight - child.height;
            paintSlices(child.slices, canvas, left + child.x, top + offset);
        }
    };
    return {slice};
}

PdfElementPtr pdfRow(const QList<PdfRowItem>& items, double gap, PdfVerticalAlign align)
{
    return std::make_shared<PdfRow>(items, gap, align);
}
