/*
 * Turns glyph names into icons or paints them directly, both through lookupGlyph and
 * GlyphIconEngine.
 */
#include "core/parts/glyph_icon.h"

#include "core/parts/glyph_icon_engine.h"
#include "core/parts/glyph_lookup.h"

#include <QPainter>
#include <QtDebug>

namespace {

QIcon makeIcon(const QString& name, std::optional<QColor> color)
{
    const std::optional<GlyphCode> code = lookupGlyph(name);
    if (!code) {
        qWarning() << "No glyph is named" << name;
        return QIcon();
    }
    // QIcon takes ownership of the engine.
    return QIcon(new GlyphIconEngine(name, *code, std::move(color)));
}

} // namespace

QIcon glyphIcon(const QString& name)
{
    return makeIcon(name, std::nullopt);
}

QIcon glyphIcon(const QString& name, const QColor& color)
{
    return makeIcon(name, color);
}

bool paintGlyph(QPainter* painter, const QRectF& rect, const QString& name, const QColor& color)
{
    const std::optional<GlyphCode> code = lookupGlyph(name);
    // Unlike makeIcon this logs nothing; the result tells the caller.
    if (!code)
        return false;
    // A temporary engine on the stack draws the outline at once, without going through the pixmap
    // cache.
    const GlyphIconEngine engine(name, *code, color);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    engine.drawGlyph(painter, centredSquare(rect), color);
    painter->restore();
    return true;
}
