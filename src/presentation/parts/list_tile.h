#pragma once

#include "presentation/parts/ui_text.h"

#include <QWidget>

class QHBoxLayout;
class KitLabel;

// One row of a list: a leading avatar or glyph, a title, an optional subtitle and
// trailing widgets (buttons, chips). A clickable tile shows hover and press states and
// emits clicked() on a click or on Enter or Space; clicks on trailing buttons stay with
// those buttons.
class ListTile : public QWidget {
    Q_OBJECT
public:
    explicit ListTile(QWidget* parent = nullptr);

    // The tile takes the widget (an Avatar, a GlyphView ...), replacing the previous one.
    void setLeading(QWidget* leading);
    // A glyph in the accent ink, the list-row glyph colour.
    void setLeadingGlyph(const QString& glyph);
    QWidget* leading() const { return _leading; }

    void setTitle(const UiText& title);
    void setSubtitle(const UiText& subtitle);
    QString title() const;
    QString subtitle() const;
    // Title and subtitle wrap onto further lines instead of being cut short.
    void setTextWrapped(bool wrapped);

    // Trailing widgets, in the order added.
    void addTrailing(QWidget* widget);

    void setClickable(bool clickable);
    bool isClickable() const { return _clickable; }
    void setSelected(bool selected);
    bool isSelected() const { return _selected; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QHBoxLayout* _row;
    QWidget* _leading = nullptr;
    KitLabel* _title;
    KitLabel* _subtitle;
    QHBoxLayout* _trailing;
    bool _clickable = false;
    bool _selected = false;
    bool _hovered = false;
    bool _pressed = false;
    bool _keyboardFocus = false;
};
