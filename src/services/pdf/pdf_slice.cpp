/*
 * Measures and paints a stack of slices, counting collapsible ones at full height.
 */
#include "services/pdf/pdf_slice.h"

double slicesHeight(const QList<PdfSlice>& slices)
{
    double height = 0;
    for (const PdfSlice& slice : slices)
        height += slice.height;
    return height;
}

void paintSlices(const QList<PdfSlice>& slices, PdfCanvas& canvas, double left, double top)
{
    for (const PdfSlice& slice : slices) {
        if (slice.paint)
            slice.paint(canvas, left, top);
        // Moves down even when nothing was painted, so that spacers keep their room.
        top += slice.height;
    }
}
