/*
 * Reduces the cat counts and the task list to the dashboard's figures, sorting its own list of
 * open tasks so the caller's list keeps its order.
 */
#include "presentation/dashboard/dashboard_summary.h"

#include <algorithm>

DashboardSummary DashboardSummary::of(const CatCounts& cats, const QList<Task>& tasks)
{
    DashboardSummary summary;
    summary.catsTotal = cats.total;
    summary.favourites = cats.favourites;

    QList<Task> open;
    for (const Task& task : tasks)
        if (!task.isCompleted)
            open.append(task);
    summary.tasksDue = int(open.size());

    const auto earlier = [](const Task& a, const Task& b) {
        if (a.dueDate && b.dueDate)
            return *a.dueDate < *b.dueDate;
        // A dated task goes before an undated one; two undated tasks compare as equal.
        return a.dueDate.has_value() && !b.dueDate.has_value();
    };
    // With two open tasks this gives 2, which keeps begin() + shown inside the list.
    const qsizetype shown = std::min<qsizetype>(3, open.size());
    std::partial_sort(open.begin(), open.begin() + shown, open.end(), earlier);
    summary.upcoming = open.mid(0, shown);
    return summary;
}
