#pragma once

#include "core/parts/glyph_engine.h"
#include "core/parts/glyph_lookup.h"

#include <QPainterPath>

// A glyph of the Material Icons fonts, drawn from its outline.
class GlyphIconEngine : public GlyphEngine {
public:
    GlyphIconEngine(QString name, GlyphCode code, std::optional<QColor> color);

    const QString& name() const { return _name; }

    void drawGlyph(QPainter* painter, const QRectF& square, const QColor& color) const override;
    QIconEngine* clone() const override;
    QString key() const override;
    QString iconName() override;

protected:
    QString cacheId() const override;

private:
    QString _name;
    GlyphCode _code;
};

// The outline of a glyph filling a square of that side with its top left corner at (0, 0).
QPainterPath glyphOutline(const GlyphCode& code, qreal side);
