/*
 * Prints pages as images: it settles the page range, then renders, flattens and draws each page in
 * turn, so one page image is held at a time. Layout is in printer pixels, and only the rendering
 * is scaled down on very fine printers.
 */
#include "presentation/platform/print_pdf_pages.h"

#include <QImage>
#include <QPainter>
#include <QPdfDocument>
#include <QPrinter>

#include <algorithm>

namespace {

// Lays the rendered page on white paper in place: transparent areas become white.
void onWhitePaper(QImage& image)
{
    // The blend below needs colours that are not premultiplied by alpha, and 32-bit pixels it can
    // address as QRgb.
    if (image.format() != QImage::Format_ARGB32)
        image.convertTo(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            const int a = qAlpha(p);
            // Adding 127 rounds the division. Black at alpha 128 gives (0 + 255 * 127 + 127) / 255
            // = 127; alpha 0 gives 255, and alpha 255 keeps the colour.
            auto blend = [a](int c) { return (c * a + 255 * (255 - a) + 127) / 255; };
            line[x] = qRgb(blend(qRed(p)), blend(qGreen(p)), blend(qBlue(p)));
        }
    }
    // qRgb wrote full alpha into each pixel, so the format can change without converting data.
    image.reinterpretAsFormat(QImage::Format_RGB32);
}

}  // namespace

bool printPdfPages(QPdfDocument& document, QPrinter& printer)
{
    const int count = document.pageCount();
    if (count <= 0)
        return false;
    int first = 1;
    int last = count;
    // A page number of 0 means unset. For 10 pages, a chosen 8 to 20 prints 8 to 10.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = std::clamp(printer.fromPage(), 1, count);
        last = std::clamp(printer.toPage() > 0 ? printer.toPage() : count, first, count);
    }

    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // The painter's origin is the corner of the paintable area, so the rectangle is moved to start
    // at 0, 0.
    const QRectF area = printer.pageLayout().paintRectPixels(printer.resolution()).translated(
        -printer.pageLayout().paintRectPixels(printer.resolution()).topLeft());
    // A 1200 dpi printer gives 0.5, a 300 dpi one stays at 1.0; drawImage stretches the image to
    // the full target.
    const qreal renderScale = std::min<qreal>(1.0, qreal(kMaxPrintDpi) / std::max(1, printer.resolution()));
    for (int page = first; page <= last; ++page) {
        // begin() has already opened the first sheet, so a new one is asked for only from the
        // second page on.
        if (page > first && !printer.newPage()) {
            painter.end();
            return false;
        }
        const QSizeF points = document.pagePointSize(page - 1);
        if (points.isEmpty())
            continue;
        const QSizeF fitted = points.scaled(area.size(), Qt::KeepAspectRatio);
        const QRectF target(area.left() + (area.width() - fitted.width()) / 2,
                            area.top() + (area.height() - fitted.height()) / 2, fitted.width(), fitted.height());
        const QSize pixels = (fitted * renderScale).toSize().expandedTo(QSize(1, 1));
        QImage image = document.render(page - 1, pixels);
        if (image.isNull())
            continue;
        onWhitePaper(image);
        painter.drawImage(target, image);
    }
    return painter.end();
}
