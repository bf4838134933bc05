#pragma once

#include <QColor>
#include <QIconEngine>

#include <optional>

// Base of the icon engines that draw a one-colour square glyph at any size: resolves the
// colour at paint time and keeps the pixmaps it has drawn, so the same glyph at the same
// size in the same colour is drawn once.
class GlyphEngine : public QIconEngine {
public:
    explicit GlyphEngine(std::optional<QColor> color);

    const std::optional<QColor>& color() const { return _color; }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;

    // Draws the glyph into that square in that colour.
    virtual void drawGlyph(QPainter* painter, const QRectF& square, const QColor& color) const = 0;

protected:
    // Tells this glyph apart from others in the pixmap cache.
    virtual QString cacheId() const = 0;

private:
    std::optional<QColor> _color;
};

// The largest square centred in the rectangle.
QRectF centredSquare(const QRectF& rect);
