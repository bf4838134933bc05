/*
 * Decodes the picture once at construction and lays it out as a single slice as tall as the box. A
 * picture that fails to decode still takes up that height, so the content below does not move.
 */
#include "services/pdf/pdf_image.h"

#include "services/pdf/decode_pdf_image.h"
#include "services/pdf/pdf_canvas.h"

#include <algorithm>

PdfImage::PdfImage(const QByteArray& fileBytes, double boxWidth, double boxHeight)
    : _image(decodePdfImage(fileBytes).value_or(QImage()))
    , _boxWidth(boxWidth)
    , _boxHeight(boxHeight)
{
}

bool PdfImage::isDrawable() const
{
    return !_image.isNull();
}

QList<PdfSlice> PdfImage::layout(const PdfFontMetrics&, double width) const
{
    const double boxWidth = std::min(_boxWidth, width);
    PdfSlice slice;
    slice.height = _boxHeight;
    if (_image.isNull() || boxWidth <= 0 || _boxHeight <= 0)
        return {slice};

    // The smaller ratio fits both sides: 400 x 200 pixels in a 100 x 100 box give min(0.25, 0.5) =
    // 0.25, so 100 x 50 is drawn with 25 above and below.
    const double scale = std::min(boxWidth / _image.width(), _boxHeight / _image.height());
    const double drawnWidth = _image.width() * scale;
    const double drawnHeight = _image.height() * scale;
    const QRectF target((boxWidth - drawnWidth) / 2, (_boxHeight - drawnHeight) / 2, drawnWidth, drawnHeight);
    // The target is relative to the slice and is moved to its place on the page when painted.
    slice.paint = [image = _image, target](PdfCanvas& canvas, double left, double top) {
        canvas.drawImage(image, target.translated(left, top));
    };
    return {slice};
}

PdfElementPtr pdfImage(const QByteArray& fileBytes, double boxWidth, double boxHeight)
{
    return std::make_shared<PdfImage>(fileBytes, boxWidth, boxHeight);
}
