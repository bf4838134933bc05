#include "core/theme/app_style.h"

#include "core/theme/app_theme.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleFactory>
#include <QStyleOption>

namespace {

constexpr int kIndicatorSize = 18;

} // namespace

AppStyle::AppStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
    setTheme(AppTheme::light());
}

void AppStyle::setTheme(const AppTheme& theme)
{
    _checkboxFill = theme.checkboxFill(true);
    _checkboxBorder = theme.onSurfaceVariant();
    _checkColor = theme.checkboxCheckColor();
    _radioSelected = theme.radioFill(true);
    _radioUnselected = theme.radioFill(false);
    _disabled = theme.onSurface();
    _disabled.setAlphaF(0.38f);
}

int AppStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
        return kIndicatorSize;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

void AppStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const
{
    switch (element) {
    case PE_IndicatorCheckBox:
    case PE_IndicatorItemViewItemCheck:
        drawCheckBox(option, painter);
        return;
    case PE_IndicatorRadioButton:
        drawRadioButton(option, painter);
        return;
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void AppStyle::drawCheckBox(const QStyleOption* option, QPainter* painter) const
{
    const bool enabled = option->state & State_Enabled;
    const bool ticked = option->state & (State_On | State_NoChange);
    const qreal side = qMin(option->rect.width(), option->rect.height());
    const QRectF box(option->rect.x() + (option->rect.width() - side) / 2,
                     option->rect.y() + (option->rect.height() - side) / 2, side, side);
    const qreal border = 2.0 * side / kIndicatorSize;
    const qreal radius = AppTheme::kCheckboxRadius * side / kIndicatorSize;

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    if (ticked) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(enabled ? _checkboxFill : _disabled);
        painter->drawRoundedRect(box, radius, radius);
        QPen mark(_checkColor, border, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        painter->setPen(mark);
        painter->setBrush(Qt::NoBrush);
        const qreal u = side / kIndicatorSize;
        if (option->state & State_NoChange) {
            painter->drawLine(QPointF(box.left() + 5 * u, box.center().y()),
                              QPointF(box.right() - 5 * u, box.center().y()));
        } else {
            QPainterPath check(QPointF(box.left() + 4.5 * u, box.top() + 9.5 * u));
            check.lineTo(box.left() + 7.5 * u, box.top() + 12.5 * u);
            check.lineTo(box.left() + 13.5 * u, box.top() + 6 * u);
            painter->drawPath(check);
        }
    } else {
        painter->setPen(QPen(enabled ? _checkboxBorder : _disabled, border));
        painter->setBrush(Qt::NoBrush);
        const qreal inset = border / 2;
        painter->drawRoundedRect(box.adjusted(inset, inset, -inset, -inset), radius, radius);
    }
    painter->restore();
}

void AppStyle::drawRadioButton(const QStyleOption* option, QPainter* painter) const
{
    const bool enabled = option->state & State_Enabled;
    const bool selected = option->state & State_On;
    const qreal side = qMin(option->rect.width(), option->rect.height());
    const QPointF centre = QRectF(option->rect).center();
    const qreal border = 2.0 * side / kIndicatorSize;
    const QColor color = !enabled ? _disabled : selected ? _radioSelected : _radioUnselected;

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(QPen(color, border));
    painter->setBrush(Qt::NoBrush);
    const qreal ring = side / 2 - border / 2;
    painter->drawEllipse(centre, ring, ring);
    if (selected) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(color);
        const qreal dot = side * 5 / kIndicatorSize;
        painter->drawEllipse(centre, dot, dot);
    }
    painter->restore();
}
