/*
 * Paints a round avatar, taking the first that is there of photo, text and glyph; with none of
 * them the plain background disc remains.
 */
#include "presentation/parts/paint_avatar.h"

#include "core/theme/app_fonts.h"
#include "presentation/parts/kit_glyph.h"

#include <QFont>
#include <QPainter>
#include <QRectF>

void paintAvatar(QPainter* painter, const QRectF& rect, const AvatarLook& look)
{
    // The shorter side sets the circle: a 60 × 40 rect gives a circle of 40 that starts 10 from
    // the left.
    const qreal side = qMin(rect.width(), rect.height());
    const QRectF circle(rect.center().x() - side / 2, rect.center().y() - side / 2, side, side);
    // The caller gets its pen, brush, font and hints back, so each way out needs a restore().
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setPen(Qt::NoPen);
    if (!look.photo.isNull()) {
        // The photo as the brush of the circle gives a smooth edge (clip paths are not
        // antialiased).
        QBrush brush(look.photo);
        QTransform placement;
        // Moves the photo's corner to the circle's; otherwise the brush would tile from the
        // painter's origin. A 200 × 200 photo in a circle of 40 is scaled by 0.2.
        placement.translate(circle.left(), circle.top());
        placement.scale(circle.width() / look.photo.width(), circle.height() / look.photo.height());
        brush.setTransform(placement);
        painter->setBrush(brush);
        painter->drawEllipse(circle);
        painter->restore();
        return;
    }
    painter->setBrush(look.background);
    painter->drawEllipse(circle);
    if (!look.text.isEmpty()) {
        QFont font(kTextFontFamily);
        // A circle of 40 gives 16 pixel text; small circles stop at 8.
        font.setPixelSize(qMax(8, qRound(side * 0.4)));
        font.setWeight(QFont::DemiBold);
        painter->setFont(font);
        // The pen was switched off for the disc, and text is drawn with the pen.
        painter->setPen(look.foreground);
        painter->drawText(circle, Qt::AlignCenter | Qt::TextSingleLine, look.text);
    } else if (!look.glyph.isEmpty()) {
        const qreal glyphSide = side * 0.6;
        paintKitGlyph(painter,
                      QRectF(circle.center().x() - glyphSide / 2, circle.center().y() - glyphSide / 2, glyphSide, glyphSide),
                      look.glyph, look.foreground);
    }
    painter->restore();
}
