/*
 * Stacks its children by joining their slices into one list, so a column can break between pages
 * wherever its children's slices meet.
 */
#include "services/pdf/pdf_column.h"

PdfColumn::PdfColumn(QList<PdfElementPtr> children)
    : _children(std::move(children))
{
}

QList<PdfSlice> PdfColumn::layout(const PdfFontMetrics& metrics, double width) const
{
    QList<PdfSlice> slices;
    // Null children are skipped and take no space.
    for (const PdfElementPtr& child : _children) {
        if (child)
            slices.append(child->layout(metrics, width));
    }
    return slices;
}

PdfElementPtr pdfColumn(const QList<PdfElementPtr>& children)
{
    return std::make_shared<PdfColumn>(children);
}
