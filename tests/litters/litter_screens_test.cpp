/*
 * Exercises the litter form, list and detail page with simulated clicks, against repositories that
 * the tests fill themselves. The fixture stores three cats before each test, and litters or
 * breeding records refer to them by id; an id without a record stands for a removed one. Screens
 * load their data asynchronously, so a test waits for a row count, a state or a title before it
 * checks details or clicks. One test swaps in a cat repository that holds back a single read, to
 * observe the page between two answers.
 */
#include "litters_test_support.h"

#include "core/settings/app_settings_controller.h"
#include "core/settings/display_settings_change_event.h"
#include "presentation/common/app_bar.h"
#include "presentation/litters/litter_detail_screen.h"
#include "presentation/litters/litter_form_screen.h"
#include "presentation/litters/litters_screen.h"
#include "presentation/parts/form_frame.h"
#include "presentation/litters/parts/litter_list_model.h"
#include "presentation/litters/parts/record_rows_model.h"
#include "presentation/parts/card_list_delegate.h"
#include "presentation/parts/card_list_view.h"
#include "presentation/parts/cat_picker.h"
#include "presentation/parts/date_field.h"
#include "presentation/parts/drop_down.h"
#include "presentation/parts/extended_fab.h"
#include "presentation/parts/kit_label.h"

#include <QTabWidget>
#include <QPromise>
#include <QTest>
#include <QToolButton>

namespace {

// Builds a cat from plain literals. Leaving out the breed stores none, which differs from an empty
// breed id.
Cat cat(const char* id, const char* name, Sex sex, std::optional<QString> breed = std::nullopt)
{
    Cat c{.id = QString::fromUtf8(id), .registeredName = QString::fromUtf8(name)};
    c.sex = sex;
    c.breedId = breed;
    return c;
}

// The cats differ in what the tests need: "dam" is a female with a breed, "plain" a female without
// one, and "sire" a male without one. Tests that store their own litters keep using these ids.
class LitterScreens : public LittersTest {
protected:
    void SetUp() override
    {
        LittersTest::SetUp();
        repos.cats.setRecords({cat("dam", "Luna", Sex::female, u"ragdoll"_qs), cat("sire", "Orion", Sex::male),
                               cat("plain", "Willow", Sex::female)});
    }
};

} // namespace

