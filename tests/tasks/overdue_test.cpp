/*
 * Checks when a task is overdue, how tasks are split into overdue, upcoming and completed, and
 * what the dashboard's summary counts and lists. The overdue cases run in time zones whose clock
 * changes fall around the night, each with a fixed "now". Every case is checked twice, on the task
 * itself and through the groups, so the two cannot drift apart. The summary tests use the real
 * clock instead, because the summary is given no time.
 */
#include "tasks_test_support.h"

#include "presentation/dashboard/dashboard_summary.h"
#include "presentation/tasks/parts/task_groups.h"
#include "support/time_zone_guard.h"

#include <ctime>

namespace {

// The result is in the local zone of the process, so its moment depends on the zone in force.
QDateTime local(int y, int m, int d, int h, int min)
{
    return QDateTime(QDate(y, m, d), QTime(h, min));
}

}  // namespace

// The overdue rule, also on days whose midnight a clock change moves or skips.
TEST(TaskOverdue, DueBeforeTheStartOfTheLocalDay)
{
    // The line is the start of the day of "now", not "now" itself. Due yesterday at 23:59 is
    // overdue two minutes later at 00:01, while due today at 00:00 is still not overdue at noon.
    const struct {
        const char* what;
        const char* zone;
        QDateTime now;
        std::optional<QDateTime> due;
        bool completed;
        bool overdue;
    } cases[] = {
        {"today 00:00", "Europe/Berlin", local(2025, 6, 10, 12, 0), local(2025, 6, 10, 0, 0), false, false},
        {"today 23:59", "Europe/Berlin", local(2025, 6, 10, 12, 0), local(2025, 6, 10, 23, 59), false, false},
        {"yesterday 23:59", "Europe/Berlin", local(2025, 6, 10, 0, 1), local(2025, 6, 9, 23, 59), false, true},
        {"undated", "Europe/Berlin", local(2025, 6, 10, 12, 0), std::nullopt, false, false},
        {"completed yesterday", "Europe/Berlin", local(2025, 6, 10, 12, 0), local(2025, 6, 9, 8, 0), true, false},
        {"spring forward, today 00:00", "Europe/Berlin", local(2025, 3, 30, 12, 0), local(2025, 3, 30, 0, 0), false, false},
        {"spring forward, yesterday 23:59", "Europe/Berlin", local(2025, 3, 30, 3, 30), local(2025, 3, 29, 23, 59), false, true},
        {"fall back, yesterday 23:59", "Europe/Berlin", local(2025, 10, 26, 2, 30), local(2025, 10, 25, 23, 59), false, true},
        // In Santiago the clocks jump from 00:00 to 01:00: the day starts at 01:00.
        {"midnight skipped, today 01:00", "America/Santiago", local(2024, 9, 8, 12, 0), local(2024, 9, 8, 1, 0), false, false},
        {"midnight skipped, yesterday 23:59", "America/Santiago", local(2024, 9, 8, 1, 30), local(2024, 9, 7, 23, 59), false, true},
        {"midnight skipped, now in the first minute", "America/Santiago", local(2024, 9, 8, 1, 0), local(2024, 9, 8, 1, 0), false, false},
        // Going back from 00:00 to 23:00: the hour before midnight comes twice, and both are yesterday.
        {"midnight repeated, yesterday 23:30", "America/Santiago", local(2024, 4, 7, 9, 0), local(2024, 4, 6, 23, 30), false, true},
        {"midnight repeated, today 00:00", "America/Santiago", local(2024, 4, 7, 9, 0), local(2024, 4, 7, 0, 0), false, false},
    };
    for (const auto& c : cases) {
        // Lives for one pass of the loop. It has to come first, as the times, the rule and the
        // grouping below all depend on the local zone.
        TimeZoneGuard zone(c.zone);
        // Built again inside the zone: the table's values were made in the process's zone.
        const QDateTime now(c.now.date(), c.now.time());
        Task task;
        task.title = u"Worm the litter"_qs;
        task.isCompleted = c.completed;
        // An undated case leaves the due date unset, which is never overdue.
        if (c.due)
            task.dueDate = QDateTime(c.due->date(), c.due->time());
        EXPECT_EQ(task.isOverdue(now), c.overdue) << c.what;
        // The task must land in exactly one group. Completion wins over lateness: the one
        // completed yesterday counts 0 overdue, 1 completed, 0 upcoming.
        const TaskGroups groups = TaskGroups::of({task}, now);
        EXPECT_EQ(groups.overdue.size(), c.overdue ? 1 : 0) << c.what;
        EXPECT_EQ(groups.completed.size(), c.completed ? 1 : 0) << c.what;
        EXPECT_EQ(groups.upcoming.size(), !c.overdue && !c.completed ? 1 : 0) << c.what;
    }
}

