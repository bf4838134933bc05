/*
 * Turns bytes from memory into a QImage through QImageReader, with size limits tested both before
 * and after the pixels are decoded. Besides the data and pixel limits, neither side may exceed
 * 20,000.
 */
#include "services/pdf/decode_pdf_image.h"

#include <QBuffer>
#include <QImageReader>

static constexpr qint64 maxFileBytes = 64ll * 1024 * 1024;
static constexpr qint64 maxPixels = 40'000'000;
static constexpr int maxSide = 20'000;

std::optional<QImage> decodePdfImage(const QByteArray& bytes)
{
    if (bytes.isEmpty() || bytes.size() > maxFileBytes)
        return std::nullopt;
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return std::nullopt;
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead())
        return std::nullopt;
    // Asks for the size without decoding the pixels. 8000 x 5000 is just allowed, 8000 x 5001 is
    // not.
    const QSize size = reader.size();
    if (size.isValid()
        && (size.width() > maxSide || size.height() > maxSide || qint64(size.width()) * size.height() > maxPixels))
        return std::nullopt;
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return std::nullopt;
    // Needed again because a format may not tell its size beforehand; size() is then invalid and
    // the first test is passed over.
    if (image.width() > maxSide || image.height() > maxSide || qint64(image.width()) * image.height() > maxPixels)
        return std::nullopt;
    return image;
}
