/*
 * Drives the task form as a user would, from opening to saving or deleting, and checks the stored
 * record, the messages and the router. The form is opened on a pushed page, so a stack of two
 * means it is still open and a stack of one that it has closed after a save or delete. Saving and
 * deleting finish later than the click, so results are waited for; where nothing may happen, the
 * tests wait for idle before they look. Read and write errors are set on the task repository to
 * see what the form does with them.
 */
#include "tasks_test_support.h"

#include "presentation/parts/cat_picker.h"
#include "presentation/parts/confirm_dialog.h"
#include "presentation/parts/date_field.h"
#include "presentation/parts/drop_down.h"
#include "presentation/parts/litter_picker.h"
#include "presentation/parts/snack_bar.h"
#include "presentation/parts/text_area_field.h"
#include "presentation/parts/text_field.h"
#include "presentation/tasks/task_form_screen.h"
#include "core/app/desktop_keys.h"
#include "support/settle_watch.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <stdexcept>

namespace {

class TaskFormTest : public TasksTest {
protected:
    // The form as a pushed page, shown and loaded.
    std::unique_ptr<TaskFormScreen> open(std::optional<QString> taskId)
    {
        // The page is pushed by hand because the form is built here directly. Without it the form
        // would have no page to leave, and the waits for a stack of one would pass at once.
        router.push(taskId ? u"/tasks/"_qs + *taskId + u"/edit"_qs : u"/tasks/new"_qs);
        auto form = std::make_unique<TaskFormScreen>(context, taskId);
        form->resize(800, 900);
        form->show();
        // Loading also ends when the read fails, so a test of a failed load can use this too.
        EXPECT_TRUE(waitUntil([&] { return !form->isLoading(); }));
        return form;
    }
    // Finds the question among the top-level windows, since the form doesn't hand it out. Hidden
    // ones are passed over, as a dialog already answered may still exist. Null means no question
    // is open.
    ConfirmDialog* dialog()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<ConfirmDialog*>(w); d && d->isVisible())
                return d;
        return nullptr;
    }
};

}  // namespace

TEST_F(TaskFormTest, NewTaskIsSavedTrimmedAndOpen)
{
    cats.setRecords({Cat{.id = u"c"_qs, .registeredName = u"Aria"_qs}});
    auto form = open(std::nullopt);
    EXPECT_EQ(form->categoryField()->value(), u"general"_qs);
    EXPECT_FALSE(form->deleteAction());
    // The title is stored without the spaces around it, and notes made of nothing but spaces are
    // stored as none.
    QTest::keyClicks(form->titleField()->lineEdit(), u"  Book the vet  "_qs);
    QTest::keyClicks(form->notesField()->textEdit(), u"   "_qs);
    form->categoryField()->comboBox()->activated(1);
    // The cats arrive later than the form. Until there are two items, the no-cat entry and Aria,
    // index 1 would pick nothing.
    ASSERT_TRUE(waitUntil([&] { return form->catPicker()->dropDown()->items().size() == 2; }));
    emit form->catPicker()->dropDown()->comboBox()->activated(1);
    QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return router.stack().size() == 1; }));
    ASSERT_EQ(tasks.records().size(), 1);
    const Task saved = tasks.records().first();
    EXPECT_EQ(saved.title, u"Book the vet"_qs);
    EXPECT_FALSE(saved.notes);
    EXPECT_EQ(saved.category, TaskCategory::veterinary);
    EXPECT_EQ(saved.catId, u"c"_qs);
    EXPECT_FALSE(saved.litterId);
    EXPECT_FALSE(saved.dueDate);
    EXPECT_FALSE(saved.isCompleted);
    EXPECT_FALSE(saved.completedAt);
    // A new task gets one moment for both times.
    EXPECT_EQ(saved.createdAt, saved.updatedAt);
    EXPECT_FALSE(saved.id.isEmpty());
}

