#pragma once

#include <QColor>
#include <QFont>
#include <QString>

// Sizes are logical pixels; Qt's fonts take points, and a logical pixel is 0.75 pt.
constexpr qreal pointsFromPixels(qreal pixels)
{
    return pixels * 0.75;
}

QFont makeFont(const QString& family, qreal pixelSize, int weight, qreal letterSpacing = 0);

// One style of text: the font (family, size, weight, letter spacing), the line height and
// the colour.
struct TextStyle {
    QFont font;
    qreal pixelSize = 0;
    qreal lineHeight = 0; // logical pixels
    QColor color;
};
