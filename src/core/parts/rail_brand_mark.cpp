/*
 * Paints a gradient badge with a glyph and, when extended, the product name beside it. The widget
 * has one size for each of its two states, and paintEvent places its parts by the same constants
 * that sizeHint adds up, so the two have to be changed together. The name is measured and drawn in
 * one font, which _nameFont supplies.
 */
#include "core/parts/rail_brand_mark.h"

#include "core/parts/glyph_icon.h"
#include "core/theme/app_fonts.h"
#include "core/theme/app_theme.h"
#include "core/theme/text_style.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr qreal kNamePixelSize = 16.5;
constexpr qreal kNameLineHeight = 1.15;
constexpr int kNameMaxLines = 2;

} // namespace

RailBrandMark::RailBrandMark(QWidget* parent) : QWidget(parent)
{
    // With a fixed policy the hint is the size the layout gives, which paintEvent counts on.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(productName());
}

QString RailBrandMark::productName()
{
    return QStringLiteral("Kestova");
}

void RailBrandMark::setExtended(bool extended)
{
    if (_extended == extended)
        return;
    _extended = extended;
    // The two states differ in width, 80 against 16 + 40 + 12 + 148 + 16 = 232, so a repaint alone
    // would leave the old size.
    updateGeometry();
    update();
}

QFont RailBrandMark::_nameFont() const
{
    return makeFont(kDisplayFontFamily, kNamePixelSize, 600);
}

int RailBrandMark::_nameHeight() const
{
    const QFontMetricsF metrics(_nameFont());
    const qreal line = kNamePixelSize * kNameLineHeight;
    // The height of 1000 is just ample room to wrap in; the width decides the number of lines.
    const QRectF bounds = metrics.boundingRect(QRectF(0, 0, kNameWidth, 1000), Qt::TextWordWrap, productName());
    // Subtracting 0.01 keeps a rounding remainder from counting as a line: a ratio of 1.005 gives
    // 1, not 2. The result is held between 1 and kNameMaxLines.
    const int lines = qBound(1, qCeil(bounds.height() / metrics.lineSpacing() - 0.01), kNameMaxLines);
    // One line gives 18.975, rounded up to 19, and two give 37.95, rounded up to 38. Both are
    // below the badge's 40, so the badge sets the row height in sizeHint.
    return qCeil(lines * line);
}

QSize RailBrandMark::sizeHint() const
{
    if (!_extended)
        return {kCollapsedWidth, kBadgeSide + 2 * kVerticalSpace};
    const int rowHeight = qMax(kBadgeSide, _nameHeight());
    return {kSideSpace + kBadgeSide + kNameGap + kNameWidth + kSideSpace, rowHeight + 2 * kVerticalSpace};
}

void RailBrandMark::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);

    const int rowHeight = height() - 2 * kVerticalSpace;
    // Collapsed, the badge is centred: (80 - 40) / 2 = 20 from the left. Extended, it keeps to the
    // side space so that the name has a fixed start at 16 + 40 + 12 = 68.
    const qreal badgeLeft = _extended ? kSideSpace : (width() - kBadgeSide) / 2.0;
    const QRectF badge(badgeLeft, kVerticalSpace + (rowHeight - kBadgeSide) / 2.0, kBadgeSide, kBadgeSide);

    QLinearGradient gradient(badge.topLeft(), badge.bottomRight());
    gradient.setColorAt(0, QColor(AppTheme::kBrandGradientStart));
    gradient.setColorAt(1, QColor(AppTheme::kBrandGradientEnd));
    QPainterPath shape;
    shape.addRoundedRect(badge, kBadgeRadius, kBadgeRadius);
    painter.fillPath(shape, gradient);

    const QRectF paw(badge.center() - QPointF(kPawSize / 2.0, kPawSize / 2.0), QSizeF(kPawSize, kPawSize));
    paintGlyph(&painter, paw, QStringLiteral("pets"), QColor(0xFFFFFFFF));

    if (!_extended)
        return;
    const QRectF nameBox(badge.right() + kNameGap, kVerticalSpace, kNameWidth, rowHeight);
    painter.setFont(_nameFont());
    painter.setPen(QColor(0xFFFFFFFF));
    painter.drawText(nameBox, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, productName());
}
