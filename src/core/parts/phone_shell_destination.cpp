/*
 * Draws a bar destination as an indicator with a glyph centred in it and a one-line label beneath.
 * Without a section, the label and the glyph take their "More" form, and the rest is shared. The
 * selected mark is set from outside through setSelected and is not changed by a click, while hover
 * and press come from the pointer; paintEvent combines them all.
 */
#include "core/parts/phone_shell_destination.h"

#include "core/parts/app_shell_glyph.h"
#include "core/parts/glyph_icon.h"
#include "core/theme/apply_app_theme.h"
#include "l10n/app_localizations.h"

#include <QEvent>
#include <QKeyEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

BottomBarDestination::BottomBarDestination(std::optional<NavSection> section, QWidget* parent)
    : QAbstractButton(parent), _section(std::move(section))
{
    // Reachable with Tab, but a mouse click does not take the focus away from the page.
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    _retranslate();
}

void BottomBarDestination::setSelected(bool selected)
{
    if (_selected == selected)
        return;
    _selected = selected;
    update();
}

QSize BottomBarDestination::sizeHint() const
{
    // Room for the full indicator: 64 + 2 * 2 = 68 wide.
    return {kIndicatorWidth + 2 * kSidePadding, kHeight};
}

QSize BottomBarDestination::minimumSizeHint() const
{
    // Only the glyph has to fit, 24 + 2 * 2 = 28, so a crowded bar can shrink its destinations;
    // paintEvent then narrows the indicator and elides the label.
    return {kGlyphSize + 2 * kSidePadding, kHeight};
}

void BottomBarDestination::_retranslate()
{
    const AppLocalizations& l10n = AppLocalizations::of(this);
    // The section is read only when there is one; an empty optional must not be dereferenced.
    _label = _section ? _section->label(l10n) : l10n.navMore();
    setAccessibleName(_label);
    setToolTip(_label);
    update();
}

void BottomBarDestination::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        _retranslate();
    else if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        update();
    QAbstractButton::changeEvent(event);
}

void BottomBarDestination::enterEvent(QEnterEvent* event)
{
    _hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void BottomBarDestination::leaveEvent(QEvent* event)
{
    _hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void BottomBarDestination::keyPressEvent(QKeyEvent* event)
{
    // Enter activates like Space, as in the toolkit's lists.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        // Key repeats are left to the base class, so holding Enter does not click again and again.
        click();
        event->accept();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void BottomBarDestination::paintEvent(QPaintEvent*)
{
    const AppTheme& theme = currentAppTheme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);

    // At 100 px the indicator keeps its 64 and starts at (100 - 64) / 2 = 18. At 60 px it is cut
    // to 60 - 4 = 56 and starts at 2, so the side padding is kept.
    const qreal indicatorWidth = qMin<qreal>(kIndicatorWidth, width() - 2 * kSidePadding);
    const QRectF indicator((width() - indicatorWidth) / 2.0, kIndicatorTop, indicatorWidth, kIndicatorHeight);
    QPainterPath shape;
    shape.addRoundedRect(indicator, AppTheme::kBottomBarIndicatorRadius, AppTheme::kBottomBarIndicatorRadius);
    if (_selected)
        painter.fillPath(shape, QColor::fromRgba(AppTheme::kBottomBarIndicator));
    // Laid over the selected fill, not instead of it, so a selected destination still reacts to
    // the pointer; press takes precedence over hover.
    const qreal layer = isDown() ? 0.12 : (_hovered ? 0.08 : 0.0);
    if (layer > 0) {
        QColor white(0xFFFFFFFF);
        white.setAlphaF(static_cast<float>(layer));
        painter.fillPath(shape, white);
    }
    // The ring is for keyboard users only. It lies 2 px outside the indicator, and its radius
    // grows by the same 2 so that both curves run parallel.
    if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        painter.setPen(QPen(QColor(AppTheme::kNavigationSelected), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(indicator.adjusted(-2, -2, 2, 2), AppTheme::kBottomBarIndicatorRadius + 2,
                                AppTheme::kBottomBarIndicatorRadius + 2);
    }

    // Glyph colours are fixed; label colours come from the theme.
    const QColor glyphColor(_selected ? AppTheme::kNavigationSelected : AppTheme::kNavigationUnselected);
    // Placed from the centre of the indicator, so it stays in the middle when the indicator is
    // narrowed.
    const QRectF glyph(indicator.center() - QPointF(kGlyphSize / 2.0, kGlyphSize / 2.0), QSizeF(kGlyphSize, kGlyphSize));
    if (_section)
        paintNavSectionGlyph(&painter, glyph, *_section, _selected, glyphColor);
    else
        paintGlyph(&painter, glyph, moreGlyph(), glyphColor);

    painter.setFont(theme.bottomBarLabelFont());
    painter.setPen(theme.bottomBarLabelColor(_selected));
    // The indicator ends at 12 + 32 = 44, so the label takes 48 to 64 and leaves 16 px free below
    // it.
    const QRectF text(kSidePadding, indicator.bottom() + kLabelGap, width() - 2 * kSidePadding, kLabelHeight);
    // Measured with the painter's font, the one the text is drawn in; a label that does not
    // fit ends in "…", centred within the destination.
    const QString shown = QFontMetricsF(painter.font()).elidedText(_label, Qt::ElideRight, text.width());
    painter.drawText(text, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, shown);
}
