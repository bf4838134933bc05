#pragma once

#include "services/pdf/pdf_element.h"

#include <QRgb>

// A box around an optional child, with an inset, a border (on all four sides
// with rounded corners, or along the bottom edge only) and an optional fixed
// size. A box narrower than the width stands at the left. It stays on one page.
class PdfBox : public PdfElement {
public:
    enum class Border { none, all, bottom };

    struct Style {
        double padding = 0;
        Border border = Border::none;
        double borderWidth = 1;
        QRgb borderColor = 0xFF000000;
        double cornerRadius = 0;
        double width = 0;  // 0: the full width
        double height = 0; // 0: as tall as the child and the inset
    };

    PdfBox(PdfElementPtr child, Style style);

    QList<PdfSlice> layout(const PdfFontMetrics& metrics, double width) const override;

private:
    PdfElementPtr _child;
    Style _style;
};

PdfElementPtr pdfBox(PdfElementPtr child, const PdfBox::Style& style);
