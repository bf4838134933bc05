/*
 * Paints one glyph as the largest square centred in the widget. The setters store a value and ask
 * for a repaint, and the colour is worked out from the current theme at each paint, so no stored
 * colour can go stale.
 */
#include "presentation/parts/glyph_view.h"

#include "core/theme/apply_app_theme.h"
#include "presentation/parts/kit_glyph.h"

#include <QPainter>

GlyphView::GlyphView(const QString& glyph, int side, ThemeColor color, QWidget* parent)
    : QWidget(parent), _glyph(glyph), _side(side), _color(std::move(color))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAttribute(Qt::WA_TranslucentBackground);
}

void GlyphView::setGlyph(const QString& glyph)
{
    _glyph = glyph;
    update();
}

void GlyphView::setColorRole(ThemeColor color)
{
    _color = std::move(color);
    update();
}

void GlyphView::setOpacity(qreal opacity)
{
    _opacity = opacity;
    update();
}

void GlyphView::setSide(int side)
{
    _side = side;
    // The size policy is fixed and the hint is the side, so the layout has to read the hint again;
    // a repaint alone would keep the old size.
    updateGeometry();
    update();
}

QSize GlyphView::sizeHint() const
{
    return {_side, _side};
}

QColor GlyphView::color() const
{
    QColor color = _color ? _color(currentAppTheme()) : palette().color(QPalette::WindowText);
    if (!isEnabled())
        color = withOpacity(color, 0.38);
    return withOpacity(color, _opacity);
}

void GlyphView::paintEvent(QPaintEvent*)
{
    if (_glyph.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A 30 by 20 widget gets a square of 20 starting at (5, 0).
    const qreal side = qMin(width(), height());
    const QRectF square((width() - side) / 2.0, (height() - side) / 2.0, side, side);
    paintKitGlyph(&painter, square, _glyph, color());
}
