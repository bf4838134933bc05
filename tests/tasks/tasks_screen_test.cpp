/*
 * Drives the task list and the calendar with mouse clicks over fake repositories, then compares
 * what the models show with what the store holds. A test usually sets its records, opens the
 * screen through shown() and acts on it. A tick is written asynchronously, so tests poll for its
 * effect, or wait for idle when nothing should change. The calendar tests check the month grid,
 * the selected day and that day's list together, since a click on the grid changes the list.
 */
#include "tasks_test_support.h"

#include "presentation/parts/empty_state.h"
#include "presentation/parts/extended_fab.h"
#include "presentation/tasks/parts/month_grid_view.h"
#include "presentation/tasks/parts/task_calendar.h"
#include "presentation/tasks/parts/task_list_model.h"
#include "presentation/tasks/parts/task_list_view.h"
#include "presentation/tasks/tasks_screen.h"
#include "support/settle_watch.h"

#include <QTest>
#include <QToolButton>

#include <stdexcept>

namespace {

class TasksScreenTest : public TasksTest {
protected:
    // Returns the screen once its progress indicator has given way to content. The wait uses
    // EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value.
    std::unique_ptr<TasksScreen> shown()
    {
        auto screen = std::make_unique<TasksScreen>(context);
        screen->resize(800, 900);
        screen->show();
        EXPECT_TRUE(waitUntil([&] { return screen->shownContent() != screen->progress(); }));
        return screen;
    }
    // The rows as text: headings as "# text", tasks by title.
    static QStringList rows(const TaskListModel& model)
    {
        // The clearance row adds nothing to the result, so expected lists hold only headings and
        // titles.
        QStringList out;
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex index = model.index(row);
            switch (model.kindAt(row)) {
            case TaskListModel::RowKind::header: out.append(u"# "_qs + index.data().toString()); break;
            case TaskListModel::RowKind::task: out.append(index.data().toString()); break;
            case TaskListModel::RowKind::clearance: break;
            }
        }
        return out;
    }
    static void clickCheckBox(TaskListView* view, int row)
    {
        // visualRect() is in viewport coordinates, so the click goes to the viewport and not to
        // the view itself.
        const QRect rect = TaskListDelegate::checkRect(view->visualRect(view->model()->index(row, 0)));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    }
};

}  // namespace

TEST_F(TasksScreenTest, GroupsWithCountsInListOrder)
{
    // Groups go by day, not by time: the task due today at 00:00 is still upcoming, while
    // yesterday at 23:59 is overdue. The done task is three days past its date but counts as
    // completed, not overdue. Overdue rows run from the oldest date, and the undated task stands
    // before the dated upcoming ones.
    tasks.setRecords({task(u"u"_qs, u"Undated"_qs), task(u"y"_qs, u"Yesterday"_qs, dayAt(-1, 23, 59)),
                      task(u"o"_qs, u"Last week"_qs, dayAt(-7)), task(u"t"_qs, u"Today"_qs, dayAt(0, 0, 0)),
                      task(u"n"_qs, u"Next month"_qs, dayAt(30)), task(u"c"_qs, u"Done"_qs, dayAt(-3), true)});
    auto screen = shown();
    EXPECT_EQ(rows(*screen->listModel()),
              QStringList({"# 2 overdue", "Last week", "Yesterday", "# 3 upcoming", "Undated", "Today", "Next month",
                           "# 1 completed", "Done"}));
    // Room for the floating button after the last row.
    const int last = screen->listModel()->rowCount() - 1;
    EXPECT_EQ(screen->listModel()->kindAt(last), TaskListModel::RowKind::clearance);
}

TEST_F(TasksScreenTest, OnlyCompletedTasksShowOnlyTheirHeading)
{
    tasks.setRecords({task(u"c"_qs, u"Done"_qs, std::nullopt, true)});
    auto screen = shown();
    // Groups without tasks get no heading at all, not one with a count of 0.
    EXPECT_EQ(rows(*screen->listModel()), QStringList({"# 1 completed", "Done"}));
}

