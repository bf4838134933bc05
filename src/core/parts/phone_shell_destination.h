/*
 * Holds an optional section that is fixed at construction, a cached label and the selected and
 * hovered flags. Its size comes from the constants alone and not from the label, so a change of
 * language does not move the bar's layout.
 */
#pragma once

#include "core/navigation/nav_section.h"

#include <QAbstractButton>

#include <optional>

// One destination of the bottom bar: a primary section, or "More" when it has none.
class BottomBarDestination : public QAbstractButton {
    Q_OBJECT
public:
    explicit BottomBarDestination(std::optional<NavSection> section, QWidget* parent = nullptr);

    const std::optional<NavSection>& section() const { return _section; }
    // When this is true, section() is empty and must not be dereferenced.
    bool isMore() const { return !_section; }
    QString label() const { return _label; }

    void setSelected(bool selected);
    bool isSelected() const { return _selected; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The parts are stacked from the top, 12 + 32 + 4 + 16 = 64, and must stay within this height;
    // the bar itself is fixed to it too.
    static constexpr int kHeight = 80;
    static constexpr int kIndicatorTop = 12;
    static constexpr int kIndicatorWidth = 64;
    static constexpr int kIndicatorHeight = 32;
    static constexpr int kGlyphSize = 24;
    static constexpr int kLabelGap = 4;
    static constexpr int kLabelHeight = 16;
    static constexpr int kSidePadding = 2;

    static QString moreGlyph() { return QStringLiteral("keyboard_control"); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void _retranslate();

    std::optional<NavSection> _section;
    // Rewritten by _retranslate; also serves as tooltip and accessible name.
    QString _label;
    bool _selected = false;
    bool _hovered = false;
};
