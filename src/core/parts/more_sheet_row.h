/*
 * Keeps its own copy of the section, a selected mark that is fixed at construction, and a label
 * that follows the language. To mark another section, the rows have to be built anew.
 */
#pragma once

#include "core/navigation/nav_section.h"

#include <QAbstractButton>

// One row of the "More" sheet: the section's glyph and its label, filled when it is the
// current section.
class MoreSheetRow : public QAbstractButton {
    Q_OBJECT
public:
    MoreSheetRow(const NavSection& section, bool selected, QWidget* parent = nullptr);

    const NavSection& section() const { return _section; }
    bool isSelected() const { return _selected; }
    QString label() const { return _label; }

    QSize sizeHint() const override;
    // Equal to the hint, so a layout that respects minimum sizes does not squeeze the row below
    // its full label.
    QSize minimumSizeHint() const override { return sizeHint(); }

    static constexpr int kHeight = 56;
    static constexpr int kSidePadding = 14;
    static constexpr int kGlyphSize = 24;
    static constexpr int kTitleGap = 16;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void _retranslate();

    NavSection _section;
    bool _selected;
    // Written only by _retranslate, which must run before the row is measured or painted.
    QString _label;
    bool _hovered = false;
};
