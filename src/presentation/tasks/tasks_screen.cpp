/*
 * Shows the tasks on one of four stacked pages and writes completion changes back through the task
 * repository. The constructor builds the widgets first and subscribes last; from then on each
 * delivered list goes to the model and, if there is one, the calendar, before the page is chosen
 * again. Clicks in either view end in the same toggle and open methods. A toggle changes no row by
 * itself: the new state comes back through the subscription.
 */
#include "presentation/tasks/tasks_screen.h"

#include "core/data/app_context.h"
#include "core/routing/app_router.h"
#include "core/routing/app_routes.h"
#include "l10n/app_localizations.h"
#include "presentation/common/app_bar.h"
#include "presentation/parts/busy_indicator.h"
#include "presentation/parts/empty_state.h"
#include "presentation/parts/extended_fab.h"
#include "presentation/parts/list_page_states.h"
#include "presentation/parts/snack_bar.h"
#include "presentation/tasks/parts/task_calendar.h"
#include "presentation/tasks/parts/task_list_model.h"
#include "presentation/tasks/parts/task_list_view.h"
#include "repositories/task_repository.h"

#include <QEvent>
#include <QFuture>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

using L = AppLocalizations;

TasksScreen::TasksScreen(AppContext& context, QWidget* parent)
    : QWidget(parent),
      _context(context),
      _bar(new AppBar(context, this)),
      _showCalendarButton(nullptr),
      _showListButton(nullptr),
      _content(new QStackedWidget(this)),
      _waiting(new QWidget),
      _empty(new EmptyState),
      _list(new TaskListView),
      _add(nullptr),
      _model(new TaskListModel(context, TaskListModel::Layout::grouped, this))
{
    _showCalendarButton = _bar->addGlyphAction(u"calendar_month"_qs, &L::tasksViewCalendar);
    _showCalendarButton->setObjectName(u"tasksViewCalendar"_qs);
    _showListButton = _bar->addGlyphAction(u"list"_qs, &L::tasksViewList);
    _showListButton->setObjectName(u"tasksViewList"_qs);
    // The screen starts on the list, so only the button leading to the calendar is visible at
    // first.
    _showListButton->hide();
    connect(_showCalendarButton, &QToolButton::clicked, this, [this] { setShowCalendar(true); });
    connect(_showListButton, &QToolButton::clicked, this, [this] { setShowCalendar(false); });

    auto* waitingLayout = new QVBoxLayout(_waiting);
    waitingLayout->addWidget(new BusyIndicator, 0, Qt::AlignCenter);

    _empty->setGlyph(u"checklist"_qs);
    _empty->setTitle(&L::tasksEmptyTitle);
    _empty->setBody(&L::tasksEmptyBody);

    _list->setModel(_model);
    _list->setContentsMargins(0, 0, 0, 0);
    connect(_list, &TaskListView::toggleRequested, this, [this](const QModelIndex& index) {
        if (const Task* task = _model->taskAt(index.row()))
            toggleCompleted(*task);
    });
    connect(_list, &TaskListView::openRequested, this, [this](const QModelIndex& index) {
        if (const Task* task = _model->taskAt(index.row()))
            _open(*task);
    });
    // QWidget::update is overloaded; qOverload<> picks the form without arguments, which repaints
    // the whole viewport whichever rows changed.
    connect(_model, &QAbstractItemModel::dataChanged, _list->viewport(), qOverload<>(&QWidget::update));

    // These pages were created without a parent; adding them hands them to the stack, which
    // deletes them with itself.
    _content->addWidget(_waiting);
    _content->addWidget(_empty);
    _content->addWidget(_list);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(_bar);
    column->addWidget(_content, 1);

    _add = addRouteButton(_context, &L::tasksAddTask, u"/tasks/new"_qs, this);
    _add->setObjectName(u"tasksAddTask"_qs);

    _retranslate();
    _showContent();

    // A failed query leaves what was shown: the progress indicator, or the last list.
    if (TaskRepository* tasks = AppDataScope::of(_context).taskRepository) {
        // Without a repository nothing is ever delivered and the progress indicator stays.
        _subscription = tasks->watchAll().listen(this, [this](const QList<Task>& list) {
            _tasks = list;
            // The model is fed even while the calendar shows, so switching back to the list needs
            // no new query.
            _model->setTasks(list);
            if (_calendar)
                _calendar->setTasks(list);
            _showContent();
        });
    }
}

