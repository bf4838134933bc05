#pragma once

#include <QColor>
#include <QProxyStyle>

class AppTheme;

// Fusion, with check boxes and radio buttons drawn in the theme's colours: a ticked box
// filled with the accent, an unticked one only outlined; a selected radio in accentInk,
// an unselected one in the outline colour.
class AppStyle : public QProxyStyle {
    Q_OBJECT

public:
    AppStyle();

    void setTheme(const AppTheme& theme);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

private:
    void drawCheckBox(const QStyleOption* option, QPainter* painter) const;
    void drawRadioButton(const QStyleOption* option, QPainter* painter) const;

    QColor _checkboxFill;
    QColor _checkboxBorder;
    QColor _checkColor;
    QColor _radioSelected;
    QColor _radioUnselected;
    QColor _disabled;
};