TEST_F(TaskFormTest, ABlankTitleBlocksTheSave)
{
    auto form = open(std::nullopt);
    QTest::keyClicks(form->titleField()->lineEdit(), u"   "_qs);
    QTest::keyClicks(form->notesField()->textEdit(), u"Keep me"_qs);
    QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    // A save that slipped through would reach the repository later, so the count is read once
    // everything is idle.
    ASSERT_TRUE(SettleWatch::waitIdle());
    EXPECT_EQ(tasks.upsertCount, 0);
    EXPECT_EQ(form->titleField()->error(), u"A title is required."_qs);
    ASSERT_TRUE(SnackBar::current(form.get()));
    EXPECT_EQ(SnackBar::current(form.get())->text(), AppLocalizations::current()->errorFixBeforeSaving());
    EXPECT_EQ(form->notesField()->text(), u"Keep me"_qs);
    EXPECT_EQ(router.stack().size(), 2);

    // Fixing the title takes the message away on the next save.
    QTest::keyClicks(form->titleField()->lineEdit(), u"Weigh kittens"_qs);
    // The title now holds the three blanks typed before plus the new words. The error has to be
    // gone right after the click, while the record is waited for.
    QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    EXPECT_TRUE(form->titleField()->error().isEmpty());
    ASSERT_TRUE(waitUntil([&] { return tasks.records().size() == 1; }));
    // The notes typed before the refused save are still there and are stored with it.
    EXPECT_EQ(tasks.records().first().notes, u"Keep me"_qs);
}

TEST_F(TaskFormTest, ADoubleSaveStoresOneRecordUnderTheIdChosenAtOpening)
{
    auto form = open(std::nullopt);
    // The id exists before anything is typed. Both saves use it, and the stored record must carry
    // it.
    const QString id = form->buildDraft().id;
    QTest::keyClicks(form->titleField()->lineEdit(), u"Deworm"_qs);
    QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    // The second save comes from the other control with no wait in between, while the first may
    // still be under way. It must not start another write.
    QTest::mouseClick(form->saveAction(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return router.stack().size() == 1; }));
    // A second write could arrive after the page has closed, so the count waits for idle.
    ASSERT_TRUE(SettleWatch::waitIdle());
    EXPECT_EQ(tasks.upsertCount, 1);
    ASSERT_EQ(tasks.records().size(), 1);
    EXPECT_EQ(tasks.records().first().id, id);
}

TEST_F(TaskFormTest, EditingKeepsCompletionAndCreationAndCanClearTheDueDate)
{
    // The record has what an edit could lose: completion, a time of day that the date field does
    // not show, and ids of a cat and a litter that no longer exist.
    Task stored = task(u"t1"_qs, u"Old title"_qs, dayAt(3, 14, 30), true);
    stored.notes = u"note"_qs;
    stored.category = TaskCategory::breeding;
    stored.catId = u"deleted cat"_qs;
    stored.litterId = u"deleted litter"_qs;
    tasks.setRecords({stored});
    auto form = open(u"t1"_qs);
    EXPECT_EQ(form->titleField()->text(), u"Old title"_qs);
    EXPECT_EQ(form->categoryField()->value(), u"breeding"_qs);
    EXPECT_EQ(form->dueDateField()->date(), dayAt(3).date());
    EXPECT_EQ(form->notesField()->text(), u"note"_qs);
    // Unlisted ids are kept though the pickers cannot show them.
    EXPECT_EQ(form->catPicker()->selectedCatId(), u"deleted cat"_qs);
    EXPECT_EQ(form->litterPicker()->selectedLitterId(), u"deleted litter"_qs);
    // The time of day is kept while the date is not changed.
    EXPECT_EQ(form->buildDraft().dueDate, stored.dueDate);

    form->titleField()->lineEdit()->clear();
    QTest::keyClicks(form->titleField()->lineEdit(), u"New title"_qs);
    form->save();
    ASSERT_TRUE(waitUntil([&] { return router.stack().size() == 1; }));
    // Compared with the copy made before the form opened: the title and the update time differ,
    // the rest is as stored.
    const Task saved = *tasks.find(u"t1"_qs);
    EXPECT_EQ(saved.title, u"New title"_qs);
    EXPECT_TRUE(saved.isCompleted);
    EXPECT_EQ(saved.completedAt, stored.completedAt);
    EXPECT_EQ(saved.createdAt, stored.createdAt);
    EXPECT_GT(saved.updatedAt, stored.updatedAt);
    EXPECT_EQ(saved.catId, stored.catId);
    EXPECT_EQ(saved.litterId, stored.litterId);
    EXPECT_EQ(saved.dueDate, stored.dueDate);

    // Clearing the due date stores none.
    auto again = open(u"t1"_qs);
    // Makes sure there is a date to clear, or the next check would pass without the key doing
    // anything.
    ASSERT_TRUE(again->dueDateField()->date());
    // One press of Delete takes the whole date away, not one character of its text.
    QTest::keyClick(again->dueDateField()->lineEdit(), Qt::Key_Delete);
    ASSERT_FALSE(again->dueDateField()->date());
    again->save();
    ASSERT_TRUE(waitUntil([&] { return router.stack().size() == 1; }));
    EXPECT_FALSE(tasks.find(u"t1"_qs)->dueDate);
}

