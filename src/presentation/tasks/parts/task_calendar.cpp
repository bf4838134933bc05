/*
 * Shows a month grid with the tasks of the selected day listed beneath it. The state is the task
 * list, the visible month and an optional selected day; each change to one of them goes through
 * _show(), which derives the label, grid, list and message again from all three. A click in the
 * grid comes back through selectDay(), while toggling or opening a task in the list is only passed
 * on as a signal. The owner acts on it and supplies the new tasks through setTasks().
 */
#include "presentation/tasks/parts/task_calendar.h"

#include "core/theme/apply_app_theme.h"
#include "l10n/app_localizations.h"
#include "presentation/parts/kit_glyph.h"
#include "presentation/parts/kit_label.h"
#include "presentation/tasks/parts/month_grid.h"
#include "presentation/tasks/parts/month_grid_view.h"
#include "presentation/tasks/parts/task_list_model.h"
#include "presentation/tasks/parts/task_list_view.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

using L = AppLocalizations;

namespace {

QToolButton* chevron(const QString& glyph)
{
    auto* button = new QToolButton;
    // The colour is drawn into the icon, so it does not follow a theme change; changeEvent() makes
    // the icons again for that reason.
    button->setIcon(kitGlyphIcon(glyph, currentAppTheme().onSurface()));
    button->setIconSize(QSize(24, 24));
    button->setFixedSize(40, 40);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

}  // namespace

TaskCalendar::TaskCalendar(AppContext& context, QWidget* parent)
    : QScrollArea(parent),
      _previous(chevron(u"chevron_left"_qs)),
      _next(chevron(u"chevron_right"_qs)),
      _month(new KitLabel(
          [](const AppTheme& t) {
              QFont f = t.textTheme().titleMedium.font;
              f.setWeight(QFont::DemiBold);
              return f;
          },
          &AppTheme::onSurface)),
      _grid(new MonthGridView),
      _message(new KitLabel(themeTextFont(&TextTheme::bodySmall), &AppTheme::onSurfaceVariant)),
      _dayModel(new TaskListModel(context, TaskListModel::Layout::plain, this)),
      _dayList(new TaskListView)
{
    const QDate today = QDate::currentDate();
    // Kept as the first of a month, as previousMonth() and nextMonth() also return it.
    _visibleMonth = QDate(today.year(), today.month(), 1);

    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    auto* page = new QWidget;
    // The task cards bring their own side margins; the rest of the column takes 12.
    auto* outer = new QVBoxLayout(page);
    outer->setContentsMargins(0, 12, 0, 88);
    outer->setSpacing(0);
    auto* column = new QVBoxLayout;
    column->setContentsMargins(12, 0, 12, 0);
    column->setSpacing(0);
    // The inner column is indented by 12 while the list is added to the outer one, so the cards
    // are not indented twice.
    outer->addLayout(column);

    _previous->setObjectName(u"calendarPreviousMonth"_qs);
    _next->setObjectName(u"calendarNextMonth"_qs);
    _month->setAlignment(Qt::AlignCenter);
    auto* monthRow = new QHBoxLayout;
    monthRow->addWidget(_previous);
    monthRow->addWidget(_month, 1);
    monthRow->addWidget(_next);
    column->addLayout(monthRow);
    column->addSpacing(8);
    column->addWidget(_grid);

    auto* divider = new QFrame;
    divider->setProperty("role", QStringLiteral("divider"));
    divider->setFixedHeight(1);
    column->addSpacing(12);
    column->addWidget(divider);
    // With the 12 above and the line's own height of 1, this makes 24 in all between grid and
    // message.
    column->addSpacing(11);

    _message->setAlignment(Qt::AlignHCenter);
    _message->setWordWrap(true);
    _message->setContentsMargins(0, 24, 0, 24);
    column->addWidget(_message);
    _dayList->setModel(_dayModel);
    _dayList->setFitToContents(true);
    outer->addWidget(_dayList);
    outer->addStretch(1);
    setWidget(page);

    connect(_previous, &QToolButton::clicked, this, &TaskCalendar::showPreviousMonth);
    connect(_next, &QToolButton::clicked, this, &TaskCalendar::showNextMonth);
    connect(_grid, &MonthGridView::dayClicked, this, &TaskCalendar::selectDay);
    connect(_dayList, &TaskListView::toggleRequested, this, [this](const QModelIndex& index) {
        // The row is looked up in the model when the signal arrives; a row without a task gives
        // null and is ignored.
        if (const Task* task = _dayModel->taskAt(index.row()))
            emit toggleRequested(*task);
    });
    connect(_dayList, &TaskListView::openRequested, this, [this](const QModelIndex& index) {
        if (const Task* task = _dayModel->taskAt(index.row()))
            emit openRequested(*task);
    });
    // Any data change repaints the whole visible list. The empty qOverload picks the update() that
    // takes no arguments.
    connect(_dayModel, &QAbstractItemModel::dataChanged, _dayList->viewport(), qOverload<>(&QWidget::update));
    _show();
}

void TaskCalendar::setTasks(const QList<Task>& tasks)
{
    _tasks = tasks;
    _show();
}

void TaskCalendar::showPreviousMonth()
{
    // The selected day is left as it is, so its tasks stay listed while another month is on show;
    // the grid compares full dates and fills no cell until that month returns.
    _visibleMonth = MonthGrid::previousMonth(_visibleMonth);
    _show();
}

void TaskCalendar::showNextMonth()
{
    _visibleMonth = MonthGrid::nextMonth(_visibleMonth);
    _show();
}

void TaskCalendar::selectDay(QDate day)
{
    _selectedDay = day;
    _show();
}

QString TaskCalendar::monthLabel() const
{
    return _month->text();
}

QString TaskCalendar::dayMessage() const
{
    // The label keeps its last text while hidden, so visibility decides the answer. isHidden()
    // looks at the explicit hide only and is therefore right even before the window is shown, when
    // isVisible() would be false.
    return _message->isHidden() ? QString() : _message->text();
}

void TaskCalendar::changeEvent(QEvent* event)
{
    QScrollArea::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        _show();
    else if (event->type() == QEvent::StyleChange) {
        _previous->setIcon(kitGlyphIcon(u"chevron_left"_qs, currentAppTheme().onSurface()));
        _next->setIcon(kitGlyphIcon(u"chevron_right"_qs, currentAppTheme().onSurface()));
    }
}

// Rebuilds everything on show from the stored state. It may be called at any time after
// construction, as it changes none of that state itself.
void TaskCalendar::_show()
{
    // The clock is read at each drawing.
    const QDate today = QDate::currentDate();
    const QDate month = _visibleMonth;
    // The function captures its own copy of the month and takes the language from the localisation
    // it is given, so the label's wording is not fixed here.
    _month->setText([month](const L& l) { return MonthGrid::monthYearLabel(month, l.localeName()); });

    QHash<int, int> counts;
    // Counts tasks by day number, completed ones too. Going through as_const keeps the loop from
    // detaching the shared list.
    for (const Task& task : std::as_const(_tasks)) {
        if (!task.dueDate)
            continue;
        // Uses the same local-time conversion as tasksOn(), so a day with a dot also has tasks in
        // its list.
        const QDate due = task.dueDate->toLocalTime().date();
        // The year is compared as well, or a task due in the same month of another year would put
        // a dot here.
        if (due.year() == month.year() && due.month() == month.month())
            ++counts[due.day()];
    }
    // Month and counts are set together, because the counts carry only day numbers and would
    // otherwise mark days of the wrong month.
    _grid->setMonth(month);
    _grid->setToday(today);
    _grid->setTaskCounts(counts);
    _grid->setSelectedDay(_selectedDay);

    const QList<Task> dayTasks = _selectedDay ? MonthGrid::tasksOn(_tasks, *_selectedDay) : QList<Task>{};
    _dayModel->setTasks(dayTasks);
    _dayList->setFitToContents(true);
    // List and message take turns: exactly one of the two is set visible.
    _dayList->setVisible(!dayTasks.isEmpty());
    _message->setVisible(dayTasks.isEmpty());
    // Two reasons lead to an empty list, no day chosen or a day without tasks, and each has its
    // own text. With tasks to show, the hidden message is left unchanged.
    if (!_selectedDay)
        _message->setText(&L::tasksCalendarSelectDay);
    else if (dayTasks.isEmpty())
        _message->setText(&L::tasksCalendarNoTasksThisDay);
}
