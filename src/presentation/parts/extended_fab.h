#pragma once

#include "presentation/parts/ui_text.h"

#include <QPushButton>

// The extended floating action button: a glyph and a label on the accent, a stadium
// shape, floating over the bottom-right corner of its page (the parent widget), 16
// logical pixels from both edges, above the page's other children. Lists under it
// leave kFabClearance free below their last entry.
class ExtendedFab : public QPushButton {
    Q_OBJECT
public:
    static constexpr int kMargin = 16;
    static constexpr int kFabClearance = 88;

    ExtendedFab(const QString& glyph, const UiText& label, QWidget* page);

    void setLabel(const UiText& label);
    void setGlyph(const QString& glyph);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void _place();
    void _applyTheme();

    QString _glyph;
    UiText _label;
};
