#pragma once

#include "services/pdf/pdf_element.h"

#include <QByteArray>
#include <QImage>

// A picture from a file in memory, scaled to fit a box of the given size and
// centred in it. A file that cannot be decoded leaves the box empty.
class PdfImage : public PdfElement {
public:
    PdfImage(const QByteArray& fileBytes, double boxWidth, double boxHeight);

    // False when the file could not be decoded and nothing will be drawn.
    bool isDrawable() const;

    QList<PdfSlice> layout(const PdfFontMetrics& metrics, double width) const override;

private:
    QImage _image;
    double _boxWidth;
    double _boxHeight;
};

PdfElementPtr pdfImage(const QByteArray& fileBytes, double boxWidth, double boxHeight);
