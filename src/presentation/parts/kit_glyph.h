#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

class QPainter;
class QRectF;

// The kit names its glyphs by Material names; this one name stands for the kitten face
// the application draws itself.
inline const QString kKittenFaceGlyph = QStringLiteral("kitten_face");

// Paints the named glyph (or the kitten face) into the largest square centred in
// `rect`; false for an unknown name.
bool paintKitGlyph(QPainter* painter, const QRectF& rect, const QString& name, const QColor& color);

// The glyph as an icon in that colour.
QIcon kitGlyphIcon(const QString& name, const QColor& color);
