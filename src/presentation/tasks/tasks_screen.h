#pragma once

#include "domain/models/task.h"
#include "repositories/subscription.h"

#include <QList>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <optional>

class AppBar;
class BusyIndicator;
class EmptyState;
class ExtendedFab;
class QStackedWidget;
class QToolButton;
class TaskCalendar;
class TaskListModel;
class TaskListView;
struct AppContext;

// The "/tasks" section: every task grouped into overdue, upcoming and completed, or a
// month calendar with the chosen day's tasks; a task's check box marks it done or open
// again in place, a tap opens its form and a floating button adds one. Follows the task
// list of the repository.
class TasksScreen : public QWidget {
    Q_OBJECT
public:
    explicit TasksScreen(AppContext& context, QWidget* parent = nullptr);
    ~TasksScreen() override;

    bool showsCalendar() const { return _showCalendar; }
    void setShowCalendar(bool calendar);
    QToolButton* viewButton() const;

    // The widget shown below the title bar: the progress indicator, the empty state, the
    // list or the calendar.
    QWidget* shownContent() const;
    QWidget* progress() const { return _waiting; }
    TaskListModel* listModel() const { return _model; }
    TaskListView* listView() const { return _list; }
    TaskCalendar* calendar() const;
    EmptyState* emptyState() const { return _empty; }
    ExtendedFab* addButton() const { return _add; }

    // What a task's check box does: writes the task back with its completion flipped.
    void toggleCompleted(const Task& task);

protected:
    void changeEvent(QEvent* event) override;

private:
    void _showContent();
    void _open(const Task& task);
    void _retranslate();

    AppContext& _context;
    AppBar* _bar;
    QToolButton* _showCalendarButton;
    QToolButton* _showListButton;
    QStackedWidget* _content;
    QWidget* _waiting;
    EmptyState* _empty;
    TaskListView* _list;
    QPointer<TaskCalendar> _calendar;
    ExtendedFab* _add;
    TaskListModel* _model;
    std::optional<QList<Task>> _tasks;
    QSet<QString> _pendingToggles;
    bool _showCalendar = false;
    Subscription _subscription;  // last: dropped before the widgets go
};