TEST_F(LitterScreens, ANewLitterIsPrefilledFromItsBreedingRecord)
{
    // Only the date part is used, as the expected kittening date for the rows below that name
    // none.
    const QDateTime now = QDateTime::currentDateTime();
    repos.breedingRecords.setRecords(
        {BreedingRecord{.id = u"B1"_qs, .sireId = u"sire"_qs, .damId = u"dam"_qs, .matingDate = day(2024, 1, 5),
                        .kitteningDate = day(2024, 3, 8)},
         BreedingRecord{.id = u"B2"_qs, .sireId = u"sire"_qs, .damId = u"plain"_qs, .matingDate = day(2024, 2, 1)}});
    // B1 fills every field; its breed comes from the dam, as the record sets none. B2 has a dam
    // without a breed and no kittening date, so the breed stays empty and the date falls back to
    // today. The id "missing" matches no record: the form opens as a blank one and does not keep
    // the unknown id as its link.
    const struct {
        const char* record;
        std::optional<QString> dam, sire, breed, linked;
        std::optional<QDate> date; // none: today
    } cases[] = {
        {"B1", u"dam"_qs, u"sire"_qs, u"ragdoll"_qs, u"B1"_qs, QDate(2024, 3, 8)},
        {"B2", u"plain"_qs, u"sire"_qs, std::nullopt, u"B2"_qs, std::nullopt},
        {"missing", std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        LitterFormScreen screen(context, std::nullopt, QString::fromUtf8(c.record));
        show(screen, u"/litters/new?breedingRecordId="_qs + QString::fromUtf8(c.record));
        EXPECT_EQ(screen.damPicker()->selectedCatId(), c.dam);
        EXPECT_EQ(screen.sirePicker()->selectedCatId(), c.sire);
        EXPECT_EQ(screen.breedPicker()->value(), c.breed);
        EXPECT_EQ(screen.breedingRecordPicker()->value(), c.linked);
        EXPECT_EQ(screen.kitteningDateField()->date(), c.date.value_or(now.date()));
    }
}

TEST_F(LitterScreens, SavingNeedsBothParentsAndTwoDifferentCats)
{
    // Dam and sire the same cat: possible only through a stored or prefilled record.
    repos.breedingRecords.setRecords({BreedingRecord{.id = u"B1"_qs, .sireId = u"dam"_qs, .damId = u"dam"_qs,
                                                     .matingDate = day(2024, 1, 5)}});
    LitterFormScreen same(context, std::nullopt, u"B1"_qs);
    show(same, u"/litters/new?breedingRecordId=B1"_qs);
    QTest::mouseClick(same.frame()->saveButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    // The error belongs to the sire field alone, while the snack bar carries the general message.
    EXPECT_TRUE(same.sireError()->isVisibleTo(&same));
    EXPECT_EQ(same.sireError()->text(), u"Sire and dam cannot be the same cat."_qs);
    EXPECT_EQ(snackText(&same), u"Please fix the highlighted fields before saving."_qs);
    EXPECT_TRUE(repos.litters.records().isEmpty());

    // Built without a breeding record, the form has neither parent. Saving is still refused, but
    // the error about equal cats must not appear for two parents that are both missing.
    LitterFormScreen empty(context, std::nullopt);
    show(empty, u"/litters/new"_qs);
    QTest::mouseClick(empty.frame()->saveButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_FALSE(empty.sireError()->isVisibleTo(&empty)) << "a missing parent marks no field";
    EXPECT_TRUE(repos.litters.records().isEmpty());

    // A valid prefilled litter: a double click stores one, with notes trimmed.
    repos.breedingRecords.setRecords({BreedingRecord{.id = u"B2"_qs, .sireId = u"sire"_qs, .damId = u"dam"_qs,
                                                     .matingDate = day(2024, 1, 5), .kitteningDate = day(2024, 3, 8)}});
    LitterFormScreen valid(context, std::nullopt, u"B2"_qs);
    show(valid, u"/litters/new?breedingRecordId=B2"_qs);
    QTest::mouseClick(valid.frame()->saveButton(), Qt::LeftButton);
    // The second click comes before the test runs the event loop, so it meets a form whose first
    // save may still be under way.
    QTest::mouseClick(valid.frame()->saveButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    // Count the writes as well as the records: a second save under the same id could leave one
    // record and go unnoticed.
    EXPECT_EQ(repos.litters.upsertCount, 1);
    ASSERT_EQ(repos.litters.records().size(), 1);
    const Litter stored = repos.litters.records().first();
    EXPECT_EQ(stored.damId, u"dam"_qs);
    EXPECT_EQ(stored.breedingRecordId, u"B2"_qs);
    // The breeding record sets no breed, so this value was taken from the dam when the form was
    // prefilled.
    EXPECT_EQ(stored.breedId, u"ragdoll"_qs);
    EXPECT_EQ(stored.kitteningDate, day(2024, 3, 8));
}

TEST_F(LitterScreens, TheListTitlesEachLitterDamFirstAndCountsItsKittens)
{
    // L2 names a dam that is not among the cats, so its title shows the "Select cat" text in her
    // place and keeps the sire's name.
    repos.litters.setRecords({Litter{.id = u"L1"_qs, .damId = u"dam"_qs, .sireId = u"sire"_qs, .kitteningDate = day(2024, 3, 8)},
                              Litter{.id = u"L2"_qs, .damId = u"removed"_qs, .sireId = u"sire"_qs,
                                     .kitteningDate = day(2023, 6, 1)}});
    // Both kittens belong to L1, which gives "2 kittens" there; L2 has none and gets its own
    // wording instead of a zero.
    repos.kittens.setRecords({Kitten{.id = u"K1"_qs, .litterId = u"L1"_qs, .identifier = u"A"_qs},
                              Kitten{.id = u"K2"_qs, .litterId = u"L1"_qs, .identifier = u"B"_qs}});
    LittersScreen list(context);
    list.resize(480, 800);
    list.show();
    ASSERT_TRUE(waitUntil([&] { return list.model()->rowCount() == 2; }));
    const auto text = [&](int row, int role) { return list.model()->index(row).data(role).toString(); };
    EXPECT_EQ(text(0, CardListDelegate::TitleRole), u"Luna × Orion"_qs);
    EXPECT_EQ(text(0, CardListDelegate::SubtitleRole), u"2024-03-08 · 2 kittens"_qs);
    EXPECT_EQ(text(1, CardListDelegate::TitleRole), u"Select cat × Orion"_qs);
    EXPECT_EQ(text(1, CardListDelegate::SubtitleRole), u"2023-06-01 · No kittens yet"_qs);

    // The rectangle is in viewport coordinates, so the click goes to the viewport. It needs the
    // list shown at a real size, as done above.
    const QRect first = CardListDelegate::cardRect(list.listView()->visualRect(list.model()->index(0)));
    QTest::mouseClick(list.listView()->viewport(), Qt::LeftButton, Qt::NoModifier, first.center());
    EXPECT_EQ(router.currentLocation(), u"/litters/L1"_qs);
}

TEST_F(LitterScreens, TheDetailOfAMissingOrDeletedLitterLeavesAWayBack)
{
    repos.litters.setRecords({Litter{.id = u"L1"_qs, .damId = u"dam"_qs, .sireId = u"sire"_qs, .kitteningDate = day(2024, 3, 8)}});
    // The first round opens an id that was never stored. The second opens L1 and removes it while
    // the page is showing it. Both must end in the same state.
    for (const bool deletedWhileOpen : {false, true}) {
        SCOPED_TRACE(deletedWhileOpen);
        const QString id = deletedWhileOpen ? u"L1"_qs : u"nothing"_qs;
        // The list is put below the detail page, so the back button has a location to return to.
        router.go(u"/litters"_qs);
        router.push(u"/litters/"_qs + id);
        LitterDetailScreen screen(context, id);
        screen.resize(480, 800);
        screen.show();
        if (deletedWhileOpen) {
            // Wait until the litter is on screen; removing it earlier would only repeat the first
            // round.
            ASSERT_TRUE(waitUntil([&] { return screen.shows() == LitterDetailScreen::Shows::litter; }));
            repos.litters.setRecords({});
        }
        ASSERT_TRUE(waitUntil([&] { return screen.shows() == LitterDetailScreen::Shows::missing; }));
        EXPECT_TRUE(screen.findChild<KitLabel*>(u"litterMissing"_qs)->isVisibleTo(&screen));
        // With no litter to edit, the edit action has to be hidden as well.
        EXPECT_FALSE(screen.editAction()->isVisibleTo(&screen));
        auto* back = screen.appBar()->findChild<QToolButton*>(u"appBarBack"_qs);
        ASSERT_NE(back, nullptr);
        QTest::mouseClick(back, Qt::LeftButton);
        EXPECT_EQ(router.currentLocation(), u"/litters"_qs);
    }
}

namespace {

// Cats whose read of one id waits until the test lets it finish.
class HeldCatRepository : public FakeCatRepository {
public:
    // Reads of any other id go straight to the base class and are not held.
    QString heldId;
    // The future handed out stays unfinished until the test calls addResult and finish. There is
    // one promise for the one held id, so it serves a single pending read.
    QPromise<std::optional<Cat>> held;
    QFuture<std::optional<Cat>> getById(const QString& id) override
    {
        if (id != heldId)
            return FakeCatRepository::getById(id);
        held.start();
        return held.future();
    }
};

}  // namespace

TEST_F(LitterScreens, TheDetailTitleWaitsForBothParents)
{
    // Declared before the screen, so it is destroyed after it and the screen's pointer to it stays
    // valid throughout.
    HeldCatRepository cats;
    cats.setRecords(repos.cats.records());
    cats.heldId = u"sire"_qs;
    // Work on a copy of the context, with the cat repository replaced; the other repositories are
    // still those of the fixture.
    AppContext held = context;
    held.data.catRepository = &cats;
    repos.litters.setRecords({Litter{.id = u"L1"_qs, .damId = u"dam"_qs, .sireId = u"sire"_qs,
                                     .kitteningDate = day(2024, 3, 8)}});
    router.push(u"/litters/L1"_qs);
    LitterDetailScreen screen(held, u"L1"_qs);
    screen.resize(480, 800);
    screen.show();
    ASSERT_TRUE(waitUntil([&] { return screen.shows() == LitterDetailScreen::Shows::litter; }));
    // The dam's read is ready: its answer is in once the events queued so far are handled.
    QCoreApplication::processEvents();
    // The second pass handles events that the first one gave rise to.
    QCoreApplication::processEvents();
    const QString unknown = AppLocalizationsEn().catFormSelectCat();
    // The dam could be named by now, but the title must not mix a real name with a placeholder, so
    // both sides show the placeholder.
    EXPECT_EQ(screen.appBar()->title(), unknown + u" × "_qs + unknown) << "no name before both are read";
    // The result goes in before finish, because a finished future takes no more results. Then both
    // names must appear together.
    cats.held.addResult(cats.find(u"sire"_qs));
    cats.held.finish();
    EXPECT_TRUE(waitUntil([&] { return screen.appBar()->title() == u"Luna × Orion"_qs; }));
}

TEST_F(LitterScreens, TheDetailShowsTheLitterItsKittensAndItsExpensesWithTheirTotal)
{
    repos.litters.setRecords({Litter{.id = u"L1"_qs, .damId = u"dam"_qs, .sireId = u"sire"_qs,
                                     .kitteningDate = day(2024, 3, 8), .notes = u"Easy birth"_qs}});
    repos.kittens.setRecords({Kitten{.id = u"K1"_qs, .litterId = u"L1"_qs, .identifier = u"Amber"_qs,
                                     .sex = Sex::female, .color = u"Seal"_qs},
                              Kitten{.id = u"K2"_qs, .litterId = u"L1"_qs, .identifier = u"Basil"_qs}});
    // E1 to E3 belong to L1 and add up to 100 + 12.5 + 0.25 = 112.75. E4 belongs to another
    // litter, and its 999 would stand out in the total if expenses were not filtered.
    repos.expenses.setRecords({Expense{.id = u"E1"_qs, .category = ExpenseCategory::veterinary, .amount = 100,
                                       .date = day(2024, 3, 9), .litterId = u"L1"_qs},
                               Expense{.id = u"E2"_qs, .category = ExpenseCategory::food, .amount = 12.5,
                                       .date = day(2024, 3, 10), .litterId = u"L1"_qs},
                               Expense{.id = u"E3"_qs, .category = ExpenseCategory::food, .amount = 0.25,
                                       .date = day(2024, 3, 11), .litterId = u"L1"_qs},
                               Expense{.id = u"E4"_qs, .category = ExpenseCategory::food, .amount = 999,
                                       .date = day(2024, 3, 11), .litterId = u"L2"_qs}});
    router.push(u"/litters/L1"_qs);
    LitterDetailScreen screen(context, u"L1"_qs);
    screen.resize(480, 800);
    screen.show();
    // The title shows the names only after both parents are read, so the rows checked next can
    // name them too.
    ASSERT_TRUE(waitUntil([&] { return screen.appBar()->title() == u"Luna × Orion"_qs; }));
    EXPECT_EQ(screen.overviewRows(),
              (QList<std::pair<QString, QString>>{{u"Kittening date"_qs, u"2024-03-08"_qs},
                                                  {u"Dam"_qs, u"Luna"_qs},
                                                  {u"Sire"_qs, u"Orion"_qs},
                                                  {u"Notes"_qs, u"Easy birth"_qs}}));
    // isVisible also depends on the page that holds the button, so the screen must be shown. On
    // the first tab neither add button may appear.
    EXPECT_FALSE(screen.addKittenButton()->isVisible());
    EXPECT_FALSE(screen.addExpenseButton()->isVisible());

    screen.tabs()->setCurrentIndex(1);
    EXPECT_TRUE(screen.addKittenButton()->isVisible());
    ASSERT_EQ(screen.kittenRows()->rows().size(), 2);
    // The subtitle joins the sex and the colour. Basil has no colour, so his shows the sex alone,
    // without a dangling separator.
    EXPECT_EQ(screen.kittenRows()->rows().at(0).subtitle, u"Female · Seal"_qs);
    EXPECT_EQ(screen.kittenRows()->rows().at(1).subtitle, u"Male"_qs);

    screen.tabs()->setCurrentIndex(2);
    EXPECT_TRUE(screen.addExpenseButton()->isVisible());
    EXPECT_FALSE(screen.addKittenButton()->isVisible());
    EXPECT_EQ(screen.expenseRows()->rows().size(), 3);
    EXPECT_EQ(screen.expensesTotal()->text(), u"Total: $112.75"_qs);

    // Another currency: the same numbers in its format.
    fake.settings.setCurrencyCode(u"EUR"_qs);
    // The new code has to be in the settings before the event is sent, or the screen would format
    // the total with the old one.
    ASSERT_TRUE(waitUntil([&] { return fake.settings.currencyCode() == u"EUR"_qs; }));
    DisplaySettingsChangeEvent change;
    // sendEvent delivers at once, so the event may live on the stack and the label can be read on
    // the next line. The amount stays 112.75: it is formatted anew, not converted.
    QCoreApplication::sendEvent(&screen, &change);
    EXPECT_EQ(screen.expensesTotal()->text(), u"Total: €112.75"_qs);

    // The expenses tab is still the current one, so its button can be clicked. The new address
    // must carry the id of this litter.
    QTest::mouseClick(screen.addExpenseButton(), Qt::LeftButton);
    EXPECT_EQ(router.currentLocation(), u"/litters/L1/expenses/new"_qs);
}
