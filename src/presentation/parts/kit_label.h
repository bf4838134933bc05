#pragma once

#include "presentation/parts/theme_roles.h"
#include "presentation/parts/ui_text.h"

#include <QLabel>

// A label in a font and a colour of the theme, kept when the theme changes, showing a
// catalog text (retranslated in place) or a fixed text, always as plain text. With
// eliding on it stays on one line and cuts what does not fit with an ellipsis. With
// breaking on it wraps at word boundaries and inside a word too long for its line, and
// with a line limit ends its last line in an ellipsis when more would follow.
class KitLabel : public QLabel {
    Q_OBJECT
public:
    explicit KitLabel(ThemeFont font, ThemeColor color, QWidget* parent = nullptr);

    void setText(const UiText& text);
    void setFontRole(ThemeFont font);
    void setColorRole(ThemeColor color);
    void setElided(bool elided);
    bool isElided() const { return _elided; }
    // At most `maxLines` lines; 0 for any number.
    void setBreaking(bool breaking, int maxLines = 0);
    bool isBreaking() const { return _breaking; }
    // The lines shown at `width`, as broken.
    QStringList brokenLines(int width) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void _applyTheme();

    ThemeFont _font;
    ThemeColor _color;
    UiText _text;
    bool _elided = false;
    bool _breaking = false;
    int _maxLines = 0;
    bool _applying = false;
};
