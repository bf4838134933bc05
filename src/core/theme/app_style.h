#pragma once

#include <QColor>
#include <QPainterPath>
#include <QProxyStyle>

class AppTheme;
class QAbstractButton;

// Fusion, with check boxes and radio buttons drawn in the theme's colours: a ticked box
// filled with the accent, an unticked one only outlined; a selected radio in accentInk,
// an unselected one in the outline colour. Push and tool buttons get their hover, press
// and keyboard-focus layers here, in the button's own stadium shape.
class AppStyle : public QProxyStyle {
    Q_OBJECT

public:
    AppStyle();

    void setTheme(const AppTheme& theme);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    void polish(QWidget* widget) override;
    void unpolish(QWidget* widget) override;

    // The outline of a push or tool button: a rectangle with fully rounded ends.
    static QPainterPath buttonShape(const QWidget& button);
    // The opacity of the button's state layer now: press, then keyboard focus, then hover; 0 for none.
    static qreal stateLayerOpacity(const QAbstractButton& button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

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
