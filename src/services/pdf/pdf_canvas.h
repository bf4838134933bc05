#pragma once

#include "services/pdf/pdf_encoded_text.h"
#include "services/pdf/pdf_text_style.h"

#include <QImage>
#include <QPointF>
#include <QRectF>

// Drawing surface of one page. Coordinates are points from the top-left corner
// of the page, growing to the right and downwards.
class PdfCanvas {
public:
    virtual ~PdfCanvas() = default;

    // Draws the text's runs one after the other, each with the font of its encoding.
    virtual void drawText(double x, double baseline, const PdfEncodedText& text, const PdfTextStyle& style) = 0;
    virtual void strokeLine(QPointF from, QPointF to, double width, QRgb color) = 0;
    // The stroke is centred on the edges of the rectangle.
    virtual void strokeRect(const QRectF& rect, double width, QRgb color, double cornerRadius) = 0;
    virtual void fillCircle(QPointF centre, double radius, QRgb color) = 0;
    virtual void drawImage(const QImage& image, const QRectF& target) = 0;
    // An entry of the document outline pointing at this page; level 0 or 1.
    virtual void addOutlineEntry(const QString& title, int level) = 0;
};
