#pragma once

#include <QColor>

class QPainter;
class QRectF;
struct NavSection;

// Paints a navigation section's glyph into the square: its selected or its plain glyph,
// or, for the kittens section in either state, the kitten face.
void paintNavSectionGlyph(QPainter* painter, const QRectF& square, const NavSection& section, bool selected,
                          const QColor& color);
