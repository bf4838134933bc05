/*
 * Lays out a list row and turns mouse and key input into clicked(). The event handlers keep hover,
 * press and keyboard focus in flags and ask for a repaint; paintEvent() works out the look from
 * those flags and from the selected and clickable state. A mouse click needs a press and a release
 * in turn, linked by the press flag, while a key emits at once.
 */
#include "presentation/parts/list_tile.h"

#include "core/theme/apply_app_theme.h"
#include "presentation/parts/glyph_view.h"
#include "presentation/parts/kit_label.h"

#include <QEnterEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

ListTile::ListTile(QWidget* parent)
    : QWidget(parent),
      _row(new QHBoxLayout(this)),
      _title(new KitLabel(themeTextFont(&TextTheme::bodyLarge), &AppTheme::onSurface, this)),
      _subtitle(new KitLabel(themeTextFont(&TextTheme::bodyMedium), &AppTheme::onSurfaceVariant, this)),
      _trailing(new QHBoxLayout)
{
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    _row->setContentsMargins(14, 8, 10, 8);
    _row->setSpacing(16);
    _title->setElided(true);
    _subtitle->setElided(true);
    _subtitle->hide();
    auto* texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(2);
    texts->addWidget(_title);
    texts->addWidget(_subtitle);
    // The texts take the spare width, which pushes the trailing widgets to the right edge.
    _row->addLayout(texts, 1);
    _trailing->setContentsMargins(0, 0, 0, 0);
    _trailing->setSpacing(4);
    _row->addLayout(_trailing);
    setMinimumHeight(56);
}

void ListTile::setLeading(QWidget* leading)
{
    // Deleting the old widget also takes it out of the row. Passing null just clears the place.
    delete _leading;
    _leading = leading;
    if (leading)
        _row->insertWidget(0, leading, 0, Qt::AlignVCenter);
}

void ListTile::setLeadingGlyph(const QString& glyph)
{
    setLeading(new GlyphView(glyph, 24, &AppTheme::accentInk));
}

void ListTile::setTitle(const UiText& title)
{
    _title->setText(title);
}

void ListTile::setSubtitle(const UiText& subtitle)
{
    _subtitle->setText(subtitle);
    // A hidden label takes no room in the column, so a lone title stays vertically centred.
    _subtitle->setVisible(!subtitle.isEmpty());
    setMinimumHeight(subtitle.isEmpty() ? 56 : 72);
}

QString ListTile::title() const
{
    return _title->text();
}

QString ListTile::subtitle() const
{
    return _subtitle->text();
}

void ListTile::setTextWrapped(bool wrapped)
{
    // Eliding and wrapping exclude each other, so both labels switch them in opposite directions.
    for (KitLabel* label : {_title, _subtitle}) {
        label->setElided(!wrapped);
        label->setWordWrap(wrapped);
    }
    // A fixed height would cut the wrapped lines off.
    QSizePolicy policy(QSizePolicy::Preferred, wrapped ? QSizePolicy::Minimum : QSizePolicy::Fixed);
    // Wrapped text grows taller as the row gets narrower, so the layout has to ask for the height
    // at a given width.
    policy.setHeightForWidth(wrapped);
    setSizePolicy(policy);
}

void ListTile::addTrailing(QWidget* widget)
{
    _trailing->addWidget(widget, 0, Qt::AlignVCenter);
}

void ListTile::setClickable(bool clickable)
{
    _clickable = clickable;
    // StrongFocus takes focus by Tab as well as by click; a tile that is not clickable is skipped
    // in the Tab order.
    setFocusPolicy(clickable ? Qt::StrongFocus : Qt::NoFocus);
    setCursor(clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    update();
}

void ListTile::setSelected(bool selected)
{
    _selected = selected;
    update();
}

void ListTile::paintEvent(QPaintEvent*)
{
    const bool layer = _clickable && isEnabled() && (_hovered || _pressed);
    const bool focusRing = _clickable && _keyboardFocus && hasFocus();
    // A plain tile paints nothing and lets what is behind it show through.
    if (!_selected && !layer && !focusRing)
        return;
    const AppTheme& theme = currentAppTheme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal radius = AppTheme::kListRowRadius;
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), radius, radius);
    // The order matters: the selection fill goes down first, the translucent hover or press layer
    // tints it, and the focus ring comes last so that neither covers it.
    if (_selected)
        painter.fillPath(shape, theme.accentContainer());
    // A press wins over hover: 0.10 opacity while pressed, 0.08 when the pointer is merely over
    // the tile.
    if (layer)
        painter.fillPath(shape, withOpacity(theme.onSurface(), _pressed ? 0.10 : 0.08));
    if (focusRing) {
        painter.setPen(QPen(theme.accentInk(), 2));
        // The pen is 2 wide and centred on its path, so an inset of 1 keeps the whole ring inside
        // the tile; the radius shrinks by the same 1 to stay parallel to the edge.
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), radius - 1, radius - 1);
    }
}

void ListTile::focusInEvent(QFocusEvent* event)
{
    // The ring is for keyboard users: focus gained by a click or in another way leaves the flag
    // false.
    _keyboardFocus = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    update();
    QWidget::focusInEvent(event);
}

void ListTile::focusOutEvent(QFocusEvent* event)
{
    _keyboardFocus = false;
    update();
    QWidget::focusOutEvent(event);
}

void ListTile::mousePressEvent(QMouseEvent* event)
{
    if (_clickable && event->button() == Qt::LeftButton) {
        _pressed = true;
        update();
        // Accepting keeps the press from going on to the parent widget.
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void ListTile::mouseReleaseEvent(QMouseEvent* event)
{
    if (_clickable && event->button() == Qt::LeftButton && _pressed) {
        // Cleared before the signal, so a slot meets the tile in its released state. This also
        // happens when the release falls outside the tile, which cancels the click.
        _pressed = false;
        update();
        if (rect().contains(event->position().toPoint()))
            emit clicked();
        event->accept();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void ListTile::keyPressEvent(QKeyEvent* event)
{
    if (_clickable && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space)) {
        emit clicked();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ListTile::enterEvent(QEnterEvent* event)
{
    _hovered = true;
    update();
    QWidget::enterEvent(event);
}

void ListTile::leaveEvent(QEvent* event)
{
    _hovered = false;
    // Leaving also drops the press, so a release that comes afterwards emits nothing.
    _pressed = false;
    update();
    QWidget::leaveEvent(event);
}
