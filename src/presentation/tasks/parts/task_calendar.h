#pragma once

#include "domain/models/task.h"

#include <QDate>
#include <QList>
#include <QScrollArea>

#include <optional>

class KitLabel;
class MonthGridView;
class QToolButton;
class TaskListModel;
class TaskListView;
struct AppContext;

// The calendar view of the task list: the month row with its two chevrons, the month
// grid and, below a divider, the tasks of the selected day. It starts on the current
// month with no day selected; new task lists keep the month and the day.
class TaskCalendar : public QScrollArea {
    Q_OBJECT
public:
    explicit TaskCalendar(AppContext& context, QWidget* parent = nullptr);

    void setTasks(const QList<Task>& tasks);

    QDate visibleMonth() const { return _visibleMonth; }
    std::optional<QDate> selectedDay() const { return _selectedDay; }
    void showPreviousMonth();
    void showNextMonth();
    void selectDay(QDate day);

    QString monthLabel() const;
    MonthGridView* grid() const { return _grid; }
    TaskListModel* dayModel() const { return _dayModel; }
    TaskListView* dayList() const { return _dayList; }
    // The text under the grid while no task is listed, empty otherwise.
    QString dayMessage() const;

signals:
    void toggleRequested(const Task& task);
    void openRequested(const Task& task);

protected:
    void changeEvent(QEvent* event) override;

private:
    void _show();

    QDate _visibleMonth;
    std::optional<QDate> _selectedDay;
    QList<Task> _tasks;
    QToolButton* _previous;
    QToolButton* _next;
    KitLabel* _month;
    MonthGridView* _grid;
    KitLabel* _message;
    TaskListModel* _dayModel;
    TaskListView* _dayList;
};
