#pragma once

#include <QFrame>

class KitLabel;

// The fixed card on ethical breeding: a heart glyph and the title in bold over the body
// text, on the secondary container colour. It has no controls.
class EthicalBreedingPrinciplesCard : public QFrame {
    Q_OBJECT
public:
    explicit EthicalBreedingPrinciplesCard(QWidget* parent = nullptr);

    QString title() const;
    QString body() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    KitLabel* _title;
    KitLabel* _body;
};
