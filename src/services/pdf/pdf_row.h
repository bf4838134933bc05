#pragma once

#include "services/pdf/pdf_element.h"

// One child of a row: a fixed width in points, or a share of the width left
// over by the fixed children and the gaps.
struct PdfRowItem {
    PdfElementPtr element;
    double fixedWidth = 0;
    double flex = 1;
};

enum class PdfVerticalAlign { top, center, bottom };

// Children side by side; the row is as tall as its tallest child and stays on one page.
class PdfRow : public PdfElement {
public:
    PdfRow(QList<PdfRowItem> items, double gap = 0, PdfVerticalAlign align = PdfVerticalAlign::top);

    QList<PdfSlice> layout(const PdfFontMetrics& metrics, double width) const override;

private:
    QList<PdfRowItem> _items;
    double _gap;
    PdfVerticalAlign _align;
};

PdfElementPtr pdfRow(const QList<PdfRowItem>& items, double gap = 0,
                     PdfVerticalAlign align = PdfVerticalAlign::top);
