/*
 * Presents one section as a clickable row that draws itself from cached state. The label is
 * translated once by _retranslate, in the constructor and on each language change, and both
 * sizeHint and paintEvent read that cached text. Hover, press and keyboard focus change nothing
 * but the tint that paintEvent lays over the row, so the handlers for them only store a flag or
 * ask for a repaint.
 */
#include "core/parts/more_sheet_row.h"

#include "core/parts/app_shell_glyph.h"
#include "core/theme/apply_app_theme.h"
#include "l10n/app_localizations.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

MoreSheetRow::MoreSheetRow(const NavSection& section, bool selected, QWidget* parent)
    : QAbstractButton(parent), _section(section), _selected(selected)
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    _retranslate();
}

QSize MoreSheetRow::sizeHint() const
{
    // Measured in the bodyLarge font that paintEvent draws with. A label 100.2 px wide gives 14 *
    // 2 + 24 + 16 + 101 = 169; rounding up keeps a row of exactly this width from eliding its own
    // label.
    const QFontMetricsF metrics(currentAppTheme().textTheme().bodyLarge.font, this);
    return {kSidePadding * 2 + kGlyphSize + kTitleGap + qCeil(metrics.horizontalAdvance(_label)), kHeight};
}

void MoreSheetRow::_retranslate()
{
    _label = _section.label(AppLocalizations::of(this));
    setAccessibleName(_label);
    // The width hint depends on the label, so the layout has to ask for it again.
    updateGeometry();
    update();
}

void MoreSheetRow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        _retranslate();
    else if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        update();
    QAbstractButton::changeEvent(event);
}

void MoreSheetRow::enterEvent(QEnterEvent* event)
{
    _hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void MoreSheetRow::leaveEvent(QEvent* event)
{
    _hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void MoreSheetRow::keyPressEvent(QKeyEvent* event)
{
    // Enter activates like Space, as in the toolkit's lists.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        // Repeats of a held key go to the base class instead, so one press gives one click.
        click();
        event->accept();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void MoreSheetRow::paintEvent(QPaintEvent*)
{
    const AppTheme& theme = currentAppTheme();
    const TextStyle& title = theme.textTheme().bodyLarge;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);

    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), AppTheme::kListRowRadius, AppTheme::kListRowRadius);
    if (_selected)
        painter.fillPath(shape, theme.accentContainer());
    // Focus alone is not enough, since a mouse click also gives it; the window attribute tells
    // that focus was last moved from the keyboard.
    const bool keyboardFocus = hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange);
    // The tints do not add up: a pressed row gets 0.10 whether or not it is hovered too.
    const qreal layer = isDown() ? 0.10 : ((_hovered || keyboardFocus) ? 0.08 : 0.0);
    if (layer > 0) {
        QColor ink = theme.onSurface();
        ink.setAlphaF(static_cast<float>(layer));
        painter.fillPath(shape, ink);
    }

    const QRectF glyph(kSidePadding, (height() - kGlyphSize) / 2.0, kGlyphSize, kGlyphSize);
    paintNavSectionGlyph(&painter, glyph, _section, _selected, theme.accentInk());

    // The text starts at 14 + 24 + 16 = 54, so a row 200 wide leaves 200 - 54 - 14 = 132 for the
    // label before it is elided.
    const qreal textLeft = glyph.right() + kTitleGap;
    const QRectF text(textLeft, 0, width() - textLeft - kSidePadding, height());
    painter.setFont(title.font);
    painter.setPen(title.color);
    const QString shown = QFontMetricsF(painter.font()).elidedText(_label, Qt::ElideRight, text.width());
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
}