TEST_F(TaskFormTest, TheDueDateIsPickedBetween1990And2100)
{
    auto form = open(std::nullopt);
    EXPECT_EQ(form->dueDateField()->shownText(), u"No due date"_qs);
    QTest::mouseClick(form->dueDateField()->lineEdit(), Qt::LeftButton);
    DatePickerDialog* picker = form->dueDateField()->picker();
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->calendar()->minimumDate(), QDate(1990, 1, 1));
    EXPECT_EQ(picker->calendar()->maximumDate(), QDate(2100, 1, 1));
    // With no due date yet, the picker opens on today.
    EXPECT_EQ(picker->selectedDate(), QDate::currentDate());

    // The last allowed day itself, to show that the upper bound can be picked.
    picker->calendar()->setSelectedDate(QDate(2100, 1, 1));
    QTest::mouseClick(picker->okButton(), Qt::LeftButton);
    EXPECT_EQ(form->dueDateField()->shownText(), u"2100-01-01"_qs);
    QTest::keyClicks(form->titleField()->lineEdit(), u"Renew the registration"_qs);
    form->save();
    ASSERT_TRUE(waitUntil([&] { return tasks.records().size() == 1; }));
    ASSERT_TRUE(tasks.records().first().dueDate);
    EXPECT_EQ(tasks.records().first().dueDate->date(), QDate(2100, 1, 1));
}

TEST_F(TaskFormTest, TheDueDateShowsTheCalendarWithoutADateAndTheCrossWithOne)
{
    auto form = open(std::nullopt);
    DateField* due = form->dueDateField();
    // The pair is calendar icon, then clearing cross; one of the two is shown, never both.
    const auto icons = [&] { return std::make_pair(due->calendarShown(), due->clearShown()); };
    EXPECT_EQ(icons(), std::make_pair(true, false)) << "no date";
    due->openPicker();
    ASSERT_TRUE(due->picker());
    // Accepting without a choice takes the day the picker opened on, so the field now has a date.
    due->picker()->accept();
    ASSERT_TRUE(due->date());
    EXPECT_EQ(icons(), std::make_pair(false, true)) << "a date";
    QTest::keyClick(due->lineEdit(), Qt::Key_Delete);
    ASSERT_FALSE(due->date());
    EXPECT_EQ(icons(), std::make_pair(true, false)) << "cleared";
}

TEST_F(TaskFormTest, AnUnknownIdOpensAnEmptyEditFormThatSavesANewTask)
{
    // The page is in edit mode but has no record behind it, so pressing delete asks nothing and
    // removes nothing.
    auto form = open(u"missing"_qs);
    EXPECT_TRUE(form->isEditMode());
    ASSERT_TRUE(form->deleteAction());
    QTest::mouseClick(form->deleteAction(), Qt::LeftButton);
    ASSERT_TRUE(SettleWatch::waitIdle());
    EXPECT_FALSE(dialog());
    EXPECT_EQ(tasks.removeCount, 0);
    QTest::keyClicks(form->titleField()->lineEdit(), u"Fresh"_qs);
    form->save();
    ASSERT_TRUE(waitUntil([&] { return tasks.records().size() == 1; }));
    // Saving makes a task with a new id; the unknown one is not brought to life.
    EXPECT_NE(tasks.records().first().id, u"missing"_qs);
}

