#pragma once

#include <QWidget>

class QVariantAnimation;

// Material's circular progress indicator of unknown duration: an arc in the accent ink
// that turns while the indicator is shown (and stops while it is hidden).
class BusyIndicator : public QWidget {
    Q_OBJECT
public:
    explicit BusyIndicator(int diameter = 40, QWidget* parent = nullptr);

    bool isSpinning() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    int _diameter;
    QVariantAnimation* _turn;
};