TEST_F(TasksScreenTest, TickingMovesATaskBetweenGroups)
{
    tasks.setRecords({task(u"a"_qs, u"Overdue task"_qs, dayAt(-2)), task(u"b"_qs, u"Upcoming task"_qs, dayAt(2))});
    auto screen = shown();
    TaskListView* view = screen->listView();
    ASSERT_EQ(rows(*screen->listModel()), QStringList({"# 1 overdue", "Overdue task", "# 1 upcoming", "Upcoming task"}));

    // One second of slack, so a completion time cut to whole seconds would still pass the
    // comparison below.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    clickCheckBox(view, screen->listModel()->rowOf(u"a"_qs));
    ASSERT_TRUE(waitUntil([&] { return rows(*screen->listModel()).contains(u"# 1 completed"_qs); }));
    EXPECT_EQ(rows(*screen->listModel()), QStringList({"# 1 upcoming", "Upcoming task", "# 1 completed", "Overdue task"}));
    const Task done = *tasks.find(u"a"_qs);
    EXPECT_TRUE(done.isCompleted);
    ASSERT_TRUE(done.completedAt);
    EXPECT_GE(*done.completedAt, before);
    // The two times must be exactly equal, so a tick has to use one clock reading for both;
    // separate readings could differ by milliseconds.
    EXPECT_EQ(done.updatedAt, *done.completedAt);
    EXPECT_EQ(done.title, u"Overdue task"_qs);

    // Unticking goes back by its due date and clears the completion time.
    clickCheckBox(view, screen->listModel()->rowOf(u"a"_qs));
    ASSERT_TRUE(waitUntil([&] { return rows(*screen->listModel()).first() == u"# 1 overdue"_qs; }));
    EXPECT_FALSE(tasks.find(u"a"_qs)->isCompleted);
    EXPECT_FALSE(tasks.find(u"a"_qs)->completedAt);
}

TEST_F(TasksScreenTest, AFailedTickKeepsTheStoredValue)
{
    tasks.setRecords({task(u"a"_qs, u"Task"_qs, dayAt(2))});
    auto screen = shown();
    tasks.upsertError = std::make_exception_ptr(std::runtime_error("disk full"));
    clickCheckBox(screen->listView(), screen->listModel()->rowOf(u"a"_qs));
    // A failed tick leaves no change to poll for, so the test waits for idle before checking that
    // nothing moved.
    ASSERT_TRUE(SettleWatch::waitIdle());
    EXPECT_FALSE(tasks.find(u"a"_qs)->isCompleted);
    EXPECT_EQ(rows(*screen->listModel()), QStringList({"# 1 upcoming", "Task"}));
    // A later tick is not blocked by the failed one.
    tasks.upsertError = nullptr;
    clickCheckBox(screen->listView(), screen->listModel()->rowOf(u"a"_qs));
    ASSERT_TRUE(waitUntil([&] { return tasks.find(u"a"_qs)->isCompleted; }));
}

TEST_F(TasksScreenTest, SubtitleNamesCategoryDateCatAndLitter)
{
    cats.setRecords({Cat{.id = u"cat"_qs, .registeredName = u"Aria of Kestova"_qs, .callName = u"Mimi"_qs}});
    litters.setRecords({Litter{.id = u"lit"_qs, .damId = u"cat"_qs, .sireId = u"x"_qs,
                               .kitteningDate = dayAt(-20)}});
    // A fixed date lets the subtitle be compared as literal text; the time of 10:00 does not
    // appear in it.
    Task withBoth = task(u"1"_qs, u"Both"_qs, QDateTime(QDate(2030, 5, 4), QTime(10, 0)));
    withBoth.category = TaskCategory::veterinary;
    withBoth.catId = u"cat"_qs;
    withBoth.litterId = u"lit"_qs;
    Task deletedCat = task(u"2"_qs, u"Deleted cat"_qs);
    // No cat with this id is stored. The subtitle must then be just the category, with no gap or
    // trailing separator for the cat.
    deletedCat.catId = u"gone"_qs;
    deletedCat.category = TaskCategory::kitten;
    tasks.setRecords({withBoth, deletedCat});
    auto screen = shown();
    TaskListModel* model = screen->listModel();
    ASSERT_TRUE(waitUntil([&] { return !model->lookingUp(); }));
    // The parts come in a fixed order: category, date, cat, litter. The cat appears by its call
    // name, "Mimi", not its registered name, and the litter as the general word for litters.
    EXPECT_EQ(model->subtitleOf(*model->taskAt(model->rowOf(u"1"_qs))), u"Veterinary · 2030-05-04 · Mimi · "_qs + AppLocalizations::current()->navLitters());
    EXPECT_EQ(model->subtitleOf(*model->taskAt(model->rowOf(u"2"_qs))), u"Kitten"_qs);
}

