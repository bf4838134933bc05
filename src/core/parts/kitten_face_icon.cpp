/*
 * Draws a kitten's face from lines and curves on a small grid that is scaled to the target square.
 * The static paintFace does the work for the icon engine and for callers that paint directly, and
 * leaves the painter's state as it found it.
 */
#include "core/parts/kitten_face_icon.h"

#include <QPainter>
#include <QPainterPath>

KittenFaceIcon::KittenFaceIcon(std::optional<QColor> color)
    : GlyphEngine(std::move(color))
{
}

QIcon KittenFaceIcon::icon(std::optional<QColor> color)
{
    return QIcon(new KittenFaceIcon(std::move(color)));
}

void KittenFaceIcon::paintFace(QPainter* painter, const QRectF& square, const QColor& color)
{
    // The face lies on a grid of 24 × 24 units.
    const qreal unit = square.width() / 24.0;
    // In a square 48 wide a unit is 2, so at(12, 12) lies 24 to the right of and 24 below its top
    // left corner.
    const auto at = [&](qreal x, qreal y) { return QPointF(square.left() + x * unit, square.top() + y * unit); };

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);

    // Runs clockwise from the left cheek over both ears to the right cheek, then through the chin
    // at (12, 20.4) and back. The points mirror about x = 12.
    QPainterPath head(at(4.6, 13));
    head.lineTo(at(4.6, 3.8));
    head.lineTo(at(9.2, 7.6));
    head.quadTo(at(12, 7), at(14.8, 7.6));
    head.lineTo(at(19.4, 3.8));
    head.lineTo(at(19.4, 13));
    head.cubicTo(at(19.4, 17.6), at(16, 20.4), at(12, 20.4));
    head.cubicTo(at(8, 20.4), at(4.6, 17.6), at(4.6, 13));
    head.closeSubpath();
    // Pen widths are in grid units too, so strokes thicken with the size.
    painter->setPen(QPen(color, 1.8 * unit, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(head);

    painter->setPen(Qt::NoPen);
    painter->setBrush(color);
    painter->drawEllipse(at(9.3, 12.2), unit, unit);
    painter->drawEllipse(at(14.7, 12.2), unit, unit);
    const QPointF nose[] = {at(10.9, 14.6), at(13.1, 14.6), at(12, 15.9)};
    painter->drawPolygon(nose, 3);

    painter->setPen(QPen(color, 1.1 * unit, Qt::SolidLine, Qt::RoundCap));
    // The side mirrors the whiskers: the upper one runs from x = 8.8 to 2.4 on the left and from
    // 15.2 to 21.6 on the right.
    for (const qreal side : {-1.0, 1.0}) {
        painter->drawLine(at(12 + 3.2 * side, 15.4), at(12 + 9.6 * side, 14.2));
        painter->drawLine(at(12 + 3.2 * side, 16.6), at(12 + 9.2 * side, 17.6));
    }
    painter->restore();
}

void KittenFaceIcon::drawGlyph(QPainter* painter, const QRectF& square, const QColor& color) const
{
    paintFace(painter, square, color);
}

QIconEngine* KittenFaceIcon::clone() const
{
    return new KittenFaceIcon(color());
}

QString KittenFaceIcon::key() const
{
    return QStringLiteral("KestovaKittenFace");
}

QString KittenFaceIcon::cacheId() const
{
    // One fixed id is enough, as the base adds size and colour to the cache key.
    return QStringLiteral("kitten_face");
}
