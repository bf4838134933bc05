/*
 * Checks the calendar arithmetic behind the month view through the static functions of MonthGrid,
 * without building a widget. It covers the empty cells before the first day, month lengths and
 * steps, month labels by locale, and which tasks belong to a day.
 */
#include "tasks_test_support.h"

#include "presentation/tasks/parts/month_grid.h"

TEST(MonthGrid, LeadingBlanksForMonthsStartingOnEachWeekday)
{
    // Weeks start on Monday, so the blanks equal the weekday number of the first, counted from
    // Monday as 1, less one: 1 September 2024 is a Sunday, 7 - 1 = 6.
    const struct {
        QDate month;
        int blanks;
    } cases[] = {
        {{2024, 7, 1}, 0},  // Monday
        {{2024, 10, 1}, 1}, // Tuesday
        {{2025, 1, 1}, 2},  // Wednesday
        {{2024, 8, 1}, 3},  // Thursday
        {{2024, 3, 1}, 4},  // Friday
        {{2025, 2, 1}, 5},  // Saturday
        {{2024, 9, 1}, 6},  // Sunday
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MonthGrid::leadingBlanks(c.month), c.blanks) << c.month.toString(Qt::ISODate).toStdString();
        // Any day of the month gives the same grid.
        EXPECT_EQ(MonthGrid::leadingBlanks(c.month.addDays(17)), c.blanks);
    }
}

TEST(MonthGrid, DayCountsAndMonthSwitching)
{
    EXPECT_EQ(MonthGrid::dayCount({2024, 2, 10}), 29);
    EXPECT_EQ(MonthGrid::dayCount({2025, 2, 10}), 28);
    EXPECT_EQ(MonthGrid::dayCount({2025, 12, 31}), 31);
    // Both steps land on the first of the month, across a year's end too. From 31 January the next
    // month is 1 February; adding a month to the date itself would give 28 February.
    EXPECT_EQ(MonthGrid::previousMonth({2025, 1, 15}), QDate(2024, 12, 1));
    EXPECT_EQ(MonthGrid::nextMonth({2025, 12, 31}), QDate(2026, 1, 1));
    EXPECT_EQ(MonthGrid::nextMonth({2025, 1, 31}), QDate(2025, 2, 1));
}

TEST(MonthGrid, MonthLabelsByTheLanguageOfTheLocale)
{
    // The language part decides, with a region after an underscore or a hyphen. A language without
    // its own month names here, such as pt_BR, and an empty locale get English.
    const struct {
        const char* locale;
        QDate month;
        const char* label;
    } cases[] = {
        {"de", {2025, 3, 1}, "März 2025"},
        {"it", {2025, 3, 1}, "marzo 2025"},
        {"fr_CA", {2025, 8, 1}, "août 2025"},
        {"es-ES", {2025, 1, 1}, "enero 2025"},
        {"en_US", {2024, 12, 1}, "December 2024"},
        {"pt_BR", {2025, 5, 1}, "May 2025"},
        {"", {2025, 6, 1}, "June 2025"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MonthGrid::monthYearLabel(c.month, QString::fromLatin1(c.locale)), QString::fromUtf8(c.label)) << c.locale;
}

TEST(MonthGrid, TasksOnADayIncludeCompletedOnesInListOrder)
{
    auto t = [](const char* id, std::optional<QDateTime> due, bool done = false) {
        Task task;
        task.id = QString::fromLatin1(id);
        task.dueDate = due;
        task.isCompleted = done;
        return task;
    };
    const QDate day(2025, 4, 12);
    // The day ends before the next midnight: 23:59 belongs to it, 00:00 of the following day does
    // not. Undated tasks belong to no day.
    const QList<Task> list{t("undated", std::nullopt), t("morning", QDateTime(day, QTime(8, 0))),
                           t("other day", QDateTime(day.addDays(1), QTime(0, 0))),
                           t("done", QDateTime(day, QTime(23, 59)), true)};
    QStringList ids;
    for (const Task& task : MonthGrid::tasksOn(list, day))
        ids.append(task.id);
    EXPECT_EQ(ids, QStringList({"morning", "done"}));
    // Dates are compared, not distances: 23 hours 59 minutes apart can be the same day, one minute
    // apart can be two.
    EXPECT_TRUE(MonthGrid::sameDay(QDateTime(day, QTime(0, 0)), QDateTime(day, QTime(23, 59))));
    EXPECT_FALSE(MonthGrid::sameDay(QDateTime(day, QTime(23, 59)), QDateTime(day.addDays(1), QTime(0, 0))));
}
