/*
 * Routes the kitten face's name to its own painter and icon maker, and other names to the general
 * glyph functions.
 */
#include "presentation/parts/kit_glyph.h"

#include "core/parts/glyph_icon.h"
#include "core/parts/kitten_face_icon.h"

#include <QPainter>
#include <QRectF>

bool paintKitGlyph(QPainter* painter, const QRectF& rect, const QString& name, const QColor& color)
{
    if (name == kKittenFaceGlyph) {
        const qreal side = qMin(rect.width(), rect.height());
        // A 40 by 24 rectangle at the origin gives a square of 24 at (8, 0).
        const QRectF square(rect.center().x() - side / 2, rect.center().y() - side / 2, side, side);
        KittenFaceIcon::paintFace(painter, square, color);
        return true;
    }
    return paintGlyph(painter, rect, name, color);
}

QIcon kitGlyphIcon(const QString& name, const QColor& color)
{
    if (name == kKittenFaceGlyph)
        return KittenFaceIcon::icon(color);
    return glyphIcon(name, color);
}
