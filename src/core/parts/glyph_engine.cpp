/*
 * Draws a subclass's glyph either straight onto a painter or into a transparent pixmap kept in
 * Qt's global cache. Both ways resolve the colour first and pass the subclass a centred square, so
 * drawGlyph has neither mode nor aspect ratio to handle.
 */
#include "core/parts/glyph_engine.h"

#include "core/parts/glyph_color.h"

#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>

GlyphEngine::GlyphEngine(std::optional<QColor> color)
    : _color(std::move(color))
{
}

void GlyphEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    drawGlyph(painter, centredSquare(rect), resolveGlyphColor(_color, mode));
    painter->restore();
}

QPixmap GlyphEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State)
{
    if (size.isEmpty())
        return QPixmap();
    const QColor color = resolveGlyphColor(_color, mode);
    // The resolved colour covers both the mode and palette changes, as in
    // "kestova-glyph/pets/24x24/ffff0000" for opaque red.
    const QString key = QStringLiteral("kestova-glyph/%1/%2x%3/%4")
                            .arg(cacheId())
                            .arg(size.width())
                            .arg(size.height())
                            .arg(color.rgba(), 8, 16, QLatin1Char('0'));
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    pixmap = QPixmap(size);
    pixmap.fill(Qt::transparent);
    {
        // The block ends the painter before the pixmap is shared with the cache.
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing, true);
        drawGlyph(&painter, centredSquare(QRectF(QPointF(0, 0), QSizeF(size))), color);
    }
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

QRectF centredSquare(const QRectF& rect)
{
    // A 40 by 24 rectangle at the origin gives side 24 with its left edge at 8.
    const qreal side = qMin(rect.width(), rect.height());
    return QRectF(rect.center().x() - side / 2, rect.center().y() - side / 2, side, side);
}
