#pragma once

#include "services/pdf/pdf_element.h"

#include <QRgb>

// A table with relative column widths and every cell edge ruled. Cells are
// aligned to the top; a page break falls only between rows.
class PdfTable : public PdfElement {
public:
    struct Style {
        double borderWidth = 0.5;
        QRgb borderColor = 0xFF000000;
        double cellPadding = 4;
    };

    PdfTable(QList<double> columnWeights, QList<QList<PdfElementPtr>> rows, Style style);

    QList<PdfSlice> layout(const PdfFontMetrics& metrics, double width) const override;

private:
    QList<double> _columnWeights;
    QList<QList<PdfElementPtr>> _rows;
    Style _style;
};

PdfElementPtr pdfTable(const QList<double>& columnWeights, const QList<QList<PdfElementPtr>>& rows,
                       const PdfTable::Style& style);
