#pragma once

#include "presentation/parts/ui_text.h"

#include <QPushButton>

// A filter chip: a checkable stadium with an optional glyph and a label; selected, it is
// filled with the accent container and shows a check mark in place of its glyph.
// clicked(bool) and toggled(bool) tell the new state.
class FilterChip : public QPushButton {
    Q_OBJECT
public:
    explicit FilterChip(const UiText& label = UiText(), const QString& glyph = QString(), QWidget* parent = nullptr);

    void setLabel(const UiText& label);
    void setGlyph(const QString& glyph);

protected:
    void changeEvent(QEvent* event) override;

private:
    void _applyTheme();

    UiText _label;
    QString _glyph;
};
