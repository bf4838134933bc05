#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

class QPainter;
class QRectF;

// The icon of a Material glyph name ("pets", "gavel_outlined"), drawn in the given colour
// or, without one, in the colour of the glyphs around it (see glyph_color.h). Unknown
// names give a null icon.
QIcon glyphIcon(const QString& name);
QIcon glyphIcon(const QString& name, const QColor& color);

// Paints a glyph into the largest square centred in `rect`; false for an unknown name.
bool paintGlyph(QPainter* painter, const QRectF& rect, const QString& name, const QColor& color);
