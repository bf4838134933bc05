#pragma once

#include "services/pdf/pdf_element.h"

// Elements one under the other, each at the full width.
class PdfColumn : public PdfElement {
public:
    explicit PdfColumn(QList<PdfElementPtr> children);

    QList<PdfSlice> layout(const PdfFontMetrics& metrics, double width) const override;

private:
    QList<PdfElementPtr> _children;
};

PdfElementPtr pdfColumn(const QList<PdfElementPtr>& children);
