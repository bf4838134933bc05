/*
 * Paints one month as a grid of day cells and turns a mouse release on a cell into a dayClicked
 * signal. The widget only displays what its setters hand it: month, task counts, selected day and
 * today are separate values, and a click does not change the selection by itself. Size, painting
 * and hit testing all start from the same cell index, leading blanks plus day minus one, and the
 * same width limit, so they must be changed together.
 */
#include "presentation/tasks/parts/month_grid_view.h"

#include "core/theme/apply_app_theme.h"
#include "presentation/tasks/parts/month_grid.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

// Width divided by height, so a cell's height is its width divided by this.
constexpr qreal kAspect = 1.1;
constexpr qreal kCellMargin = 2;
constexpr qreal kRadius = 8;
constexpr qreal kDot = 5;

int rowsFor(int cells)
{
    // Division rounded up: 2 blanks and 31 days are 33 cells, and (33 + 6) / 7 = 5 rows.
    return (cells + MonthGridView::kColumns - 1) / MonthGridView::kColumns;
}

}  // namespace

MonthGridView::MonthGridView(QWidget* parent) : QWidget(parent)
{
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Tells the layout that the height depends on the width, which heightForWidth() then works
    // out.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setCursor(Qt::PointingHandCursor);
    const QDate today = QDate::currentDate();
    _month = QDate(today.year(), today.month(), 1);
    _today = today;
}

void MonthGridView::setMonth(QDate anyDayOfMonth)
{
    // Stored as the first of the month; painting and clicks build their dates from its year and
    // month.
    _month = QDate(anyDayOfMonth.year(), anyDayOfMonth.month(), 1);
    // The number of rows can differ, from 4 for 28 days starting on a Monday to 6 for 31 days
    // starting on a Sunday, so the layout has to ask for the height again.
    updateGeometry();
    update();
}

void MonthGridView::setTaskCounts(const QHash<int, int>& countsByDay)
{
    // The keys are bare day numbers with no month attached. Counts from the previous month stay in
    // place after setMonth(), so the caller has to supply new ones along with it.
    _counts = countsByDay;
    update();
}

void MonthGridView::setSelectedDay(const std::optional<QDate>& day)
{
    _selected = day;
    update();
}

void MonthGridView::setToday(QDate today)
{
    // The widget does not watch the clock; after midnight the ring moves only when a new date is
    // set here.
    _today = today;
    update();
}

int MonthGridView::cellCount() const
{
    return MonthGrid::leadingBlanks(_month) + MonthGrid::dayCount(_month);
}

int MonthGridView::cellIndexOf(int day) const
{
    return MonthGrid::leadingBlanks(_month) + day - 1;
}

int MonthGridView::heightForWidth(int width) const
{
    const qreal gridWidth = std::min<qreal>(width, kMaxWidth);
    // Rounded up so that the last row is not cut off: 5 rows at width 420 need 5 * 420 / 7 / 1.1 =
    // 272.7, which gives 273.
    return int(std::ceil(rowsFor(cellCount()) * gridWidth / kColumns / kAspect));
}

QSize MonthGridView::sizeHint() const
{
    return {kMaxWidth, heightForWidth(kMaxWidth)};
}

QRectF MonthGridView::_gridRect() const
{
    const qreal gridWidth = std::min<qreal>(width(), kMaxWidth);
    const qreal cellHeight = gridWidth / kColumns / kAspect;
    // Centres the grid when the widget is wider than the limit: at width 500 it starts at (500 -
    // 420) / 2 = 40.
    return QRectF((width() - gridWidth) / 2, 0, gridWidth, rowsFor(cellCount()) * cellHeight);
}

QRect MonthGridView::cellRect(int day) const
{
    if (day < 1 || day > MonthGrid::dayCount(_month))
        return {};
    const QRectF grid = _gridRect();
    const qreal cellWidth = grid.width() / kColumns;
    const qreal cellHeight = cellWidth / kAspect;
    const int cell = cellIndexOf(day);
    // With 2 leading blanks, day 10 is cell 2 + 10 - 1 = 11, so column 11 % 7 = 4 and row 11 / 7 =
    // 1, both counted from 0.
    return QRectF(grid.left() + (cell % kColumns) * cellWidth, grid.top() + (cell / kColumns) * cellHeight, cellWidth,
                  cellHeight)
        .toAlignedRect();
}

void MonthGridView::paintEvent(QPaintEvent*)
{
    const AppTheme& theme = currentAppTheme();
    const QColor primary = theme.scheme().primary;
    const QColor onPrimary = theme.scheme().onPrimary;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF grid = _gridRect();
    const qreal cellWidth = grid.width() / kColumns;
    const qreal cellHeight = cellWidth / kAspect;
    const QFont normal = theme.textTheme().bodyMedium.font;
    QFont bold = normal;
    bold.setWeight(QFont::Bold);

    for (int day = 1; day <= MonthGrid::dayCount(_month); ++day) {
        const int cell = cellIndexOf(day);
        const QRectF outer(grid.left() + (cell % kColumns) * cellWidth, grid.top() + (cell / kColumns) * cellHeight,
                           cellWidth, cellHeight);
        const QRectF square = outer.adjusted(kCellMargin, kCellMargin, -kCellMargin, -kCellMargin);
        const QDate date(_month.year(), _month.month(), day);
        const bool selected = _selected && *_selected == date;
        const bool today = date == _today;

        QPainterPath shape;
        shape.addRoundedRect(square, kRadius, kRadius);
        // The fill wins over the ring when today is also the selected day; the bold number still
        // marks it as today.
        if (selected)
            painter.fillPath(shape, primary);
        else if (today)
            painter.strokePath(shape, QPen(primary, 1.5));

        const QFont& font = today ? bold : normal;
        const QFontMetricsF metrics(font);
        const bool dot = _counts.value(day) > 0;
        // Number and dot are centred as one block, so a day with a dot has its number slightly
        // higher than a day without one.
        const qreal contentHeight = metrics.height() + (dot ? 2 + kDot : 0);
        const qreal top = square.center().y() - contentHeight / 2;
        painter.setFont(font);
        // Set anew for each day, because drawing a dot leaves the painter without a pen.
        painter.setPen(selected ? onPrimary : theme.onSurface());
        painter.drawText(QRectF(square.left(), top, square.width(), metrics.height()), Qt::AlignCenter,
                         QString::number(day));
        if (dot) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(selected ? onPrimary : primary);
            painter.drawEllipse(QRectF(square.center().x() - kDot / 2, top + metrics.height() + 2, kDot, kDot));
        }
    }
}

void MonthGridView::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    // Tests the day cells one by one, so a click on a leading blank, in the gap between cells or
    // outside the grid emits nothing.
    for (int day = 1; day <= MonthGrid::dayCount(_month); ++day) {
        // The cell reacts within its rounded corners.
        const QRectF square = QRectF(cellRect(day)).adjusted(kCellMargin, kCellMargin, -kCellMargin, -kCellMargin);
        QPainterPath shape;
        shape.addRoundedRect(square, kRadius, kRadius);
        if (shape.contains(event->position())) {
            emit dayClicked(QDate(_month.year(), _month.month(), day));
            return;
        }
    }
}
