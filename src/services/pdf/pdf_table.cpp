/*
 * Turns rows of elements into one slice per row, so a row is never split. Layout shares the width
 * among the columns, lays out the cells of a row to find its height, and leaves the drawing to a
 * closure that gets its position when it is called.
 */
#include "services/pdf/pdf_table.h"

#include "services/pdf/pdf_canvas.h"

#include <algorithm>

PdfTable::PdfTable(QList<double> columnWeights, QList<QList<PdfElementPtr>> rows, Style style)
    : _columnWeights(std::move(columnWeights))
    , _rows(std::move(rows))
    , _style(style)
{
}

QList<PdfSlice> PdfTable::layout(const PdfFontMetrics& metrics, double width) const
{
    double weightTotal = 0;
    for (double weight : _columnWeights)
        weightTotal += std::max(weight, 0.0);
    QList<double> columnWidths;
    // Weights 1 and 3 over a width of 200 give 50 and 150. Negative weights count as zero; when
    // none is positive, the columns get zero width and the division is avoided.
    for (double weight : _columnWeights)
        columnWidths.append(weightTotal > 0 ? width * std::max(weight, 0.0) / weightTotal : 0);

    const double padding = _style.cellPadding;
    QList<PdfSlice> slices;
    for (const QList<PdfElementPtr>& row : _rows) {
        QList<QList<PdfSlice>> cells;
        double contentHeight = 0;
        // The weights set the number of columns: a short row ends in empty cells, and cells beyond
        // the last column are not drawn.
        for (qsizetype column = 0; column < columnWidths.size(); ++column) {
            const PdfElementPtr cell = column < row.size() ? row[column] : nullptr;
            const double innerWidth = std::max(columnWidths[column] - 2 * padding, 0.0);
            QList<PdfSlice> cellSlices = cell ? cell->layout(metrics, innerWidth) : QList<PdfSlice>{};
            contentHeight = std::max(contentHeight, slicesHeight(cellSlices));
            cells.append(std::move(cellSlices));
        }
        const double rowHeight = contentHeight + 2 * padding;
        PdfSlice slice;
        slice.height = rowHeight;
        // The closure captures copies, since the locals of this loop are gone when it is called.
        slice.paint = [cells, columnWidths, rowHeight, style = _style](PdfCanvas& canvas, double left, double top) {
            double x = left;
            for (qsizetype column = 0; column < cells.size(); ++column) {
                paintSlices(cells[column], canvas, x + style.cellPadding, top + style.cellPadding);
                if (style.borderWidth > 0)
                    canvas.strokeRect(QRectF(x, top, columnWidths[column], rowHeight), style.borderWidth,
                                      style.borderColor, 0);
                x += columnWidths[column];
            }
        };
        slices.append(std::move(slice));
    }
    return slices;
}

PdfElementPtr pdfTable(const QList<double>& columnWeights, const QList<QList<PdfElementPtr>>& rows,
                       const PdfTable::Style& style)
{
    return std::make_shared<PdfTable>(columnWeights, rows, style);
}