TEST_F(TasksScreenTest, AFailedLookupLeavesOutCatAndLitter)
{
    cats.setRecords({Cat{.id = u"cat"_qs, .registeredName = u"Aria"_qs}});
    litters.setRecords({Litter{.id = u"lit"_qs, .damId = u"cat"_qs, .kitteningDate = dayAt(-20)}});
    // Only the litter read fails, yet the expected subtitle leaves out the cat as well, although
    // its record is stored. The failure must also end the lookup, or the wait below would time
    // out.
    litters.readError = std::make_exception_ptr(std::runtime_error("read failed"));
    Task t = task(u"1"_qs, u"Both"_qs);
    t.catId = u"cat"_qs;
    t.litterId = u"lit"_qs;
    tasks.setRecords({t});
    auto screen = shown();
    TaskListModel* model = screen->listModel();
    ASSERT_TRUE(waitUntil([&] { return !model->lookingUp(); }));
    EXPECT_EQ(model->subtitleOf(*model->taskAt(model->rowOf(u"1"_qs))), u"General"_qs);
}

TEST_F(TasksScreenTest, EmptyInBothViewsAndTheButtonsStillWork)
{
    auto screen = shown();
    EXPECT_EQ(screen->shownContent(), screen->emptyState());
    EXPECT_EQ(screen->emptyState()->title(), AppLocalizations::current()->tasksEmptyTitle());
    QTest::mouseClick(screen->viewButton(), Qt::LeftButton);
    EXPECT_TRUE(screen->showsCalendar());
    // Switching views with no tasks keeps the same empty state on show instead of an empty
    // calendar.
    EXPECT_EQ(screen->shownContent(), screen->emptyState());
    // The tooltip names the view a click would lead to, so it offers the list while the calendar
    // is chosen.
    EXPECT_EQ(screen->viewButton()->toolTip(), AppLocalizations::current()->tasksViewList());
    QTest::mouseClick(screen->addButton(), Qt::LeftButton);
    EXPECT_EQ(router.currentLocation(), u"/tasks/new"_qs);
}

