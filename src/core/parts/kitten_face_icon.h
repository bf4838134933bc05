#pragma once

#include "core/parts/glyph_engine.h"

#include <QIcon>

// The kitten face the application draws itself: a head outline with two pointed ears,
// two eyes, a nose and four whiskers, in one colour. Used like any glyph: in its own
// colour or, without one, in the colour of the glyphs around it.
class KittenFaceIcon : public GlyphEngine {
public:
    explicit KittenFaceIcon(std::optional<QColor> color = std::nullopt);

    static QIcon icon(std::optional<QColor> color = std::nullopt);
    // Draws the face into that square.
    static void paintFace(QPainter* painter, const QRectF& square, const QColor& color);

    void drawGlyph(QPainter* painter, const QRectF& square, const QColor& color) const override;
    QIconEngine* clone() const override;
    QString key() const override;

protected:
    QString cacheId() const override;
};
