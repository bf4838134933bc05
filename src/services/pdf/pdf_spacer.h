#pragma once

#include "services/pdf/pdf_element.h"

// Empty vertical space; it vanishes at the top of a page.
class PdfSpacer : public PdfElement {
public:
    explicit PdfSpacer(double height);

    QList<PdfSlice> layout(const PdfFontMetrics& metrics, double width) const override;

private:
    double _height;
};

PdfElementPtr pdfGap(double height);
