#pragma once

#include <QFrame>

class QVBoxLayout;

// A card: the card colour, a thin border in the outline variant and rounded corners,
// with the theme's margin around it. Content goes into contentLayout().
class Card : public QFrame {
    Q_OBJECT
public:
    // `padding` is the space between the border and the content on every side.
    explicit Card(QWidget* parent = nullptr, int padding = 16);

    QVBoxLayout* contentLayout() const { return _content; }
    void addWidget(QWidget* widget);

private:
    QVBoxLayout* _content;
};
