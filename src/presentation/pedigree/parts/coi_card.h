#pragma once

#include <QWidget>

class GlyphView;
class KitLabel;

// The coefficient of inbreeding of the shown tree on a rounded box in the theme's highest
// surface colour: the label and the value (one decimal and "%"), the disclaimer below, and
// the incompleteness notice while some shown ancestor is missing.
class CoiCard : public QWidget {
    Q_OBJECT
public:
    explicit CoiCard(QWidget* parent = nullptr);

    void setCoefficient(double coefficient, bool incomplete);

    QString valueText() const;
    bool showsIncompleteNotice() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    KitLabel* _label;
    KitLabel* _value;
    KitLabel* _disclaimer;
    QWidget* _notice;
};