TasksScreen::~TasksScreen() = default;

// Null while the list view is chosen. Defined here because QPointer casts to TaskCalendar, which
// needs the complete type.
TaskCalendar* TasksScreen::calendar() const
{
    return _calendar;
}

QToolButton* TasksScreen::viewButton() const
{
    return _showCalendar ? _showListButton : _showCalendarButton;
}

void TasksScreen::setShowCalendar(bool calendar)
{
    // Asking for the view already shown must not rebuild the calendar.
    if (calendar == _showCalendar)
        return;
    _showCalendar = calendar;
    _showCalendarButton->setVisible(!calendar);
    _showListButton->setVisible(calendar);
    // The calendar starts afresh each time it is shown.
    if (_calendar) {
        // removeWidget only takes the page out of the stack; the delete frees it and turns the
        // QPointer null, which the subscription and _showContent test for.
        _content->removeWidget(_calendar);
        delete _calendar;
    }
    if (calendar) {
        _calendar = new TaskCalendar(_context);
        connect(_calendar, &TaskCalendar::toggleRequested, this, &TasksScreen::toggleCompleted);
        connect(_calendar, &TaskCalendar::openRequested, this, &TasksScreen::_open);
        // Before the first delivery there is nothing to hand over; the subscription fills the
        // calendar later.
        if (_tasks)
            _calendar->setTasks(*_tasks);
        _content->addWidget(_calendar);
    }
    _showContent();
}

QWidget* TasksScreen::shownContent() const
{
    return _content->currentWidget();
}

void TasksScreen::_showContent()
{
    // The order matters: an unset list means still waiting, a set list with 0 tasks means empty,
    // and both win over the chosen view, so the calendar is not shown without tasks.
    if (!_tasks)
        _content->setCurrentWidget(_waiting);
    else if (_tasks->isEmpty())
        _content->setCurrentWidget(_empty);
    else if (_showCalendar && _calendar)
        _content->setCurrentWidget(_calendar);
    else
        _content->setCurrentWidget(_list);
}

void TasksScreen::toggleCompleted(const Task& task)
{
    TaskRepository* tasks = AppDataScope::of(_context).taskRepository;
    // One write per task at a time: a second click before the list comes back flips nothing.
    if (!tasks || _pendingToggles.contains(task.id))
        return;
    const QDateTime now = QDateTime::currentDateTime();
    const bool completed = !task.isCompleted;
    // An open task clicked at 10:00 is written as completed with completedAt and updatedAt both
    // 10:00; clicked again at 10:05 it is written as open with an empty completedAt and updatedAt
    // 10:05.
    const Task copy = task.copyWith({.completedAt = completed ? FieldChange<QDateTime>(now) : FieldChange<QDateTime>(std::nullopt),
                                     .isCompleted = completed,
                                     .updatedAt = now});
    _pendingToggles.insert(task.id);
    // The callbacks run later, when the task reference may no longer be valid, so they capture
    // their own copy of the id. Success and failure both take it out of the set; otherwise the
    // task could not be toggled again.
    const QString id = task.id;
    // After a failed write the list keeps the stored value.
    tasks->upsert(copy)
        .then(this, [this, id] { _pendingToggles.remove(id); })
        .onFailed(this, [this, id] {
            _pendingToggles.remove(id);
            SnackBar::showMessage(this, &L::taskFormSaveFailed);
        });
}

void TasksScreen::_open(const Task& task)
{
    if (_context.router)
        _context.router->push(AppRoutes::taskEdit(task.id));
}

void TasksScreen::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        _retranslate();
}

void TasksScreen::_retranslate()
{
    // The title is handed over as finished text, so it has to be set again after a language
    // change.
    _bar->setTitle(L::of(this).navTasks());
    _list->viewport()->update();
}