TEST_F(TaskFormTest, DeleteAsksFirstAndRemovesOnlyOnYes)
{
    // The second task shows that only the opened one is removed.
    tasks.setRecords({task(u"t1"_qs, u"Old"_qs), task(u"t2"_qs, u"Other"_qs)});
    auto form = open(u"t1"_qs);
    // "No" comes first on the same form: the record must survive it and the form must stay usable
    // for the "Yes" that follows.
    for (const bool yes : {false, true}) {
        QTest::mouseClick(form->deleteAction(), Qt::LeftButton);
        ConfirmDialog* question = nullptr;
        // The question appears some time after the click. The condition keeps the dialog it finds,
        // so the click below goes to that one.
        ASSERT_TRUE(waitUntil([&] { return (question = dialog()) != nullptr; }));
        QTest::mouseClick(yes ? question->confirmButton() : question->cancelButton(), Qt::LeftButton);
        ASSERT_TRUE(SettleWatch::waitIdle());
        EXPECT_EQ(tasks.find(u"t1"_qs).has_value(), !yes);
    }
    ASSERT_TRUE(waitUntil([&] { return router.stack().size() == 1; }));
    EXPECT_TRUE(tasks.find(u"t2"_qs));
}

TEST_F(TaskFormTest, FailuresKeepTheFormOpenWithAMessage)
{
    tasks.setRecords({task(u"t1"_qs, u"Old"_qs)});
    {
        tasks.readError = std::make_exception_ptr(std::runtime_error("read failed"));
        auto form = open(u"t1"_qs);
        // The wait ends; the title bar keeps its way back.
        EXPECT_FALSE(form->isLoading());
        EXPECT_TRUE(form->loadFailed());
        // After a failed load the fields do not hold the stored task, so a save has to be refused
        // or it would overwrite t1 with them.
        form->save();
        EXPECT_EQ(tasks.upsertCount, 0);
        // The error is lifted and the page popped, so the second half starts with a readable task
        // and a stack of one.
        tasks.readError = nullptr;
        router.pop();
    }
    // Now the read works and the write fails. The message appears, the page and the typed title
    // stay, and the saving state ends so that the user can try again.
    tasks.upsertError = std::make_exception_ptr(std::runtime_error("disk full"));
    auto form = open(u"t1"_qs);
    form->titleField()->lineEdit()->setText(u"Changed"_qs);
    form->save();
    ASSERT_TRUE(waitUntil([&] { return SnackBar::current(form.get()) != nullptr; }));
    EXPECT_EQ(SnackBar::current(form.get())->text(), AppLocalizations::current()->taskFormSaveFailed());
    EXPECT_EQ(router.stack().size(), 2);
    EXPECT_EQ(form->titleField()->text(), u"Changed"_qs);
    EXPECT_FALSE(form->isSaving());
}

TEST_F(TaskFormTest, ReturnInTheTitleAndCtrlSSaveAsTheSaveButtonDoes)
{
    for (const bool byShortcut : {false, true}) {
        SCOPED_TRACE(byShortcut ? "Ctrl+S" : "Return");
        // Emptied for each pass, so that one record later on means this pass has saved it.
        tasks.setRecords({});
        auto form = open(std::nullopt);
        new DesktopKeys(form.get());
        // Keyboard focus needs an active window; without it the title would not report focus, and
        // the check on it below would fail.
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        QLineEdit* title = form->titleField()->lineEdit();
        title->setFocus();
        const auto press = [&] {
            if (byShortcut)
                QTest::keyClick(title, Qt::Key_S, Qt::ControlModifier);
            else
                QTest::keyClick(title, Qt::Key_Return);
        };
        // The count may already include the save of the first pass, so it is compared with its
        // value here and not with zero.
        const int before = tasks.upsertCount;
        press();  // no title yet: the message, and the title keeps what it has
        QCoreApplication::processEvents();
        EXPECT_FALSE(form->titleField()->error().isEmpty());
        EXPECT_TRUE(title->hasFocus());
        EXPECT_EQ(tasks.upsertCount, before);
        QTest::keyClicks(title, u"Book the vet"_qs);
        press();
        ASSERT_TRUE(waitUntil([&] { return tasks.records().size() == 1; }));
        EXPECT_EQ(tasks.records().first().title, u"Book the vet"_qs);
        // The form is gone before the router leaves its page, and the next pass then pushes its
        // own page onto a fresh stack.
        form.reset();
        router.go(u"/tasks"_qs);
    }
}
