/*
 * Draws a spinning arc from a single looping animation value that runs from 0 to 1. Each change of
 * the value asks for a repaint, and paintEvent works out the whole arc from it, so no other state
 * is kept between frames. Showing the widget starts the animation and hiding it stops it, so a
 * hidden indicator causes no repaints.
 */
#include "presentation/parts/busy_indicator.h"

#include "core/theme/apply_app_theme.h"

#include <QPainter>
#include <QVariantAnimation>
#include <QtMath>

namespace {

constexpr int kCycleMs = 1333 * 4;

} // namespace

BusyIndicator::BusyIndicator(int diameter, QWidget* parent)
    : QWidget(parent), _diameter(diameter), _turn(new QVariantAnimation(this))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAttribute(Qt::WA_TranslucentBackground);
    _turn->setStartValue(0.0);
    _turn->setEndValue(1.0);
    _turn->setDuration(kCycleMs);
    _turn->setLoopCount(-1);
    connect(_turn, &QVariantAnimation::valueChanged, this, [this] { update(); });
}

bool BusyIndicator::isSpinning() const
{
    return _turn->state() == QAbstractAnimation::Running;
}

QSize BusyIndicator::sizeHint() const
{
    return {_diameter, _diameter};
}

void BusyIndicator::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    _turn->start();
}

void BusyIndicator::hideEvent(QHideEvent* event)
{
    _turn->stop();
    QWidget::hideEvent(event);
}

void BusyIndicator::paintEvent(QPaintEvent*)
{
    // Over one cycle the arc's head runs ahead and its tail catches up four times while
    // the whole turns; the arc is 270° long at most and never shorter than 10°.
    const qreal t = _turn->currentValue().toReal();
    // At t = 0.05 the phase is 0.5: grow is 1 and shrink 0, so the head stands at 260 and the tail
    // at 0.
    const qreal phase = std::fmod(t * 4 + 0.3, 1.0);
    const qreal grow = phase < 0.5 ? phase * 2 : 1.0;
    const qreal shrink = phase < 0.5 ? 0.0 : (phase - 0.5) * 2;
    const auto ease = [](qreal x) { return 0.5 - std::cos(x * M_PI) / 2; };
    const qreal head = ease(grow) * 260;
    const qreal tail = ease(shrink) * 260;
    const qreal rotation = t * 360 * 3 + std::floor(t * 4) * 260;
    const qreal span = qMax<qreal>(10, head - tail);

    const qreal stroke = qMax(3.0, _diameter / 10.0);
    // The pen is centred on its path, so the arc is inset: diameter 40 gives stroke 4, side 36 and
    // offset 2.
    const qreal side = qMin(width(), height()) - stroke;
    const QRectF arc((width() - side) / 2, (height() - side) / 2, side, side);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(currentAppTheme().accentInk(), stroke);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    const qreal start = 90 - rotation - tail;
    // Qt counts arcs in sixteenths of a degree, counter-clockwise from three o'clock; the negative
    // span runs clockwise.
    painter.drawArc(arc, qRound(start * 16), qRound(-span * 16));
}
