#pragma once

#include "core/navigation/nav_section.h"

#include <QAbstractButton>

#include <optional>

// One destination of the navigation rail: the section's glyph on the selection indicator
// and, on the extended rail, its label beside it.
class RailDestination : public QAbstractButton {
    Q_OBJECT
public:
    RailDestination(const NavSection& section, QWidget* parent = nullptr);

    const NavSection& section() const { return _section; }
    QString label() const { return _label; }

    void setSelected(bool selected);
    bool isSelected() const { return _selected; }
    void setExtended(bool extended);
    bool isExtended() const { return _extended; }

    // Reads the label again from the current catalog.
    void retranslate();

    // Whether the pointer is over the destination; followPointer() checks again where the
    // pointer is, for when the destination moved under a still pointer (the rail scrolled).
    bool isHovered() const { return _hovered; }
    void followPointer();
    void clearHover();

    // The width the extended destination needs for its label.
    int extendedWidth() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    static constexpr int kHeight = 56;
    static constexpr int kIconColumn = 80;
    static constexpr int kIndicatorWidth = 56;
    static constexpr int kIndicatorHeight = 32;
    static constexpr int kGlyphSize = 24;
    static constexpr int kTrailingSpace = 20;

    static QFont labelFont();

signals:
    // The toolkit's own enter and leave; after a scroll they may name another
    // destination than the one that shows the hover look.
    void pointerEntered();
    void pointerLeft();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    NavSection _section;
    QString _label;
    mutable std::optional<int> _extendedWidth;
    bool _selected = false;
    bool _extended = false;
    bool _hovered = false;
};
