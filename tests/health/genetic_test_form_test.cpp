/*
 * Drives the genetic test form through its own widgets and checks what ends up in the repository,
 * at the fields and on the router's stack. The fixture puts one cat into the fake repository, and
 * open() pushes that cat's profile before it builds the form, so a save or delete that goes back
 * shrinks the stack from two pages to one. Tests that edit or delete must store a record before
 * they call open(), because the form loads it while opening. The last test swaps the fakes for SQL
 * repositories on a temporary file.
 */
#include "health_test_support.h"

#include "core/routing/app_routes.h"
#include "presentation/common/app_bar.h"
#include "presentation/genetics/genetic_test_form_screen.h"
#include "presentation/parts/form_frame.h"
#include "presentation/parts/confirm_dialog.h"
#include "presentation/parts/date_field.h"
#include "presentation/parts/drop_down.h"
#include "presentation/parts/snack_bar.h"
#include "presentation/parts/text_area_field.h"
#include "presentation/parts/text_field.h"
#include "services/database/open_app_database.h"
#include "services/database/sql_cat_repository.h"
#include "services/database/sql_genetic_test_repository.h"

#include <QTemporaryDir>

#include <QPushButton>
#include <QToolButton>

namespace {

const QDateTime kCreated(QDate(2023, 1, 5), QTime(8, 0));

Cat cat(std::optional<QDateTime> born = QDateTime(QDate(2020, 4, 2), QTime(0, 0)))
{
    return Cat{.id = u"aria"_qs, .registeredName = u"Aria"_qs, .sex = Sex::female, .dateOfBirth = born};
}

// A record with its optional fields filled in, so an edit that drops one of them shows up. The
// test date carries a time of day, 09:15, which a date field alone cannot hold.
GeneticTest stored()
{
    return GeneticTest{.id = u"t-1"_qs, .catId = u"aria"_qs, .geneName = u"PKD1"_qs,
                       .diseaseOrTraitName = u"Polycystic kidney disease"_qs, .mutationName = u"c.10063C>A"_qs,
                       .inheritancePattern = GeneticInheritancePattern::autosomalDominant,
                       .laboratory = u"Laboklin"_qs, .testDate = QDateTime(QDate(2023, 6, 1), QTime(9, 15)),
                       .result = GeneticResultStatus::clear, .genotypeNotation = u"N/N"_qs,
                       .createdAt = kCreated, .updatedAt = kCreated};
}

class GeneticTestForm : public HealthTest {
protected:
    void SetUp() override
    {
        HealthTest::SetUp();
        cats.setRecords({cat()});
    }
    void open(std::optional<QString> testId = std::nullopt)
    {
        // The form itself is never pushed; the profile stands in for the page that a finished save
        // leaves. Without this push the stack would hold only /health and going back could not be
        // seen.
        router.push(AppRoutes::catDetail(u"aria"_qs));
        form = std::make_unique<GeneticTestFormScreen>(context, u"aria"_qs, testId);
        form->resize(800, 900);
        form->show();
        // A failed ASSERT here returns from open() only; the calling test would still run on.
        ASSERT_TRUE(waitUntil([&] { return !form->isLoading(); }));
    }
    void clickSave() { QTest::mouseClick(form->saveButton(), Qt::LeftButton); }
    void closeForm()
    {
        // The form goes before the router moves, so no form is alive while the pages change. Going
        // to /health drops the pushed profile, and the next open() starts from one page again.
        form.reset();
        router.go(u"/health"_qs);
    }

    FakeGeneticTestRepository& tests = fake.repositories.geneticTests;
    std::unique_ptr<GeneticTestFormScreen> form;
};

}  // namespace