TEST_F(TasksScreenTest, CalendarDotsSelectionAndMonths)
{
    const QDate today = QDate::currentDate();
    const QDate first(today.year(), today.month(), 1);
    // Dates are counted from the first of the current month, so the test does not depend on the
    // day it runs. The days it uses, the 3rd, 10th and 20th, exist in every month.
    const QDate busy = first.addDays(9);  // the 10th
    tasks.setRecords({task(u"a"_qs, u"Morning"_qs, QDateTime(busy, QTime(8, 0))),
                      task(u"b"_qs, u"Done that day"_qs, QDateTime(busy, QTime(20, 0)), true),
                      task(u"c"_qs, u"Next month"_qs, QDateTime(first.addMonths(1).addDays(2), QTime(9, 0))),
                      task(u"u"_qs, u"Undated"_qs)});
    auto screen = shown();
    screen->setShowCalendar(true);
    TaskCalendar* calendar = screen->calendar();
    ASSERT_TRUE(calendar);
    EXPECT_EQ(screen->shownContent(), calendar);
    EXPECT_EQ(calendar->visibleMonth(), first);
    EXPECT_EQ(calendar->dayMessage(), AppLocalizations::current()->tasksCalendarSelectDay());

    MonthGridView* grid = calendar->grid();
    // Two tasks on the 10th make one dot. The undated task makes none, and the one due next month
    // must not mark the 3rd of this month.
    for (int day = 1; day <= first.daysInMonth(); ++day)
        EXPECT_EQ(grid->hasDot(day), day == 10) << day;

    // A tap on the 10th lists its tasks, completed ones included.
    QTest::mouseClick(grid, Qt::LeftButton, {}, grid->cellRect(10).center());
    ASSERT_EQ(calendar->selectedDay(), busy);
    // The day's list has no heading or clearance rows, so two tasks give exactly two rows and row
    // 0 is already a task.
    ASSERT_EQ(calendar->dayModel()->rowCount(), 2);
    EXPECT_EQ(calendar->dayModel()->taskAt(0)->id, u"a"_qs);
    EXPECT_TRUE(calendar->dayModel()->index(1).data(TaskListModel::CompletedRole).toBool());

    // The next month has its own dots; the selection stays.
    QTest::mouseClick(calendar->findChild<QToolButton*>(u"calendarNextMonth"_qs), Qt::LeftButton);
    EXPECT_EQ(calendar->visibleMonth(), first.addMonths(1));
    for (int day = 1; day <= first.addMonths(1).daysInMonth(); ++day)
        EXPECT_EQ(grid->hasDot(day), day == 3) << day;
    EXPECT_EQ(calendar->selectedDay(), busy);
    EXPECT_EQ(calendar->dayModel()->rowCount(), 2);

    // A day without tasks.
    QTest::mouseClick(grid, Qt::LeftButton, {}, grid->cellRect(20).center());
    // The grid still shows the next month, so the click above fell on the 20th of that month, not
    // of the current one.
    EXPECT_EQ(calendar->dayModel()->rowCount(), 0);
    EXPECT_EQ(calendar->dayMessage(), AppLocalizations::current()->tasksCalendarNoTasksThisDay());

    // New lists keep month and day; switching views starts the calendar afresh.
    tasks.setRecords(tasks.records());
    // The records set again are the same ones, so whatever changes after this comes from the
    // reload itself and not from new data.
    ASSERT_TRUE(SettleWatch::waitIdle());
    // From here the calendar is fetched from the screen each time, so the checks do not rely on
    // the earlier pointer still being the calendar on show.
    EXPECT_EQ(screen->calendar()->visibleMonth(), first.addMonths(1));
    screen->setShowCalendar(false);
    screen->setShowCalendar(true);
    EXPECT_EQ(screen->calendar()->visibleMonth(), first);
    EXPECT_FALSE(screen->calendar()->selectedDay());
}

TEST_F(TasksScreenTest, TickingInTheCalendar)
{
    const QDate day = QDate::currentDate();
    tasks.setRecords({task(u"a"_qs, u"Today"_qs, QDateTime(day, QTime(12, 0)))});
    auto screen = shown();
    screen->setShowCalendar(true);
    TaskCalendar* calendar = screen->calendar();
    calendar->selectDay(day);
    ASSERT_EQ(calendar->dayModel()->rowCount(), 1);
    // The check box position is worked out from the row's rectangle, so the layout has to be at
    // rest before the click.
    ASSERT_TRUE(SettleWatch::waitIdle());
    clickCheckBox(calendar->dayList(), 0);
    ASSERT_TRUE(waitUntil([&] { return tasks.find(u"a"_qs)->isCompleted; }));
    // The store holding the new value does not mean the day's list has taken it up, so the row is
    // awaited separately. The selection must survive that update.
    ASSERT_TRUE(waitUntil([&] { return calendar->dayModel()->index(0).data(TaskListModel::CompletedRole).toBool(); }));
    EXPECT_EQ(calendar->selectedDay(), day);
}

TEST_F(TasksScreenTest, RowsRetranslateInPlace)
{
    tasks.setRecords({task(u"a"_qs, u"Late"_qs, dayAt(-3))});
    auto screen = shown();
    // The screen is already built, so its heading has to change through the language event alone;
    // no records are set again.
    switchToFrench(screen.get());
    EXPECT_EQ(rows(*screen->listModel()).first(), u"# 1 en retard"_qs);
}