TEST(TaskGroups, KeepTheListOrderWithinEachGroup)
{
    const QDateTime now = local(2025, 6, 10, 12, 0);
    auto t = [](const char* id, std::optional<QDateTime> due, bool done = false) {
        Task task;
        task.id = QString::fromLatin1(id);
        task.dueDate = due;
        task.isCompleted = done;
        return task;
    };
    // The repository's order: open first, undated first, then by due date.
    const QList<Task> list{t("u1", std::nullopt), t("o1", local(2025, 6, 1, 9, 0)), t("o2", local(2025, 6, 9, 9, 0)),
                           t("d1", local(2025, 6, 10, 0, 0)), t("d2", local(2025, 7, 1, 9, 0)),
                           t("c1", std::nullopt, true), t("c2", local(2025, 5, 1, 9, 0), true)};
    // With now at noon on 10 June, o2 from 9 June is overdue and d1 from 00:00 the same day is
    // still upcoming, as is the undated u1. c2 was due in May but is completed, so it is not
    // overdue.
    const TaskGroups groups = TaskGroups::of(list, now);
    const auto ids = [](const QList<Task>& tasks) {
        QStringList out;
        for (const Task& task : tasks)
            out.append(task.id);
        return out;
    };
    EXPECT_EQ(ids(groups.overdue), QStringList({"o1", "o2"}));
    EXPECT_EQ(ids(groups.upcoming), QStringList({"u1", "d1", "d2"}));
    EXPECT_EQ(ids(groups.completed), QStringList({"c1", "c2"}));
}

TEST(DashboardSummary, CountsAndTheNextThreeOpenTasks)
{
    // All due dates are whole days away from this moment, so the short time until the summary is
    // made cannot change their order.
    const QDateTime base = QDateTime::currentDateTime();
    auto t = [](const char* id, std::optional<QDateTime> due, bool done = false) {
        Task task;
        task.id = QString::fromLatin1(id);
        task.dueDate = due;
        task.isCompleted = done;
        return task;
    };
    const struct {
        const char* what;
        QList<Task> tasks;
        // The number of open tasks, dated or not, late or not.
        int due;
        // Dated tasks come first by due date, then undated ones, three at most. In the five-task
        // case the dates at -3, +1 and +2 days give late, next, soon, though soon is listed before
        // next, and both undated tasks are cut off.
        QStringList upcoming;
    } cases[] = {
        {"none", {}, 0, {}},
        {"only completed", {t("c", base.addDays(1), true), t("c2", std::nullopt, true)}, 0, {}},
        {"two undated and three dated",
         {t("u1", std::nullopt), t("u2", std::nullopt), t("late", base.addDays(-3)), t("soon", base.addDays(2)),
          t("next", base.addDays(1))},
         5, {"late", "next", "soon"}},
        {"one dated, one undated", {t("u", std::nullopt), t("tomorrow", base.addDays(1))}, 2, {"tomorrow", "u"}},
    };
    // The cat counts pass through unchanged, whatever the tasks are.
    const CatCounts cats{.total = 2, .favourites = 1};
    for (const auto& c : cases) {
        const DashboardSummary summary = DashboardSummary::of(cats, c.tasks);
        EXPECT_EQ(summary.catsTotal, 2) << c.what;
        EXPECT_EQ(summary.favourites, 1) << c.what;
        EXPECT_EQ(summary.tasksDue, c.due) << c.what;
        QStringList ids;
        for (const Task& task : summary.upcoming)
            ids.append(task.id);
        EXPECT_EQ(ids, c.upcoming) << c.what;
    }
}