TEST_F(GeneticTestForm, ANewTestWithGeneAndTraitOnlyTakesTheDefaults)
{
    open();
    EXPECT_EQ(form->page()->appBar()->title(), AppLocalizationsEn().geneticFormTitleNew());
    EXPECT_EQ(form->testDateField()->shownText(), AppLocalizationsEn().commonSelectDate());
    // The spaces are there to be trimmed: " PKD1 " must be stored as "PKD1".
    form->geneNameField()->setText(u" PKD1 "_qs);
    form->traitField()->setText(u"Polycystic kidney disease"_qs);
    clickSave();
    // Read straight after the click without waiting, so the test counts on the fake's write
    // landing within the click.
    ASSERT_EQ(tests.records().size(), 1);
    const GeneticTest saved = tests.records().first();
    EXPECT_EQ(saved.geneName, u"PKD1"_qs);
    EXPECT_EQ(saved.inheritancePattern, GeneticInheritancePattern::unknownOrComplex);
    EXPECT_EQ(saved.result, GeneticResultStatus::notTested);
    EXPECT_EQ(saved.testDate, std::nullopt);
    EXPECT_EQ(saved.mutationName, std::nullopt);
    EXPECT_EQ(router.stack().size(), 1);
}

TEST_F(GeneticTestForm, MissingNamesShowAtTheirFields)
{
    const AppLocalizationsEn en;
    struct Case {
        const char* gene;
        const char* trait;
        bool geneError;
        bool traitError;
    };
    // Text made of blanks counts as missing, just like empty text. The last row leaves both names
    // out and expects both messages at once, not just the first.
    const Case cases[] = {
        {"   ", "Polycystic kidney disease", true, false},
        {"PKD1", "", false, true},
        {"", " ", true, true},
    };
    for (const Case& c : cases) {
        open();
        form->geneNameField()->setText(QString::fromUtf8(c.gene));
        form->traitField()->setText(QString::fromUtf8(c.trait));
        clickSave();
        EXPECT_EQ(form->geneNameField()->error(), c.geneError ? en.errorMissingGeneName() : QString());
        EXPECT_EQ(form->traitField()->error(), c.traitError ? en.errorMissingDiseaseOrTraitName() : QString());
        // Stops the test before the next line would read the text of a missing bar.
        ASSERT_NE(SnackBar::current(form.get()), nullptr);
        EXPECT_EQ(SnackBar::current(form.get())->text(), en.errorFixBeforeSaving());
        EXPECT_TRUE(tests.records().isEmpty());
        closeForm();
    }
}

TEST_F(GeneticTestForm, WithoutATestDateNoDateErrorWhateverTheBirth)
{
    // Birth lies 20 days ahead. A range starting there would begin after today, so the first
    // selectable day has to fall back to today.
    cats.setRecords({cat(QDateTime::currentDateTime().addDays(20))});
    open();
    EXPECT_EQ(form->testDateField()->firstDate(), QDate::currentDate());  // never an inverted range
    form->geneNameField()->setText(u"PKD1"_qs);
    form->traitField()->setText(u"PKD"_qs);
    clickSave();
    // With no test date there is nothing to compare with the birth, so even a birth in the future
    // must not block the save.
    EXPECT_TRUE(form->errors().isEmpty());
    EXPECT_EQ(tests.records().size(), 1);
}

TEST_F(GeneticTestForm, ATestDateBeforeBirthIsRejected)
{
    // The birth moves to 2024-01-01, seven months after the stored test date. The form is saved
    // without touching the date, so a loaded value is checked just like a picked one.
    cats.setRecords({cat(QDateTime(QDate(2024, 1, 1), QTime(0, 0)))});
    tests.setRecords({stored()});  // tested 2023-06-01
    open(u"t-1"_qs);
    clickSave();
    EXPECT_EQ(form->testDateField()->error(), AppLocalizationsEn().errorDateBeforeBirth());
    // An unchanged time of update shows that the rejected save wrote nothing.
    EXPECT_EQ(tests.find(u"t-1"_qs)->updatedAt, kCreated);
}

