/*
 * Sorts tasks into three groups in one pass.
 */
#include "presentation/tasks/parts/task_groups.h"

TaskGroups TaskGroups::of(const QList<Task>& tasks, const QDateTime& now)
{
    TaskGroups groups;
    for (const Task& task : tasks) {
        // Completion is tested first, so a finished task never counts as overdue.
        if (task.isCompleted)
            groups.completed.append(task);
        else if (task.isOverdue(now))
            groups.overdue.append(task);
        else
            groups.upcoming.append(task);
    }
    return groups;
}
