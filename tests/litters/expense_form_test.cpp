/*
 * Drives the expense, kitten and litter forms with simulated typing and clicks, then reads the
 * outcome in three places: the records in the repositories, the router's location and the message
 * returned by snackText. A form receives its ids through the constructor and is then shown at a
 * matching route. A successful save or delete changes the records and leads to /litters, while a
 * refused one keeps the location and shows a message. Storage failures are provoked by putting an
 * exception into a repository's upsertError or removeError, and setting it back to nullptr lets
 * the next attempt through.
 */
#include "litters_test_support.h"

#include "presentation/kittens/kitten_form_screen.h"
#include "presentation/litters/expense_form_screen.h"
#include "presentation/litters/litter_form_screen.h"
#include "presentation/parts/confirm_dialog.h"
#include "presentation/litters/parts/expense_labels.h"
#include "presentation/parts/form_frame.h"
#include "presentation/parts/drop_down.h"
#include "presentation/parts/text_field.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTest>

#include <functional>
#include <stdexcept>

// Adds nothing to LittersTest, which supplies repos, router, context and show; the separate name
// only groups these tests.
class ExpenseForm : public LittersTest {};

TEST_F(ExpenseForm, AmountsAreReadStrictlyAndAnUnreadableOneBlocksTheSave)
{
    // A comma is refused both as a decimal mark ("12,50") and as a grouping mark ("1,500"), so no
    // amount is guessed from it. "nan" is refused although number parsers commonly accept it. "-5"
    // can be read and gets a message of its own, an empty field counts as 0, and surrounding
    // spaces are ignored.
    const struct {
        const char* typed;
        std::optional<double> saved; // none: nothing is written
        const char* message;         // the amount field's message
    } cases[] = {
        {"12,50", std::nullopt, "Enter a number with a point as the decimal separator, such as 12.5."},
        {"nan", std::nullopt, "Enter a number with a point as the decimal separator, such as 12.5."},
        {"1,500", std::nullopt, "Enter a number with a point as the decimal separator, such as 12.5."},
        {"-5", std::nullopt, "Amount cannot be negative."},
        {"", 0.0, ""},
        {" 12.5 ", 12.5, ""},
        {"0", 0.0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Emptied for each row, so that records().first() below can only be the expense this row
        // has saved.
        repos.expenses.setRecords({});
        ExpenseFormScreen screen(context, u"L1"_qs);
        show(screen, u"/litters/L1/expenses/new"_qs);
        QTest::keyClicks(screen.amountField()->lineEdit(), QString::fromUtf8(c.typed));
        QTest::mouseClick(screen.frame()->saveButton(), Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(screen.amountField()->error(), QString::fromUtf8(c.message));
        if (c.saved) {
            ASSERT_EQ(repos.expenses.records().size(), 1);
            EXPECT_EQ(repos.expenses.records().first().amount, *c.saved);
            EXPECT_EQ(repos.expenses.records().first().litterId, u"L1"_qs);
            // The test never touches the category, so this is the one a new form starts with.
            EXPECT_EQ(repos.expenses.records().first().category, ExpenseCategory::veterinary);
        } else {
            EXPECT_TRUE(repos.expenses.records().isEmpty());
            EXPECT_EQ(snackText(&screen), u"Please fix the highlighted fields before saving."_qs);
        }
    }
}

TEST_F(ExpenseForm, ADoubleClickStoresOneExpenseAndEditingKeepsIdAndCreation)
{
    ExpenseFormScreen screen(context, u"L1"_qs);
    show(screen, u"/litters/L1/expenses/new"_qs);
    QTest::keyClicks(screen.amountField()->lineEdit(), u"100"_qs);
    QTest::mouseClick(screen.frame()->saveButton(), Qt::LeftButton);
    // The second click follows with no processEvents call in between, as in a real double click,
    // and must not start another write.
    QTest::mouseClick(screen.frame()->saveButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    // Counts writes, not records: a second upsert under the same id could leave a single record
    // and pass the size check below.
    EXPECT_EQ(repos.expenses.upsertCount, 1);
    ASSERT_EQ(repos.expenses.records().size(), 1);
    const Expense stored = repos.expenses.records().first();
    EXPECT_EQ(router.currentLocation(), u"/litters"_qs) << "the form closed";

    ExpenseFormScreen edit(context, u"L1"_qs, stored.id);
    // The form takes its record id from the constructor, so the "x" in this location does not keep
    // it from finding the stored expense.
    show(edit, u"/litters/L1/expenses/x/edit"_qs);
    // The typed "100" comes back as "100.0" because the amount is held as a double and shown with
    // a decimal. Saving it untouched must read it back as the same value.
    EXPECT_EQ(edit.amountField()->text(), u"100.0"_qs);
    QTest::mouseClick(edit.frame()->saveButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_EQ(repos.expenses.records().size(), 1);
    EXPECT_EQ(repos.expenses.records().first().id, stored.id);
    EXPECT_EQ(repos.expenses.records().first().createdAt, stored.createdAt);
    EXPECT_EQ(repos.expenses.records().first().amount, 100.0);
}

TEST_F(ExpenseForm, AnExpenseOfAnotherLitterIsNotFound)
{
    repos.expenses.setRecords({Expense{.id = u"E1"_qs, .category = ExpenseCategory::food, .amount = 9,
                                       .date = day(2024, 3, 1), .litterId = u"L2"_qs}});
    // E1 exists but belongs to L2, while the route is for L1. The form must start empty as for a
    // new expense, and saving must add a second record instead of overwriting E1.
    ExpenseFormScreen screen(context, u"L1"_qs, u"E1"_qs);
    show(screen, u"/litters/L1/expenses/E1/edit"_qs);
    EXPECT_FALSE(screen.existing().has_value());
    EXPECT_TRUE(screen.amountField()->text().isEmpty());
    QTest::mouseClick(screen.frame()->saveButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_EQ(repos.expenses.records().size(), 2);
    // The order of the records is not assumed; the new one is recognised by having an id other
    // than E1.
    const auto added = std::find_if(repos.expenses.records().begin(), repos.expenses.records().end(),
                                    [](const Expense& e) { return e.id != u"E1"_qs; });
    ASSERT_NE(added, repos.expenses.records().end());
    EXPECT_EQ(added->litterId, u"L1"_qs) << "a new expense of the route's litter";
}

TEST(ExpenseLabels, EveryCategoryHasItsEnglishText)
{
    const AppLocalizationsEn en;
    // The labels stand in the order of the enum's members, which the loop below walks. A new
    // category therefore needs an entry at the matching place.
    const QStringList expected = {u"Veterinary"_qs, u"DNA testing"_qs, u"Health testing"_qs, u"Stud fee"_qs,
                                  u"Reproductive services"_qs, u"Food"_qs, u"Supplies"_qs, u"Vaccinations"_qs,
                                  u"Microchips"_qs, u"Registration"_qs, u"Transportation"_qs, u"Advertising"_qs,
                                  u"Emergency care"_qs, u"Other"_qs};
    QStringList shown;
    for (const ExpenseCategory category : enumMembers<ExpenseCategory>())
        shown << expenseCategoryLabel(en, category);
    EXPECT_EQ(shown, expected);
}

// A write that fails keeps the form open with a message, and a later save still stores.
TEST_F(ExpenseForm, AFailedWriteKeepsTheExpenseAndKittenFormsOpenWithAMessage)
{
    // The expense and kitten forms report a failed write with the same catalog text. Taking it
    // from the catalog keeps the test independent of the wording.
    const QString message = AppLocalizationsEn().healthFormWriteFailed();
    {
        // Each upsert fails while this is set. The amount is left empty, which is valid, so it is
        // the write and not the validation that stops the save.
        repos.expenses.upsertError = std::make_exception_ptr(std::runtime_error("disk full"));
        ExpenseFormScreen screen(context, u"L1"_qs);
        show(screen, u"/litters/L1/expenses/new"_qs);
        QTest::mouseClick(screen.frame()->saveButton(), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return snackText(&screen) == message; }));
        EXPECT_EQ(router.currentLocation(), u"/litters/L1/expenses/new"_qs);
        repos.expenses.upsertError = nullptr;
        // The same screen is saved again without new input: the failed attempt must leave the form
        // usable, and together both attempts must store one record.
        QTest::mouseClick(screen.frame()->saveButton(), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return router.currentLocation() == u"/litters"_qs; }));
        EXPECT_EQ(repos.expenses.records().size(), 1);
    }
    {
        repos.kittens.upsertError = std::make_exception_ptr(std::runtime_error("disk full"));
        KittenFormScreen screen(context, u"L1"_qs);
        show(screen, u"/litters/L1/kittens/new"_qs);
        QTest::keyClicks(screen.identifierField()->lineEdit(), u"Pearl"_qs);
        QTest::mouseClick(screen.frame()->saveButton(), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return snackText(&screen) == message; }));
        EXPECT_EQ(router.currentLocation(), u"/litters/L1/kittens/new"_qs);
        repos.kittens.upsertError = nullptr;
        QTest::mouseClick(screen.frame()->saveButton(), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return router.currentLocation() == u"/litters"_qs; }));
        EXPECT_EQ(repos.kittens.records().size(), 1);
    }
}

