/*
 * Draws task rows as headings and cards and turns clicks and keys on them into requests, leaving
 * the tasks themselves unchanged. The delegate defines the geometry of a card and its check area,
 * and the view uses the same functions for hit testing, so drawing and clicking have to change
 * together. A press is remembered in both objects: the view needs it to recognize a completed
 * click, the delegate to tint the card. The row kind read from the model decides height, painting
 * and whether input is handled.
 */
#include "presentation/tasks/parts/task_list_view.h"

#include "core/theme/apply_app_theme.h"
#include "presentation/parts/card_list_view.h"
#include "presentation/parts/kit_glyph.h"
#include "presentation/parts/theme_roles.h"
#include "presentation/tasks/parts/overdue_color.h"
#include "presentation/tasks/parts/task_list_model.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>

namespace {

constexpr int kVerticalMargin = 4;
constexpr int kPadding = 16;
constexpr int kChevron = 24;

// An invalid index yields 0, which is the header kind, so callers that may hold one must check
// validity first.
TaskListModel::RowKind kindOf(const QModelIndex& index)
{
    return static_cast<TaskListModel::RowKind>(index.data(TaskListModel::KindRole).toInt());
}

}  // namespace

// The margins come off each row, so neighbouring cards are 8 pixels apart and an 80-pixel row
// holds a 72-pixel card.
QRect TaskListDelegate::cardRect(const QRect& row)
{
    return row.adjusted(kHorizontalMargin, kVerticalMargin, -kHorizontalMargin, -kVerticalMargin);
}

// The target is larger than the drawn box: 16 + 20 + 16 = 52 pixels wide and as high as the card.
QRect TaskListDelegate::checkRect(const QRect& row)
{
    const QRect card = cardRect(row);
    return QRect(card.left(), card.top(), kPadding + kCheckSide + kPadding, card.height());
}

// Heights depend only on the row kind, which lets contentsHeight() add them up without laying out
// text. The width has a floor of 200 for an option whose rectangle is still narrow or empty.
QSize TaskListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const int width = qMax(option.rect.width(), 200);
    switch (kindOf(index)) {
    case TaskListModel::RowKind::header: return {width, kHeaderHeight};
    case TaskListModel::RowKind::task: return {width, kTaskHeight};
    case TaskListModel::RowKind::clearance: return {width, TaskListModel::kClearance};
    }
    return {width, kTaskHeight};
}

void TaskListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const AppTheme& theme = currentAppTheme();
    const TextTheme& text = theme.textTheme();
    const QRect row = option.rect;
    const auto kind = kindOf(index);
    // This return comes before save(), so it needs no matching restore(); the later exits do.
    if (kind == TaskListModel::RowKind::clearance)
        return;

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (kind == TaskListModel::RowKind::header) {
        QFont font = text.titleSmall.font;
        font.setWeight(QFont::DemiBold);
        painter->setFont(font);
        const auto group = static_cast<TaskListModel::Group>(index.data(TaskListModel::GroupRole).toInt());
        painter->setPen(group == TaskListModel::Group::overdue ? overdueColor() : theme.scheme().primary);
        const QRect area = row.adjusted(kHorizontalMargin + 4, 12, -kHorizontalMargin, -4);
        painter->drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          QFontMetrics(font).elidedText(index.data().toString(), Qt::ElideRight, area.width()));
        painter->restore();
        return;
    }

    // The half-pixel inset puts the one-pixel outline on pixel centres, which keeps its straight
    // edges sharp.
    const QRectF card = QRectF(cardRect(row)).adjusted(0.5, 0.5, -0.5, -0.5);
    const bool hovered = option.state & QStyle::State_MouseOver;
    const bool pressed = _pressed.isValid() && _pressed == index;
    QPainterPath shape;
    shape.addRoundedRect(card, AppTheme::kCardRadius, AppTheme::kCardRadius);
    painter->fillPath(shape, theme.cardColor());
    if (pressed)
        painter->fillPath(shape, withOpacity(theme.onSurface(), 0.10));
    else if (hovered)
        painter->fillPath(shape, withOpacity(theme.onSurface(), 0.05));
    // The item state alone is not enough: the widget must hold the keyboard focus too before the
    // thicker accent outline is drawn.
    const bool focused = (option.state & QStyle::State_HasFocus) && option.widget && option.widget->hasFocus();
    painter->setPen(focused ? QPen(theme.accentInk(), 2) : QPen(theme.outlineVariant(), 1));
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(card, AppTheme::kCardRadius, AppTheme::kCardRadius);

    // The check box.
    const bool done = index.data(TaskListModel::CompletedRole).toBool();
    // The box is centred vertically on the card and starts one padding from its left edge, in the
    // middle of the area that checkRect() reports.
    const QRectF box(card.left() + kPadding, card.center().y() - kCheckSide / 2.0, kCheckSide, kCheckSide);
    if (done) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(theme.checkboxFill(true));
        painter->drawRoundedRect(box, 4, 4);
        QPen check(theme.checkboxCheckColor(), 2.2);
        check.setCapStyle(Qt::RoundCap);
        check.setJoinStyle(Qt::RoundJoin);
        painter->setPen(check);
        const QPointF a(box.left() + 4.5, box.center().y() + 0.5);
        const QPointF b(box.left() + 8.5, box.bottom() - 5);
        const QPointF c(box.right() - 4, box.top() + 5.5);
        painter->drawPolyline(QList<QPointF>{a, b, c});
    } else {
        painter->setPen(QPen(theme.onSurfaceVariant(), 2));
        painter->setBrush(Qt::NoBrush);
        // The inset of 1 keeps the two-pixel outline within the box, so the open and the filled
        // state have the same outer size.
        painter->drawRoundedRect(box.adjusted(1, 1, -1, -1), 3, 3);
    }

    // The chevron.
    const QRectF chevron(card.right() - kPadding - kChevron + 4, card.center().y() - kChevron / 2.0, kChevron, kChevron);
    paintKitGlyph(painter, chevron, u"chevron_right"_qs, theme.onSurfaceVariant());

    // Title and subtitle.
    const qreal left = box.right() + kPadding;
    // The text takes what is left between box and chevron. In a 400-pixel row the inset card is
    // 375 wide: the chevron starts at 339, the text at 52, and 339 - 8 - 52 leaves 279. A very
    // narrow row gives 0 rather than a negative width.
    const qreal width = qMax<qreal>(0, chevron.left() - 8 - left);
    QFont titleFont = text.bodyLarge.font;
    titleFont.setStrikeOut(done);
    const QFontMetricsF titleMetrics(titleFont);
    const QFontMetricsF subtitleMetrics(text.bodyMedium.font);
    const QString subtitle = index.data(TaskListModel::SubtitleRole).toString();
    // Title and subtitle are centred as one block with a gap of 2 between them; without a subtitle
    // the title alone is centred.
    const qreal height = titleMetrics.height() + (subtitle.isEmpty() ? 0 : subtitleMetrics.height() + 2);
    qreal top = card.center().y() - height / 2;
    painter->setFont(titleFont);
    painter->setPen(done ? theme.onSurfaceVariant() : theme.onSurface());
    painter->drawText(QRectF(left, top, width, titleMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      titleMetrics.elidedText(index.data().toString(), Qt::ElideRight, width));
    if (!subtitle.isEmpty()) {
        top += titleMetrics.height() + 2;
        painter->setFont(text.bodyMedium.font);
        painter->setPen(theme.onSurfaceVariant());
        painter->drawText(QRectF(left, top, width, subtitleMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          subtitleMetrics.elidedText(subtitle, Qt::ElideRight, width));
    }
    painter->restore();
}

TaskListView::TaskListView(QWidget* parent) : QListView(parent), _delegate(new TaskListDelegate(this))
{
    setItemDelegate(_delegate);
    setUpCardRows(this, TaskListDelegate::kTaskHeight);
}

// The height is measured during this call, so a fitted list whose rows change needs the call again
// to match them.
void TaskListView::setFitToContents(bool fit)
{
    _fitToContents = fit;
    setVerticalScrollBarPolicy(fit ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    setSizePolicy(QSizePolicy::Expanding, fit ? QSizePolicy::Fixed : QSizePolicy::Expanding);
    _fit();
}

// Two headings, three tasks and the clearance row give 2 * 44 + 3 * 80 + 88 = 416. The frame is
// not included; _fit() adds it on both sides.
int TaskListView::contentsHeight() const
{
    int height = 0;
    if (!model())
        return 0;
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, viewport()->width(), 0);
    for (int row = 0; row < model()->rowCount(); ++row)
        height += _delegate->sizeHint(option, model()->index(row, 0)).height();
    return height;
}

void TaskListView::_fit()
{
    if (!_fitToContents)
        return;
    setFixedHeight(contentsHeight() + 2 * frameWidth());
}

bool TaskListView::_isTask(const QModelIndex& index) const
{
    return index.isValid() && kindOf(index) == TaskListModel::RowKind::task;
}

// Only a left press within the card is remembered, not one in the margin around it. The base class
// still gets every press, for its own selection and current-item handling.
void TaskListView::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && _isTask(index) &&
        TaskListDelegate::cardRect(visualRect(index)).contains(event->position().toPoint())) {
        _pressed = index;
        _delegate->setPressed(index);
        viewport()->update(visualRect(index));
    }
    QListView::mousePressEvent(event);
}

// The stored press is cleared before anything else, so the tint goes away wherever the button is
// released. The local copy is persistent: if the model is reset between press and release, it
// becomes invalid and no request is sent.
void TaskListView::mouseReleaseEvent(QMouseEvent* event)
{
    const QPersistentModelIndex pressed = _pressed;
    _pressed = QPersistentModelIndex();
    _delegate->setPressed(QModelIndex());
    if (pressed.isValid())
        viewport()->update(visualRect(pressed));
    QListView::mouseReleaseEvent(event);
    const QPoint position = event->position().toPoint();
    if (event->button() != Qt::LeftButton || !pressed.isValid() || indexAt(position) != pressed)
        return;
    const QRect row = visualRect(pressed);
    // The check area lies inside the card, so it has to be tested first. The release position
    // decides: a press on the title that ends on the check box of the same row asks to toggle.
    if (TaskListDelegate::checkRect(row).contains(position))
        emit toggleRequested(pressed);
    else if (TaskListDelegate::cardRect(row).contains(position))
        emit openRequested(pressed);
}

// Handled keys stop here and do not reach the list view's own key handling; on headings, or with
// no current row, they pass through.
void TaskListView::keyPressEvent(QKeyEvent* event)
{
    const QModelIndex current = currentIndex();
    if (_isTask(current)) {
        if (event->key() == Qt::Key_Space) {
            emit toggleRequested(current);
            event->accept();
            return;
        }
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            emit openRequested(current);
            event->accept();
            return;
        }
    }
    QListView::keyPressEvent(event);
}

void TaskListView::changeEvent(QEvent* event)
{
    QListView::changeEvent(event);
    // Headings and subtitles are translated when they are read, so repainting is enough after a
    // language change.
    if (event->type() == QEvent::StyleChange)
        applyPageScrollBar(this);
    else if (event->type() == QEvent::LanguageChange)
        viewport()->update();
}
