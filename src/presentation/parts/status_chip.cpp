/*
 * Paints a rounded label with an optional glyph, either as a widget or straight onto a caller's
 * painter. The static size and paint functions carry the whole layout, and the widget only feeds
 * them its state, so both uses look alike. The resolved text is kept beside its source and
 * resolved again when the text is set or the language changes. Changes that can alter the width
 * also ask the layout for new geometry.
 */
#include "presentation/parts/status_chip.h"

#include "core/theme/apply_app_theme.h"
#include "presentation/parts/kit_glyph.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>

namespace {

constexpr int kHeight = 24;
constexpr int kPadding = 10;
constexpr int kGlyph = 16;
constexpr int kGlyphGap = 4;

struct ChipColors {
    QColor fill;
    QColor border;
    QColor content;
};

ChipColors colorsOf(StatusChip::Tone tone, const AppTheme& theme)
{
    switch (tone) {
    case StatusChip::Tone::Accent:
        return {theme.accentContainer(), Qt::transparent, theme.accentInk()};
    case StatusChip::Tone::Error:
        return {theme.scheme().errorContainer, Qt::transparent, theme.scheme().onErrorContainer};
    case StatusChip::Tone::Neutral:
        break;
    }
    return {theme.cardColor(), theme.outline(), theme.onSurfaceVariant()};
}

} // namespace

StatusChip::StatusChip(const UiText& text, Tone tone, QWidget* parent) : QWidget(parent), _text(text), _tone(tone)
{
    _shown = _text.resolve();
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    setAttribute(Qt::WA_TranslucentBackground);
}

void StatusChip::setText(const UiText& text)
{
    _text = text;
    _shown = _text.resolve();
    updateGeometry();
    update();
}

void StatusChip::setTone(Tone tone)
{
    // The tone only picks colours, so a repaint is enough and the geometry stays.
    _tone = tone;
    update();
}

void StatusChip::setGlyph(const QString& glyph)
{
    _glyph = glyph;
    updateGeometry();
    update();
}

QSize StatusChip::sizeHint() const
{
    return sizeFor(_shown, !_glyph.isEmpty());
}

QSize StatusChip::minimumSizeHint() const
{
    const QSize full = sizeHint();
    // Room for the ellipsis alone. The smaller width wins, so a text narrower than "…" never gets
    // a minimum above its size hint.
    return {qMin(full.width(), sizeFor(QStringLiteral("…"), !_glyph.isEmpty()).width()), full.height()};
}

QSize StatusChip::sizeFor(const QString& text, bool withGlyph)
{
    const QFontMetricsF metrics(currentAppTheme().chipFont());
    const qreal glyph = withGlyph ? kGlyph + kGlyphGap : 0;
    // Rounded up so that the text fits without being cut: with a glyph and a text 31.2 wide, 20 +
    // 20 + 31.2 gives 72, which leaves 32 for the text.
    return {qCeil(kPadding * 2 + glyph + metrics.horizontalAdvance(text)), kHeight};
}

void StatusChip::paint(QPainter* painter, const QRectF& rect, const QString& text, const QString& glyph, Tone tone,
                       const AppTheme& theme)
{
    const ChipColors colors = colorsOf(tone, theme);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // Half a unit inwards on each side, so the 1 wide border stays inside the rectangle; a height
    // of 24 becomes 23 with a radius of 11.5.
    const QRectF shape = rect.adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = shape.height() / 2;
    painter->setPen(colors.border.alpha() ? QPen(colors.border, 1) : Qt::NoPen);
    painter->setBrush(colors.fill);
    painter->drawRoundedRect(shape, radius, radius);
    qreal left = rect.left() + kPadding;
    if (!glyph.isEmpty()) {
        paintKitGlyph(painter, QRectF(left, rect.center().y() - kGlyph / 2.0, kGlyph, kGlyph), glyph, colors.content);
        left += kGlyph + kGlyphGap;
    }
    painter->setFont(theme.chipFont());
    painter->setPen(colors.content);
    // A rectangle narrower than the paddings and glyph would give a negative width, hence the
    // floor of 0.
    const QRectF area(left, rect.top(), qMax<qreal>(0, rect.right() - kPadding - left), rect.height());
    // Measured with the painter's font, the one the text is drawn in.
    const QString shown = QFontMetricsF(painter->font()).elidedText(text, Qt::ElideRight, area.width());
    painter->drawText(area, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, shown);
    painter->restore();
}

void StatusChip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QSize size = sizeHint();
    // The real width, not the hinted one, so that a squeezed chip cuts its text; a taller widget
    // centres the chip.
    const QRectF area(0, (height() - size.height()) / 2.0, width(), size.height());
    paint(&painter, area, _shown, _glyph, _tone, currentAppTheme());
}

void StatusChip::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && _text.isCatalogText()) {
        _shown = _text.resolve();
        updateGeometry();
        update();
    }
    QWidget::changeEvent(event);
}
