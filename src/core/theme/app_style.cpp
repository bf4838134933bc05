/*
 * Draws check boxes, radio buttons and the state layers of buttons over a Fusion base. setTheme
 * copies the needed colours out of the theme and the drawing methods read those copies, so the
 * theme object need not outlive the call. Buttons take a second path: polish installs the style as
 * an event filter on them, and the filter lets a button paint itself before blending a layer over
 * it. layeredButton decides which widgets take that path; polish, unpolish, the filter and the
 * focus frame all ask it.
 */
#include "core/theme/app_style.h"

#include "core/theme/app_theme.h"

#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolButton>

namespace {

// Side of both indicators in logical pixels, and the unit of their drawing: the lengths below are
// meant for an 18-pixel box and are scaled by side / 18.
constexpr int kIndicatorSize = 18;

// The opacities of Material's state layers.
constexpr qreal kHoverLayer = 0.08;
constexpr qreal kPressLayer = 0.10;
constexpr qreal kFocusLayer = 0.10;

// Push and tool buttons drawn by the style sheet; a field's own action buttons draw themselves.
QAbstractButton* layeredButton(QObject* object)
{
    if (auto* push = qobject_cast<QPushButton*>(object))
        return push;
    auto* tool = qobject_cast<QToolButton*>(object);
    // A tool button without a parent passes, since casting a null parent gives null. A null object
    // fails both casts and ends in null, which drawPrimitive relies on when it has no widget.
    if (tool && !qobject_cast<QLineEdit*>(tool->parentWidget()))
        return tool;
    return nullptr;
}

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
    // The text colour at 38 % opacity, so what lies beneath a disabled indicator shows through.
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

void AppStyle::polish(QWidget* widget)
{
    QProxyStyle::polish(widget);
    if (layeredButton(widget)) {
        // Hover makes Qt repaint the button when the pointer enters or leaves; without it the
        // layer would not follow the pointer. Installing the same filter again keeps just one, so
        // a repeated polish does not double the layer.
        widget->setAttribute(Qt::WA_Hover);
        widget->installEventFilter(this);
    }
}

void AppStyle::unpolish(QWidget* widget)
{
    if (layeredButton(widget))
        widget->removeEventFilter(this);
    QProxyStyle::unpolish(widget);
}

QPainterPath AppStyle::buttonShape(const QWidget& button)
{
    const QRectF bounds(button.rect());
    // Half the shorter side: 100 by 40 gives radius 20 and round ends, 40 by 40 a circle.
    const qreal radius = qMin(bounds.width(), bounds.height()) / 2;
    QPainterPath shape;
    shape.addRoundedRect(bounds, radius, radius);
    return shape;
}

qreal AppStyle::stateLayerOpacity(const QAbstractButton& button)
{
    // The first test that holds decides, and layers do not add up: a button pressed, focused and
    // hovered gets 0.10, not 0.28.
    if (!button.isEnabled())
        return 0;
    if (button.isDown())
        return kPressLayer;
    // Qt sets this attribute on the window when focus moves by keyboard, so focus gained by mouse
    // alone brings no layer.
    if (button.hasFocus() && button.window()->testAttribute(Qt::WA_KeyboardFocusChange))
        return kFocusLayer;
    return button.underMouse() ? kHoverLayer : 0;
}

bool AppStyle::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Paint)
        return QProxyStyle::eventFilter(watched, event);
    QAbstractButton* button = layeredButton(watched);
    const qreal opacity = button ? stateLayerOpacity(*button) : 0;
    if (opacity <= 0)
        return QProxyStyle::eventFilter(watched, event);
    // The button draws itself, then its layer goes over it in the colour of its content.
    static_cast<QObject*>(button)->event(event);
    // This painter opens after the button's own painting has ended, as a widget takes one painter
    // at a time. The direct call to event() bypasses event filters, so this one is not entered
    // again; the cast is needed because QWidget makes event() protected.
    QPainter painter(button);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QColor ink = button->palette().color(QPalette::ButtonText);
    ink.setAlphaF(static_cast<float>(opacity));
    painter.fillPath(buttonShape(*button), ink);
    // Stops the event here; otherwise the button would paint a second time and cover the layer.
    return true;
}

void AppStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const
{
    switch (element) {
    case PE_FrameFocusRect:
        // Buttons show keyboard focus by their state layer.
        if (layeredButton(const_cast<QWidget*>(widget)))
            return;
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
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
    // A partly checked box counts as ticked: it gets the same fill, with a dash for its mark.
    const bool ticked = option->state & (State_On | State_NoChange);
    const qreal side = qMin(option->rect.width(), option->rect.height());
    // The largest square that fits, centred: a rect 30 wide and 18 high gives a square of 18,
    // moved 6 to the right.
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
        // A pen straddles its path, so the path moves in by half the border: at side 18 it runs 1
        // inside the edge and the line, 2 wide, stays within the box.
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
    // At side 18 the radius is 9 - 1 = 8, so the line, 2 wide, ends at 9, the edge of the square.
    const qreal ring = side / 2 - border / 2;
    painter->drawEllipse(centre, ring, ring);
    if (selected) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(color);
        // A radius, not a diameter: at side 18 the dot is 10 across and leaves a gap of 2 to the
        // ring's inner edge at 7.
        const qreal dot = side * 5 / kIndicatorSize;
        painter->drawEllipse(centre, dot, dot);
    }
    painter->restore();
}
