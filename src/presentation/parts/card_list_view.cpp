/*
 * Shows a list of card rows and turns mouse and key input into clicks on a row or on its trailing
 * glyph. A left press stores the row and the part that was hit and passes both to the delegate for
 * painting; the release clears that state first and emits a signal only if it ends on the same
 * part of the same row. The view also replaces the base class's scroll range and decides itself
 * whether the vertical bar shows, so that the room below the last row counts.
 */
#include "presentation/parts/card_list_view.h"

#include "core/theme/apply_app_theme.h"
#include "presentation/parts/card_list_delegate.h"
#include "presentation/parts/theme_roles.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

void setUpCardRows(QListView* view, int rowHeight)
{
    view->setFrameShape(QFrame::NoFrame);
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Without tracking, move events arrive only while a button is held, and mouseMoveEvent() could
    // not follow a hovering pointer.
    view->setMouseTracking(true);
    view->viewport()->setAttribute(Qt::WA_Hover);
    view->viewport()->setAutoFillBackground(false);
    // The rows lie on the page's background.
    QPalette shades = view->palette();
    shades.setColor(QPalette::Base, Qt::transparent);
    view->setPalette(shades);
    // The division is whole: a row height of 70 gives a step of 23 pixels.
    view->verticalScrollBar()->setSingleStep(rowHeight / 3);
    applyPageScrollBar(view);
}

// Replaces the view's whole style sheet. Setting it leads back here through
// CardListView::changeEvent(), where the text is found equal and the chain ends.
void applyPageScrollBar(QListView* view)
{
    const QColor ink = currentAppTheme().onSurface();
    // HexArgb writes the alpha first, the form Qt style sheets read; %1 is the resting handle, %2
    // the hovered or dragged one.
    const QString sheet = QStringLiteral(
                              "QScrollBar:vertical { background: transparent; width: 12px; margin: 2px 2px 2px 2px; }"
                              "QScrollBar::handle:vertical { background: %1; border-radius: 4px; min-height: 40px;"
                              " margin: 0px 2px; }"
                              "QScrollBar::handle:vertical:hover, QScrollBar::handle:vertical:pressed { background: %2; }"
                              "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0px; border: none; }"
                              "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }")
                              .arg(withOpacity(ink, 0.28).name(QColor::HexArgb), withOpacity(ink, 0.5).name(QColor::HexArgb));
    // Setting the sheet sends a style change of its own.
    if (view->styleSheet() != sheet)
        view->setStyleSheet(sheet);
}

CardListView::CardListView(QWidget* parent) : QListView(parent), _delegate(new CardListDelegate(this))
{
    // The view does not own a delegate set on it; the parent given at its creation deletes it.
    setItemDelegate(_delegate);
    setUniformItemSizes(true);
    setUpCardRows(this, CardListDelegate::kRowHeight);
}

void CardListView::changeEvent(QEvent* event)
{
    QListView::changeEvent(event);
    if (event->type() == QEvent::StyleChange)
        applyPageScrollBar(this);
}

void CardListView::setBottomClearance(int pixels)
{
    // The range is worked out again at once, so the new room can be scrolled to without waiting
    // for a resize.
    _bottomClearance = pixels;
    updateGeometries();
}

// The position is in viewport coordinates. A row without glyph text has no trailing part, so a
// click there counts as one on the card.
bool CardListView::_onTrailing(const QModelIndex& index, const QPoint& position) const
{
    return index.isValid() && !index.data(CardListDelegate::TrailingGlyphRole).toString().isEmpty() &&
           CardListDelegate::trailingRect(visualRect(index)).contains(position);
}

void CardListView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const QPoint position = event->position().toPoint();
        const QModelIndex index = indexAt(position);
        // A press in the gap around a card records nothing, so its release emits nothing.
        if (index.isValid() && CardListDelegate::cardRect(visualRect(index)).contains(position)) {
            _pressed = index;
            _pressedOnTrailing = _onTrailing(index, position);
            _delegate->setPressed(index, _pressedOnTrailing);
            viewport()->update(visualRect(index));
        }
    }
    QListView::mousePressEvent(event);
}

void CardListView::mouseReleaseEvent(QMouseEvent* event)
{
    // Copied before _release() clears them. The index is persistent: if the row is removed
    // meanwhile it turns invalid, and the check after the base call stops here.
    const QPersistentModelIndex pressed = _pressed;
    const bool onTrailing = _pressedOnTrailing;
    _release();
    QListView::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || !pressed.isValid())
        return;
    const QPoint position = event->position().toPoint();
    if (indexAt(position) != pressed)
        return;
    // Both ends must lie on the same part: a press on the glyph released on the card emits
    // nothing, and neither does the reverse.
    if (onTrailing) {
        if (_onTrailing(pressed, position))
            emit trailingClicked(pressed);
    } else if (CardListDelegate::cardRect(visualRect(pressed)).contains(position) && !_onTrailing(pressed, position)) {
        emit rowClicked(pressed);
    }
}

void CardListView::mouseMoveEvent(QMouseEvent* event)
{
    _delegate->setPointer(event->position().toPoint());
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid())
        viewport()->update(visualRect(index));
    QListView::mouseMoveEvent(event);
}

void CardListView::leaveEvent(QEvent* event)
{
    _delegate->setPointer(QPoint(-1, -1));
    _release();
    viewport()->update();
    QListView::leaveEvent(event);
}

void CardListView::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (currentIndex().isValid()) {
            emit rowClicked(currentIndex());
            event->accept();
            // Returning keeps the base class from acting on the key as well.
            return;
        }
        break;
    default:
        break;
    }
    QListView::keyPressEvent(event);
}

void CardListView::updateGeometries()
{
    QListView::updateGeometries();
    // Rows are all of one height and the viewport's height does not depend on the vertical
    // bar (there is no horizontal one): the bar is decided from the whole content, the room
    // below included, so that showing it never changes the decision.
    const int rows = model() ? model()->rowCount(rootIndex()) : 0;
    // For example, 10 rows of 72 pixels and a clearance of 80 make 800; a viewport 600 high then
    // scrolls by 200 and shows the bar, one 900 high hides it. An empty list gets no clearance.
    const int content = rows > 0 ? rows * CardListDelegate::kRowHeight + _bottomClearance : 0;
    const int range = qMax(0, content - viewport()->height());
    const Qt::ScrollBarPolicy policy = verticalScrollBarPolicy();
    if (policy == Qt::ScrollBarAsNeeded || policy == _decidedPolicy) {
        // Stored before the policy is set, so that an update caused by the change recognises the
        // policy as this view's own.
        _decidedPolicy = range > 0 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
        if (policy != _decidedPolicy)
            setVerticalScrollBarPolicy(_decidedPolicy);
    }
    verticalScrollBar()->setRange(0, range);
}

void CardListView::_release()
{
    // Repainted before the index is cleared, since the row's rectangle is found through it.
    if (_pressed.isValid())
        viewport()->update(visualRect(_pressed));
    _pressed = QPersistentModelIndex();
    _pressedOnTrailing = false;
    _delegate->setPressed(QModelIndex(), false);
}
