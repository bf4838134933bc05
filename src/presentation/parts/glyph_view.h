#pragma once

#include "presentation/parts/theme_roles.h"

#include <QWidget>

// One glyph (a Material name, or kKittenFaceGlyph) in a square of the given side,
// painted in a theme colour read at paint time.
class GlyphView : public QWidget {
    Q_OBJECT
public:
    GlyphView(const QString& glyph, int side, ThemeColor color, QWidget* parent = nullptr);

    QString glyph() const { return _glyph; }
    void setGlyph(const QString& glyph);
    void setColorRole(ThemeColor color);
    void setOpacity(qreal opacity);
    void setSide(int side);

    QSize sizeHint() const override;
    // The colour the glyph is painted in now.
    QColor color() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString _glyph;
    int _side;
    ThemeColor _color;
    qreal _opacity = 1;
};
