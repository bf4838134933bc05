/*
 * Paints a row of count tiles directly, without child labels. CatteryDashboard hands each figure
 * to its tile and reads counts() back from the tiles, so it keeps no copy of its own. A tile looks
 * up the theme and resolves its label at each paint, so a change of theme or language mostly needs
 * a repaint; the accessible name and the layout's size are the exceptions and are renewed in
 * changeEvent.
 */
#include "presentation/breeding/parts/cattery_dashboard.h"

#include "core/theme/apply_app_theme.h"
#include "l10n/app_localizations.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

namespace {

constexpr int kPadding = 12;
constexpr int kRadius = 12;
constexpr int kLabelGap = 4;

QFont countFont()
{
    QFont font = currentAppTheme().textTheme().headlineSmall.font;
    font.setWeight(QFont::Bold);
    return font;
}

QFont labelFont()
{
    return currentAppTheme().textTheme().bodySmall.font;
}

// The text laid out in `width` on at most two lines, the second cut with an ellipsis.
QStringList twoLines(const QString& text, const QFont& font, qreal width)
{
    const QFontMetricsF metrics(font);
    QTextLayout layout(text, font);
    layout.beginLayout();
    QStringList lines;
    while (lines.size() < 2) {
        QTextLine line = layout.createLine();
        // The layout has no text left, so a label that fits on one line ends here.
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        // The second line takes all the text from its start on, not just the part the layout
        // fitted, so that elidedText sees the overflow and marks it. simplified() turns line
        // breaks into spaces, keeping the result on one line.
        if (lines.size() == 1) {
            lines.append(metrics.elidedText(text.mid(line.textStart()).simplified(), Qt::ElideRight, width));
            break;
        }
        lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}

}  // namespace

DashboardTile::DashboardTile(const UiText& label, QWidget* parent) : QWidget(parent), _label(label)
{
    // The height is held at the size hint, so a change of font has to reach the layout through
    // updateGeometry().
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(_label.resolve());
}

void DashboardTile::setCount(int count)
{
    if (_count == count)
        return;
    _count = count;
    update();
}

QSize DashboardTile::sizeHint() const
{
    const QFontMetricsF count(countFont());
    const QFontMetricsF label(labelFont());
    // Room for two label lines is kept even when the label needs one, so tiles in a row agree in
    // height. With a count 32 high and a label spacing of 16 this gives 24 + 32 + 4 + 32 = 92.
    const int height = qCeil(kPadding * 2 + count.height() + kLabelGap + label.lineSpacing() * 2);
    return {120, height};
}

QSize DashboardTile::minimumSizeHint() const
{
    // Only the width may shrink; the height still has to hold the count and both label lines.
    return {64, sizeHint().height()};
}

void DashboardTile::paintEvent(QPaintEvent*)
{
    const AppTheme& theme = currentAppTheme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    box.addRoundedRect(QRectF(rect()), kRadius, kRadius);
    painter.fillPath(box, theme.scheme().surfaceContainerHigh);

    const QRectF inner = QRectF(rect()).adjusted(kPadding, kPadding, -kPadding, -kPadding);
    const QFont count = countFont();
    const QFontMetricsF countMetrics(count);
    painter.setFont(count);
    painter.setPen(theme.accentInk());
    painter.drawText(QRectF(inner.left(), inner.top(), inner.width(), countMetrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, QString::number(_count));

    const QFont label = labelFont();
    const QFontMetricsF labelMetrics(label);
    painter.setFont(label);
    painter.setPen(theme.onSurfaceVariant());
    // The label starts below the full height of the count plus the gap, the same sum that
    // sizeHint() reserves.
    qreal y = inner.top() + countMetrics.height() + kLabelGap;
    for (const QString& line : twoLines(_label.resolve(), label, inner.width())) {
        painter.drawText(QRectF(inner.left(), y, inner.width(), labelMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                         line);
        y += labelMetrics.lineSpacing();
    }
}

void DashboardTile::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // The painted label is resolved again on repaint, but the accessible name is a stored
        // string and would stay in the old language.
        setAccessibleName(_label.resolve());
        update();
    } else if (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange) {
        // Another style can bring other font metrics, on which the size hint depends, so a repaint
        // alone could leave the text cut off.
        updateGeometry();
        update();
    }
}

CatteryDashboard::CatteryDashboard(QWidget* parent)
    : QWidget(parent),
      _breedings(new DashboardTile(&AppLocalizations::breedingDashboardActiveBreedings, this)),
      _litters(new DashboardTile(&AppLocalizations::breedingDashboardActiveLitters, this)),
      _kittens(new DashboardTile(&AppLocalizations::breedingDashboardKittensAvailable, this))
{
    _breedings->setObjectName(u"dashboardActiveBreedings"_qs);
    _litters->setObjectName(u"dashboardActiveLitters"_qs);
    _kittens->setObjectName(u"dashboardKittensAvailable"_qs);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    for (DashboardTile* tile : {_breedings, _litters, _kittens})
        row->addWidget(tile, 1);
}

void CatteryDashboard::setCounts(const CatteryCounts& counts)
{
    _breedings->setCount(counts.activeBreedings);
    _litters->setCount(counts.activeLitters);
    _kittens->setCount(counts.kittensAvailable);
}

CatteryCounts CatteryDashboard::counts() const
{
    // Filled by position, so the order here must match the members of CatteryCounts.
    return {_breedings->count(), _litters->count(), _kittens->count()};
}
