#pragma once

#include "domain/models/task.h"

#include <QDateTime>
#include <QList>

// The task list's three groups, each in the order of the given list: overdue (open, due
// before today's local midnight), upcoming (the other open tasks, undated ones included)
// and completed.
struct TaskGroups {
    QList<Task> overdue;
    QList<Task> upcoming;
    QList<Task> completed;

    static TaskGroups of(const QList<Task>& tasks, const QDateTime& now = QDateTime::currentDateTime());
};
