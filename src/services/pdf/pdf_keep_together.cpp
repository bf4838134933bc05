/*
 * Chains the child's slices with keepWithNext so that they move to a new page as one group.
 */
#include "services/pdf/pdf_keep_together.h"

PdfKeepTogether::PdfKeepTogether(PdfElementPtr child)
    : _child(std::move(child))
{
}

QList<PdfSlice> PdfKeepTogether::layout(const PdfFontMetrics& metrics, double width) const
{
    QList<PdfSlice> slices = _child ? _child->layout(metrics, width) : QList<PdfSlice>{};
    // Leaves out the last slice, which would otherwise tie the group to the content after it.
    for (qsizetype i = 0; i + 1 < slices.size(); ++i)
        slices[i].keepWithNext = true;
    return slices;
}

PdfElementPtr pdfKeepTogether(PdfElementPtr child)
{
    return std::make_shared<PdfKeepTogether>(std::move(child));
}
