#pragma once

#include "domain/models/task.h"
#include "repositories/cat_repository.h"

#include <QList>

// What the dashboard shows of the cats and the tasks.
struct DashboardSummary {
    int catsTotal = 0;
    int favourites = 0;
    // Every open task, dated or not.
    int tasksDue = 0;
    // The first three open tasks: dated ones by due date, earliest first, then undated ones.
    QList<Task> upcoming;

    static DashboardSummary of(const CatCounts& cats, const QList<Task>& tasks);
};
