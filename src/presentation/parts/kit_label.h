#pragma once

#include "presentation/parts/theme_roles.h"
#include "presentation/parts/ui_text.h"

#include <QLabel>

// A label in a font and a colour of the theme, kept when the theme changes, showing a
// catalog text (retranslated in place) or a fixed text, always as plain text. With
// eliding on it stays on one line and cuts what does not fit with an ellipsis.
class KitLabel : public QLabel {
    Q_OBJECT
public:
    explicit KitLabel(ThemeFont font, ThemeColor color, QWidget* parent = nullptr);

    void setText(const UiText& text);
    void setFontRole(ThemeFont font);
    void setColorRole(ThemeColor color);
    void setElided(bool elided);
    bool isElided() const { return _elided; }

    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void _applyTheme();

    ThemeFont _font;
    ThemeColor _color;
    UiText _text;
    bool _elided = false;
    bool _applying = false;
};