TEST_F(GeneticTestForm, EditingFillsEveryFieldAndKeepsCreation)
{
    tests.setRecords({stored()});
    open(u"t-1"_qs);
    EXPECT_EQ(form->page()->appBar()->title(), AppLocalizationsEn().geneticFormTitleEdit());
    EXPECT_EQ(form->mutationField()->text(), u"c.10063C>A"_qs);
    EXPECT_EQ(form->patternField()->value(), u"autosomalDominant"_qs);
    EXPECT_EQ(form->resultField()->value(), u"clear"_qs);
    EXPECT_EQ(form->testDateField()->date(), QDate(2023, 6, 1));
    EXPECT_EQ(form->genotypeField()->text(), u"N/N"_qs);
    EXPECT_EQ(form->genotypeField()->helper(), AppLocalizationsEn().geneticFormGenotypeHelper());
    // The drop-down takes the name of the enum value as text; the save has to turn it back into
    // GeneticResultStatus::carrier.
    form->resultField()->setValue(u"carrier"_qs);
    clickSave();
    ASSERT_EQ(tests.records().size(), 1);
    const GeneticTest saved = tests.records().first();
    EXPECT_EQ(saved.id, u"t-1"_qs);
    EXPECT_EQ(saved.result, GeneticResultStatus::carrier);
    EXPECT_EQ(saved.createdAt, kCreated);
    // Compares the full moment, 2023-06-01 09:15. A save that rebuilt it from the day in the field
    // would lose the 09:15.
    EXPECT_EQ(saved.testDate, stored().testDate);
    EXPECT_EQ(saved.laboratory, u"Laboklin"_qs);
}

TEST_F(GeneticTestForm, DeleteRemovesTheTestAfterAYes)
{
    tests.setRecords({stored()});
    open(u"t-1"_qs);
    QTest::mouseClick(form->deleteAction(), Qt::LeftButton);
    // The click returns while the dialog is still open, so the dialog can be found among the
    // form's children and answered from here.
    auto* dialog = form->findChild<ConfirmDialog*>();
    ASSERT_NE(dialog, nullptr);
    dialog->confirmButton()->click();
    ASSERT_TRUE(waitUntil([&] { return tests.records().isEmpty(); }));
    EXPECT_EQ(router.stack().size(), 1);
}

TEST_F(GeneticTestForm, SavesIntoARealDatabaseFile)
{
    // Declared first and therefore destroyed last, after the repositories and this handle to the
    // database inside the folder.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    std::shared_ptr<AppDatabase> db = openAppDatabase({.filePath = folder.filePath(u"kestova.sqlite"_qs)});
    SqlCatRepository sqlCats{db};
    SqlGeneticTestRepository sqlTests{db};
    QFuture<void> written = sqlCats.upsert(cat());
    // The cat has to be in the database before the form opens, since the form looks it up there.
    ASSERT_TRUE(waitUntil([&] { return written.isFinished(); }, 10000));
    context.data.catRepository = &sqlCats;
    context.data.geneticTestRepository = &sqlTests;
    router.push(AppRoutes::catDetail(u"aria"_qs));
    auto screen = std::make_unique<GeneticTestFormScreen>(context, u"aria"_qs, std::nullopt);
    screen->show();
    ASSERT_TRUE(waitUntil([&] { return !screen->isLoading(); }, 10000));
    screen->geneNameField()->setText(u"MYBPC3"_qs);
    screen->traitField()->setText(u"Hypertrophic cardiomyopathy"_qs);
    screen->resultField()->setValue(u"carrier"_qs);
    QTest::mouseClick(screen->saveButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return router.stack().size() == 1; }, 10000));
    // Stays without a value until the first list arrives, which keeps "no answer yet" apart from
    // "an empty list".
    std::optional<QList<GeneticTest>> rows;
    Subscription s = sqlTests.watchForCat(u"aria"_qs).listen(screen.get(), [&](const QList<GeneticTest>& list) { rows = list; });
    ASSERT_TRUE(waitUntil([&] { return rows.has_value(); }, 10000));
    ASSERT_EQ(rows->size(), 1);
    EXPECT_EQ(rows->first().geneName, u"MYBPC3"_qs);
    EXPECT_EQ(rows->first().result, GeneticResultStatus::carrier);
    EXPECT_EQ(rows->first().testDate, std::nullopt);
    // The order matters: the subscription ends first, then the screen that uses the SQL
    // repositories goes, and then the context points to the fakes again. The SQL repositories are
    // locals and die with this test, while the context belongs to the fixture.
    s.cancel();
    screen.reset();
    context.data.catRepository = &cats;
    context.data.geneticTestRepository = &tests;
}
