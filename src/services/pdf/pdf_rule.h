#pragma once

#include "services/pdf/pdf_element.h"

#include <QRgb>

// A horizontal line across the width, centred in a band of the given height.
class PdfRule : public PdfElement {
public:
    PdfRule(double thickness, QRgb color, double bandHeight);

    QList<PdfSlice> layout(const PdfFontMetrics& metrics, double width) const override;

private:
    double _thickness;
    QRgb _color;
    double _bandHeight;
};

PdfElementPtr pdfRule(double thickness, QRgb color, double bandHeight);