// Deleting from each litter form: asked first, then the record is gone and the form closes;
// a failed delete keeps the form with its message.
TEST_F(ExpenseForm, EachLitterFormDeletesAfterAskingAndSaysWhenItCannot)
{
    // One record per repository, all tied to L1, so that each deletion takes its count from 1 to
    // 0.
    repos.litters.setRecords({Litter{.id = u"L1"_qs, .damId = u"d"_qs, .sireId = u"s"_qs, .kitteningDate = day(2024, 4, 2)}});
    repos.expenses.setRecords({Expense{.id = u"E1"_qs, .amount = 10, .date = day(2024, 4, 3), .litterId = u"L1"_qs}});
    repos.kittens.setRecords({Kitten{.id = u"K1"_qs, .litterId = u"L1"_qs, .identifier = u"Pearl"_qs}});
    const QString message = AppLocalizationsEn().healthFormWriteFailed();
    // Waits for the dialog to appear as a child of the screen and confirms it. A failed
    // ASSERT_TRUE returns from this lambda only, before the null pointer could be used.
    const auto answerDelete = [](QWidget& screen) {
        ConfirmDialog* dialog = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (dialog = screen.findChild<ConfirmDialog*>()) != nullptr; }));
        QTest::mouseClick(dialog->confirmButton(), Qt::LeftButton);
    };
    // Runs a failing and then a succeeding deletion on the same screen. removeError is a reference
    // to the repository's own field, so setting it here takes effect there, and count is a
    // callable because the number has to be read afresh after each step. The screen is a template
    // parameter, since three different form types are passed in.
    const auto deleteTwice = [&](auto& screen, const QString& location, std::exception_ptr& removeError,
                                 const std::function<qsizetype()>& count) {
        SCOPED_TRACE(location.toStdString());
        show(screen, location);
        removeError = std::make_exception_ptr(std::runtime_error("disk full"));
        QTest::mouseClick(screen.frame()->deleteAction(), Qt::LeftButton);
        answerDelete(screen);
        ASSERT_TRUE(waitUntil([&] { return snackText(&screen) == message; }));
        // After the failure the form must still be open and the record still stored; only then is
        // the error lifted for the second round.
        EXPECT_EQ(router.currentLocation(), location);
        EXPECT_EQ(count(), 1);
        removeError = nullptr;
        QTest::mouseClick(screen.frame()->deleteAction(), Qt::LeftButton);
        answerDelete(screen);
        ASSERT_TRUE(waitUntil([&] { return router.currentLocation() == u"/litters"_qs; }));
        EXPECT_EQ(count(), 0);
    };
    {
        ExpenseFormScreen screen(context, u"L1"_qs, u"E1"_qs);
        deleteTwice(screen, u"/litters/L1/expenses/E1/edit"_qs, repos.expenses.removeError,
                    [&] { return repos.expenses.records().size(); });
    }
    {
        KittenFormScreen screen(context, u"L1"_qs, u"K1"_qs);
        deleteTwice(screen, u"/litters/L1/kittens/K1/edit"_qs, repos.kittens.removeError,
                    [&] { return repos.kittens.records().size(); });
    }
    {
        // The litter comes last, when its expense and kitten have already been deleted.
        LitterFormScreen screen(context, u"L1"_qs);
        deleteTwice(screen, u"/litters/L1/edit"_qs, repos.litters.removeError,
                    [&] { return repos.litters.records().size(); });
    }
}

// The message of a refused save goes once a later save succeeds, so the page below
// never shows it with the new record.
TEST_F(ExpenseForm, ASaveThatSucceedsTakesDownTheMessageOfTheRefusedOne)
{
    ExpenseFormScreen screen(context, u"L1"_qs);
    show(screen, u"/litters/L1/expenses/new"_qs);
    QTest::keyClicks(screen.amountField()->lineEdit(), u"abc"_qs);
    QTest::mouseClick(screen.frame()->saveButton(), Qt::LeftButton);
    EXPECT_EQ(snackText(&screen), AppLocalizationsEn().errorFixBeforeSaving());
    // "abc" was refused, but an empty amount is valid and stored as 0, so clearing the field is
    // enough for the next save to pass.
    screen.amountField()->lineEdit()->clear();
    QTest::mouseClick(screen.frame()->saveButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return router.currentLocation() == u"/litters"_qs; }));
    EXPECT_EQ(repos.expenses.records().size(), 1);
    // The screen object outlives the route change, so it can still be asked after the form has
    // closed and must have no message left.
    EXPECT_EQ(snackText(&screen), QString());
}
