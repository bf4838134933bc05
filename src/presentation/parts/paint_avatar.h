#pragma once

#include <QColor>
#include <QImage>
#include <QString>

class QPainter;
class QRectF;

// What a round avatar shows: the photo when there is one, else the sign (a short text
// such as initials, or a glyph) in the foreground colour on the background colour.
struct AvatarLook {
    QImage photo;
    QString text;
    QString glyph;
    QColor background;
    QColor foreground;
};

// Paints the avatar into the circle inscribed in `rect` (the avatar widget and the list
// delegate share this).
void paintAvatar(QPainter* painter, const QRectF& rect, const AvatarLook& look);
