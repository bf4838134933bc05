/*
 * Pins down two rules that are derived from stored fields, the stage of a breeding and whether a
 * task is overdue, and how a task is copied with changes. The first two run tables of inputs
 * against one expected value each. The current time is passed in as a fixed value, so results do
 * not change with the day the tests run.
 */
#include "domain/models/breeding_record.h"
#include "domain/models/task.h"

#include <gtest/gtest.h>

TEST(BreedingRecord, StageFollowsKitteningThenConfirmation)
{
    const QDateTime d(QDate(2024, 3, 1), QTime(10, 0));
    struct Case {
        bool confirmed;
        std::optional<QDateTime> confirmedDate;
        std::optional<QDateTime> kitteningDate;
        BreedingStage expected;
    };
    // A kittening date decides first, even when the pregnancy was never confirmed. Without one,
    // only the confirmed flag counts: a confirmation date with the flag off still gives mated, and
    // the flag without a date gives pregnant.
    const Case cases[] = {
        {false, std::nullopt, std::nullopt, BreedingStage::mated},
        {false, d, std::nullopt, BreedingStage::mated},
        {true, std::nullopt, std::nullopt, BreedingStage::pregnant},
        {true, d, std::nullopt, BreedingStage::pregnant},
        {false, std::nullopt, d, BreedingStage::kittened},
        {true, d, d, BreedingStage::kittened},
    };
    for (const Case& c : cases) {
        // Fields not named here keep their defaults, so the stage can depend on nothing but the
        // three values of the case.
        const BreedingRecord r{.pregnancyConfirmed = c.confirmed, .pregnancyConfirmedDate = c.confirmedDate,
                               .kitteningDate = c.kitteningDate};
        EXPECT_EQ(r.stage(), c.expected) << enumName(c.expected).toStdString();
    }
}

TEST(Task, OverdueOnlyWhenOpenAndDueBeforeTodayStarts)
{
    const QDateTime now(QDate(2024, 6, 15), QTime(14, 0));
    // The limit is the start of the day and not the current time. With now at 14:00, a task due at
    // 09:00 the same day is not yet overdue, while one due a second before midnight is.
    const QDateTime startOfToday(QDate(2024, 6, 15), QTime(0, 0));
    struct Case {
        const char* what;
        bool completed;
        std::optional<QDateTime> due;
        bool expected;
    };
    // The times step closely around midnight so that a shift of the limit, or a swap of "before"
    // for "not after", breaks a row. The last row shows that completion outweighs even a date a
    // year back.
    const Case cases[] = {
        {"no due date", false, std::nullopt, false},
        {"due 23:59 yesterday", false, startOfToday.addSecs(-60), true},
        {"due one second before today", false, startOfToday.addSecs(-1), true},
        {"due at midnight today", false, startOfToday, false},
        {"due earlier today", false, QDateTime(QDate(2024, 6, 15), QTime(9, 0)), false},
        {"due later today", false, QDateTime(QDate(2024, 6, 15), QTime(23, 59)), false},
        {"due tomorrow", false, startOfToday.addDays(1), false},
        {"completed, due last year", true, QDateTime(QDate(2023, 6, 1), QTime(9, 0)), false},
    };
    for (const Case& c : cases) {
        const Task task{.title = "t", .dueDate = c.due, .isCompleted = c.completed};
        EXPECT_EQ(task.isOverdue(now), c.expected) << c.what;
    }
}

TEST(Task, CopyWithSetsCompletionAndKeepsOrClearsCompletedAt)
{
    const QDateTime done(QDate(2024, 6, 1), QTime(8, 0));
    const QDateTime now(QDate(2024, 6, 2), QTime(8, 0));
    const Task task{.id = "t1", .title = "Vaccinate", .category = TaskCategory::veterinary, .isCompleted = true,
                    .completedAt = done, .catId = "c1", .createdAt = done, .updatedAt = done};

    // A field given as std::nullopt is cleared, while a field left out keeps its value; here the
    // completion time goes and the title, cat and creation time stay.
    const Task reopened = task.copyWith({.completedAt = std::nullopt, .isCompleted = false, .updatedAt = now});
    EXPECT_FALSE(reopened.completedAt);
    EXPECT_FALSE(reopened.isCompleted);
    EXPECT_EQ(reopened.updatedAt, now);
    EXPECT_EQ(reopened.createdAt, done);
    EXPECT_EQ(reopened.title, "Vaccinate");
    EXPECT_EQ(reopened.catId, QString("c1"));

    // Leaves the completion time out, so the earlier one survives although the completed flag is
    // given again and the update time moves on.
    const Task kept = task.copyWith({.isCompleted = true, .updatedAt = now});
    EXPECT_EQ(kept.completedAt, done);

    // Starts from the reopened task, which has no completion time, so the value found can only be
    // the one given here.
    const Task completed = reopened.copyWith({.completedAt = now, .isCompleted = true, .updatedAt = now});
    EXPECT_EQ(completed.completedAt, now);
}
