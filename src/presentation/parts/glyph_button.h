#pragma once

#include "presentation/parts/ui_text.h"

#include <QPushButton>

// A push button with a leading glyph and a label, in one of the theme's button kinds;
// the label retranslates and the glyph takes the kind's ink when the theme changes.
class GlyphButton : public QPushButton {
    Q_OBJECT
public:
    enum class Kind { filled, outlined, text };

    GlyphButton(Kind kind, const QString& glyph, const UiText& label, QWidget* parent = nullptr);

    void setLabel(const UiText& label);
    Kind kind() const { return _kind; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void _applyTheme();

    Kind _kind;
    QString _glyph;
    UiText _label;
    bool _applying = false;
};
