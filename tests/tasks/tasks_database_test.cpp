/*
 * Follows one task through services built on a temporary database: typed into the form, saved,
 * read back from the repository, then ticked in the list and read back again. The screens and the
 * direct reads share one context, so they look at the same store. Data preparation has to finish
 * before that context is used.
 */
#include "tasks_test_support.h"

#include "kestova_start.h"
#include "presentation/parts/text_field.h"
#include "presentation/tasks/parts/task_list_model.h"
#include "presentation/tasks/parts/task_list_view.h"
#include "presentation/tasks/task_form_screen.h"
#include "presentation/tasks/tasks_screen.h"
#include "repositories/task_repository.h"
#include "support/settle_watch.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Returns whether the future finished in time, so a stuck one fails the caller's assertion instead
// of blocking in result().
template <class T>
bool settle(const QFuture<T>& future)
{
    return waitUntil([&] { return future.isFinished(); }, 10000);
}

}  // namespace

// From the form and the check box to the stored row, through the real database.
TEST(TasksDatabase, FormSaveAndTickReachTheStore)
{
    registerAppFonts();
    AppLocalizations::setCurrent(std::make_shared<AppLocalizationsEn>());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto services = buildKestovaServices({dir.filePath(u"kestova.sqlite"_qs), dir.filePath(u"prefs.ini"_qs)});
    ASSERT_TRUE(settle(prepareKestovaData(*services)));
    AppContext context = services->context();
    AppRouter router([] { return false; });
    context.router = &router;
    router.go(u"/tasks"_qs);

    router.push(u"/tasks/new"_qs);
    auto form = std::make_unique<TaskFormScreen>(context, std::nullopt);
    form->show();
    // Both the repository reads and the row lookups use this id, so save() must store the task
    // under the id of this earlier draft.
    const QString id = form->buildDraft().id;
    QTest::keyClicks(form->titleField()->lineEdit(), u"  Microchip the kittens "_qs);
    form->save();
    // A stack back at one entry shows that the form has closed after saving; reading sooner could
    // miss the write.
    ASSERT_TRUE(waitUntil([&] { return router.stack().size() == 1; }, 10000));

    auto read = context.data.taskRepository->getById(id);
    ASSERT_TRUE(settle(read));
    ASSERT_TRUE(read.result());
    EXPECT_EQ(read.result()->title, u"Microchip the kittens"_qs);
    EXPECT_FALSE(read.result()->isCompleted);

    TasksScreen screen(context);
    screen.resize(800, 600);
    screen.show();
    TaskListModel* model = screen.listModel();
    ASSERT_TRUE(waitUntil([&] { return model->rowOf(id) >= 0; }, 10000));
    ASSERT_TRUE(SettleWatch::waitIdle());
    const QRect row = screen.listView()->visualRect(model->index(model->rowOf(id)));
    QTest::mouseClick(screen.listView()->viewport(), Qt::LeftButton, {}, TaskListDelegate::checkRect(row).center());
    ASSERT_TRUE(waitUntil([&] {
        // The row is looked up on each poll because ticking can move the task to another group.
        const Task* task = model->taskAt(model->rowOf(id));
        return task && task->isCompleted;
    }, 10000));
    auto again = context.data.taskRepository->getById(id);
    ASSERT_TRUE(settle(again));
    EXPECT_TRUE(again.result()->isCompleted);
    EXPECT_TRUE(again.result()->completedAt);
}
