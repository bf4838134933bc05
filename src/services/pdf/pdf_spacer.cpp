/*
 * Lays out blank space as one collapsible slice of fixed height without a paint callback, ignoring
 * metrics and width.
 */
#include "services/pdf/pdf_spacer.h"

PdfSpacer::PdfSpacer(double height)
    : _height(height)
{
}

QList<PdfSlice> PdfSpacer::layout(const PdfFontMetrics&, double) const
{
    PdfSlice slice;
    slice.height = _height;
    slice.collapsible = true;
    return {slice};
}

PdfElementPtr pdfGap(double height)
{
    return std::make_shared<PdfSpacer>(height);
}
