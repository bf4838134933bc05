#pragma once

#include <QWidget>

// The brand mark at the head of the navigation rail: the paw badge alone on the collapsed
// rail, the badge and the product name on the extended one.
class RailBrandMark : public QWidget {
    Q_OBJECT
public:
    explicit RailBrandMark(QWidget* parent = nullptr);

    void setExtended(bool extended);
    bool isExtended() const { return _extended; }
    bool showsProductName() const { return _extended; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // The product name as drawn; never translated.
    static QString productName();

    static constexpr int kBadgeSide = 40;
    static constexpr int kBadgeRadius = 12;
    static constexpr int kPawSize = 20;
    static constexpr int kVerticalSpace = 20;
    static constexpr int kSideSpace = 16;
    static constexpr int kNameGap = 12;
    static constexpr int kNameWidth = 148;
    // Width of the collapsed rail, in which the badge is centred.
    static constexpr int kCollapsedWidth = 80;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont _nameFont() const;
    int _nameHeight() const;

    bool _extended = false;
};
