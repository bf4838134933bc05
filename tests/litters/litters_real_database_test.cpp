/*
 * Runs one long scenario in which each step needs the one before: services and data are made
 * ready, two cats and their breeding record are written, and the forms then store a litter, two
 * kittens and an expense. The litter's id is created by its form, read back from the repository
 * and handed to the later screens. Writes and loads finish asynchronously, so the test waits after
 * each one, with longer limits than a repository in memory would need.
 */
#include "litters_test_support.h"

#include "kestova_start.h"
#include "presentation/kittens/kitten_form_screen.h"
#include "presentation/litters/expense_form_screen.h"
#include "presentation/litters/litter_detail_screen.h"
#include "presentation/litters/litter_form_screen.h"
#include "presentation/parts/form_frame.h"
#include "presentation/litters/parts/record_rows_model.h"
#include "presentation/parts/kit_label.h"
#include "presentation/parts/text_field.h"
#include "repositories/breeding_record_repository.h"
#include "repositories/cat_repository.h"
#include "repositories/litter_repository.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// From a breeding record to a litter with two kittens and one expense, through the forms,
// on a real database file; the litter's detail page shows what was stored.
TEST(LittersRealDatabase, BreedingToLitterToKittensAndAnExpense)
{
    // This test uses no fixture, so it registers the fonts and sets the English texts itself; the
    // expected strings below depend on that language.
    registerAppFonts();
    AppLocalizations::setCurrent(std::make_shared<AppLocalizationsEn>());
    // Declared before the services, so the directory is removed only after they have been
    // destroyed.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto services = buildKestovaServices({dir.filePath(u"kestova.sqlite"_qs), dir.filePath(u"prefs.ini"_qs)});
    auto ready = prepareKestovaData(*services);
    // Nothing may use the repositories until this preparation has finished.
    ASSERT_TRUE(waitUntil([&] { return ready.isFinished(); }, 10000));
    AppContext context = services->context();
    AppRouter router{[] { return false; }};
    context.router = &router;
    // The forms are pushed on top of this location, so arriving back here is the sign that a save
    // went through.
    router.go(u"/litters"_qs);

    const AppDataScope& data = AppDataScope::of(context);
    const QDateTime mated(QDate(2024, 1, 5), QTime(0, 0));
    auto wrote = data.catRepository->upsert(Cat{.id = u"dam"_qs, .registeredName = u"Luna"_qs, .sex = Sex::female,
                                                .createdAt = mated, .updatedAt = mated});
    // The same variable takes the next write's future, so this one has to be finished first. The
    // cats also go in before the record that names them.
    ASSERT_TRUE(waitUntil([&] { return wrote.isFinished(); }, 5000));
    wrote = data.catRepository->upsert(Cat{.id = u"sire"_qs, .registeredName = u"Orion"_qs, .sex = Sex::male,
                                           .createdAt = mated, .updatedAt = mated});
    ASSERT_TRUE(waitUntil([&] { return wrote.isFinished(); }, 5000));
    wrote = data.breedingRecordRepository->upsert(BreedingRecord{.id = u"B1"_qs, .sireId = u"sire"_qs, .damId = u"dam"_qs,
                                                                 .matingDate = mated,
                                                                 .kitteningDate = QDateTime(QDate(2024, 3, 8), QTime(0, 0)),
                                                                 .createdAt = mated, .updatedAt = mated});
    ASSERT_TRUE(waitUntil([&] { return wrote.isFinished(); }, 5000));

    QString litterId;
    {
        router.push(u"/litters/new?breedingRecordId=B1"_qs);
        LitterFormScreen form(context, std::nullopt, u"B1"_qs);
        form.show();
        // The parents come from the breeding record, which is loaded asynchronously. A click
        // before that would try to save a litter without parents.
        ASSERT_TRUE(waitUntil([&] { return !form.isLoading(); }, 5000));
        QTest::mouseClick(form.frame()->saveButton(), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return router.currentLocation() == u"/litters"_qs; }, 5000));
        QFuture<QList<Litter>> stored;
        // The optional tells "no answer yet" from an answer with an empty list, so an empty list
        // fails on the size and not as a timeout.
        std::optional<QList<Litter>> litters;
        auto subscription = data.litterRepository->watchAll().listen(&form, [&](const QList<Litter>& l) { litters = l; });
        ASSERT_TRUE(waitUntil([&] { return litters.has_value(); }, 5000));
        ASSERT_EQ(litters->size(), 1);
        litterId = litters->first().id;
        EXPECT_EQ(litters->first().breedingRecordId, u"B1"_qs);
        EXPECT_EQ(litters->first().kitteningDate.date(), QDate(2024, 3, 8));
    }
    // Each kitten gets a new form, so the second save cannot update the first kitten. They are
    // saved in the order in which the detail page is expected to list them.
    for (const QString& name : {u"Amber"_qs, u"Basil"_qs}) {
        router.push(u"/litters/"_qs + litterId + u"/kittens/new"_qs);
        KittenFormScreen form(context, litterId);
        form.show();
        ASSERT_TRUE(waitUntil([&] { return !form.isLoading(); }, 5000));
        QTest::keyClicks(form.identifierField()->lineEdit(), name);
        QTest::keyClicks(form.birthWeightField()->lineEdit(), u"0.11"_qs);
        QTest::mouseClick(form.frame()->saveButton(), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return router.currentLocation() == u"/litters"_qs; }, 5000));
    }
    {
        router.push(u"/litters/"_qs + litterId + u"/expenses/new"_qs);
        ExpenseFormScreen form(context, litterId);
        form.show();
        ASSERT_TRUE(waitUntil([&] { return !form.isLoading(); }, 5000));
        // Only the amount is typed; whatever else the form needs to save must come from its own
        // starting values.
        QTest::keyClicks(form.amountField()->lineEdit(), u"42.5"_qs);
        QTest::mouseClick(form.frame()->saveButton(), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return router.currentLocation() == u"/litters"_qs; }, 5000));
    }

    LitterDetailScreen detail(context, litterId);
    detail.resize(480, 800);
    detail.show();
    // Kittens and expenses are awaited together, so neither list is read while it is still
    // filling.
    ASSERT_TRUE(waitUntil([&] {
        return detail.kittenRows()->rows().size() == 2 && detail.expenseRows()->rows().size() == 1;
    }, 5000));
    EXPECT_EQ(detail.kittenRows()->rows().at(0).title, u"Amber"_qs);
    EXPECT_EQ(detail.kittenRows()->rows().at(1).title, u"Basil"_qs);
    // The typed 42.5 is shown with two decimals, and in dollars although the test sets no
    // currency.
    EXPECT_EQ(detail.expensesTotal()->text(), u"Total: $42.50"_qs);
    // Row 1 is the dam, after the kittening date in row 0. value(1) gives an empty pair while
    // there are fewer rows, so polling before they are filled does no harm.
    EXPECT_TRUE(waitUntil([&] { return detail.overviewRows().value(1).second == u"Luna"_qs; }, 5000));
}
