/*
 * Paints one entry of the rail as a button and tells the layout how much room it needs. Setters
 * and events change the state flags and ask for a repaint, and paintEvent() reads those flags
 * afresh each time. The label's width is cached in _extendedWidth, filled by the first
 * extendedWidth() call and dropped when the label or the style changes. Hover state comes from
 * enter and leave events, or from followPointer() when the entry moved instead of the pointer.
 */
#include "core/parts/rail_shell_destination.h"

#include "core/parts/app_shell_glyph.h"
#include "core/theme/app_fonts.h"
#include "core/theme/apply_app_theme.h"
#include "core/theme/text_style.h"
#include "l10n/app_localizations.h"

#include <QCursor>
#include <QEvent>
#include <QKeyEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

RailDestination::RailDestination(const NavSection& section, QWidget* parent) : QAbstractButton(parent), _section(section)
{
    // Tab reaches the entry, but a click leaves the keyboard focus where it was.
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    // The width follows the rail, while the height stays at the hint's 56.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    retranslate();
}

QFont RailDestination::labelFont()
{
    return makeFont(kTextFontFamily, 12.5, 600);
}

void RailDestination::setSelected(bool selected)
{
    if (_selected == selected)
        return;
    _selected = selected;
    update();
}

void RailDestination::setExtended(bool extended)
{
    if (_extended == extended)
        return;
    _extended = extended;
    // The narrow rail draws no label, so the tooltip carries it there.
    setToolTip(_extended ? QString() : _label);
    // sizeHint() depends on _extended, so the layout has to ask again.
    updateGeometry();
    update();
}

// A label measuring 61.3 is rounded up to 62 and gives 80 + 62 + 20 = 162.
int RailDestination::extendedWidth() const
{
    // Measured once per label: the rail asks for every destination's width as it lays out.
    if (!_extendedWidth)
        _extendedWidth = kIconColumn + qCeil(QFontMetricsF(labelFont(), this).horizontalAdvance(_label)) + kTrailingSpace;
    return *_extendedWidth;
}

QSize RailDestination::sizeHint() const
{
    return {_extended ? extendedWidth() : kIconColumn, kHeight};
}

// Stays at the icon column even when extended, so a tight rail shortens the label instead of being
// forced wider.
QSize RailDestination::minimumSizeHint() const
{
    return {kIconColumn, kHeight};
}

void RailDestination::retranslate()
{
    _label = _section.label(AppLocalizations::of(this));
    // Must go before the layout asks again, or it would get the old label's width.
    _extendedWidth.reset();
    setAccessibleName(_label);
    setToolTip(_extended ? QString() : _label);
    updateGeometry();
    update();
}

void RailDestination::changeEvent(QEvent* event)
{
    // The rail retranslates its destinations itself, so that it can follow their widths.
    if (event->type() == QEvent::StyleChange)
        _extendedWidth.reset();
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        update();
    QAbstractButton::changeEvent(event);
}

void RailDestination::enterEvent(QEnterEvent* event)
{
    _hovered = true;
    update();
    QAbstractButton::enterEvent(event);
    // Emitted after the flag is set, so a listener already sees isHovered() as true.
    emit pointerEntered();
}

void RailDestination::leaveEvent(QEvent* event)
{
    clearHover();
    QAbstractButton::leaveEvent(event);
    emit pointerLeft();
}

void RailDestination::clearHover()
{
    if (!_hovered)
        return;
    _hovered = false;
    update();
}

void RailDestination::followPointer()
{
    // A hidden entry never counts as hovered, wherever the pointer is.
    const bool hovered = isVisible() && rect().contains(mapFromGlobal(QCursor::pos()));
    if (hovered == _hovered)
        return;
    _hovered = hovered;
    update();
}

void RailDestination::keyPressEvent(QKeyEvent* event)
{
    // Enter activates like Space, as in the toolkit's lists.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        // Goes through click(), so listeners get the same clicked() as from the mouse. Repeats of
        // a held key skip this branch.
        click();
        event->accept();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void RailDestination::paintEvent(QPaintEvent*)
{
    const AppTheme& theme = currentAppTheme();
    const QColor content(_selected ? AppTheme::kNavigationSelected : AppTheme::kNavigationUnselected);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);

    // Centred in the icon column: at height 56 this is a 56 by 32 shape at (12, 12).
    const QRectF indicator((kIconColumn - kIndicatorWidth) / 2.0, (height() - kIndicatorHeight) / 2.0,
                           kIndicatorWidth, kIndicatorHeight);
    QPainterPath indicatorShape;
    indicatorShape.addRoundedRect(indicator, AppTheme::kRailIndicatorRadius, AppTheme::kRailIndicatorRadius);
    if (_selected)
        painter.fillPath(indicatorShape, theme.accentContainer());
    // State layers: white over the dark rail.
    const qreal layer = isDown() ? 0.12 : (_hovered ? 0.08 : 0.0);
    if (layer > 0) {
        QColor white(0xFFFFFFFF);
        white.setAlphaF(static_cast<float>(layer));
        painter.fillPath(indicatorShape, white);
    }
    // The window attribute is set once focus moves by keyboard, so the ring stays hidden for mouse
    // users.
    if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        QPen ring(QColor(AppTheme::kNavigationSelected), 2);
        painter.setPen(ring);
        painter.setBrush(Qt::NoBrush);
        // Two pixels larger on each side, with the radius grown to match so the ring runs parallel
        // to the indicator.
        painter.drawRoundedRect(indicator.adjusted(-2, -2, 2, 2), AppTheme::kRailIndicatorRadius + 2,
                                AppTheme::kRailIndicatorRadius + 2);
    }

    const QRectF glyph(indicator.center() - QPointF(kGlyphSize / 2.0, kGlyphSize / 2.0), QSizeF(kGlyphSize, kGlyphSize));
    paintNavSectionGlyph(&painter, glyph, _section, _selected, content);

    if (!_extended)
        return;
    painter.setFont(labelFont());
    painter.setPen(content);
    // Only half the trailing space is held back. At the full extendedWidth() this leaves 10 pixels
    // beyond the measured label, so rounding cannot elide it.
    const QRectF text(kIconColumn, 0, width() - kIconColumn - kTrailingSpace / 2.0, height());
    // Measured with the painter's font, the one the text is drawn in.
    const QString shown = QFontMetricsF(painter.font()).elidedText(_label, Qt::ElideRight, text.width());
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
}
