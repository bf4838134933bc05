/*
 * Judges lateness by calendar day and makes changed copies, leaving the original task untouched.
 */
#include "domain/models/task.h"

bool Task::isOverdue(const QDateTime& now) const
{
    if (isCompleted || !dueDate)
        return false;
    // With now at 15:00 on 10 May, a task due at 09:00 that day is not overdue, but one due at
    // 23:59 on 9 May is.
    const QDateTime startOfToday = now.toLocalTime().date().startOfDay();
    return *dueDate < startOfToday;
}

Task Task::copyWith(const TaskChanges& changes) const
{
    Task copy = *this;
    copy.completedAt = changes.completedAt.applyTo(completedAt);
    // There is no "keep" state here: leaving isCompleted out of the changes sets it to false.
    copy.isCompleted = changes.isCompleted;
    copy.updatedAt = changes.updatedAt;
    return copy;
}
