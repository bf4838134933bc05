#pragma once

#include "services/pdf/pdf_element.h"

// Keeps its child whole on one page: when the child does not fit below what
// stands on the page already, it starts on the next page. A child taller than
// a page still flows over several.
class PdfKeepTogether : public PdfElement {
public:
    explicit PdfKeepTogether(PdfElementPtr child);

    QList<PdfSlice> layout(const PdfFontMetrics& metrics, double width) const override;

private:
    PdfElementPtr _child;
};

PdfElementPtr pdfKeepTogether(PdfElementPtr child);
