/*
 * Takes the health record form through adding, editing, validating and deleting, and checks the
 * stored records, the messages and the router's stack. open() pushes the cat's profile onto
 * /health and then builds the form, so two pages mean the form has not gone back and one means it
 * has. Records and cats must be set before open(), because the form reads them while loading. Some
 * tests exchange the repository in the context after opening, to hold a write back until they
 * release it, and the last one stores into a real database file.
 */
#include "health_test_support.h"

#include "core/routing/app_routes.h"
#include "presentation/common/app_bar.h"
#include "presentation/health/health_record_form_screen.h"
#include "presentation/parts/form_frame.h"
#include "presentation/parts/confirm_dialog.h"
#include "presentation/parts/date_field.h"
#include "presentation/parts/drop_down.h"
#include "presentation/parts/snack_bar.h"
#include "presentation/parts/text_area_field.h"
#include "presentation/parts/text_field.h"
#include "services/database/open_app_database.h"
#include "services/database/sql_cat_repository.h"
#include "services/database/sql_health_record_repository.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUuid>

namespace {

// Lies well in the past, so a save that stamps the present moment shows up as a later updatedAt.
const QDateTime kCreated(QDate(2023, 1, 5), QTime(8, 0));

Cat cat(std::optional<QDateTime> born = QDateTime(QDate(2020, 4, 2), QTime(0, 0)))
{
    return Cat{.id = u"aria"_qs, .registeredName = u"Aria"_qs, .sex = Sex::female, .dateOfBirth = born};
}

// The record that edits start from. Its time of day, 14:30, and its attachment are values the
// tests expect to survive a save that does not touch them.
HealthRecord stored()
{
    return HealthRecord{.id = u"rec-1"_qs, .catId = u"aria"_qs, .type = HealthRecordType::eyeExam,
                        .date = QDateTime(QDate(2024, 3, 7), QTime(14, 30)), .veterinarian = u"Dr. Holm"_qs,
                        .reason = u"Screening"_qs, .durationDays = 10, .weightKg = 4.0, .notes = u"Calm"_qs,
                        .attachments = {{u"Report"_qs, u"/files/report.pdf"_qs}}, .createdAt = kCreated,
                        .updatedAt = kCreated};
}

class HealthRecordForm : public HealthTest {
protected:
    void SetUp() override
    {
        HealthTest::SetUp();
        cats.setRecords({cat()});
    }
    // Opens the form over the cat's profile, as the router does.
    void open(std::optional<QString> healthId = std::nullopt)
    {
        router.push(AppRoutes::catDetail(u"aria"_qs));
        form = std::make_unique<HealthRecordFormScreen>(context, u"aria"_qs, healthId);
        form->resize(800, 900);
        form->show();
        ASSERT_TRUE(waitUntil([&] { return !form->isLoading(); }));
    }
    void clickSave() { QTest::mouseClick(form->saveButton(), Qt::LeftButton); }
    // Gives an empty text while no bar is shown, so a test can poll it until a message appears.
    QString snackText() const
    {
        SnackBar* bar = SnackBar::current(form.get());
        return bar ? bar->text() : QString();
    }

    // The same fake the context starts with; tests that plug in another repository use this
    // reference to put it back.
    FakeHealthRecordRepository& records = fake.repositories.healthRecords;
    std::unique_ptr<HealthRecordFormScreen> form;
};

}  // namespace

TEST_F(HealthRecordForm, NewRecordCarriesTheMomentTheFormOpenedAndANewId)
{
    // The two clock readings enclose the opening of the form. The saved date must lie between them
    // although the save comes later, so a date taken at the time of saving would fall outside.
    const QDateTime before = QDateTime::currentDateTime();
    open();
    const QDateTime after = QDateTime::currentDateTime();
    EXPECT_EQ(form->page()->appBar()->title(), u"Add health record"_qs);
    EXPECT_EQ(form->deleteAction(), nullptr);
    form->reasonField()->setText(u"  Yearly check  "_qs);
    // Blanks alone must be stored as no veterinarian at all, not as an empty text.
    form->veterinarianField()->setText(u"   "_qs);
    clickSave();
    ASSERT_EQ(records.records().size(), 1);
    const HealthRecord saved = records.records().first();
    // QUuid::fromString returns a null id for text it cannot parse, so this proves that the new id
    // is a well-formed UUID.
    EXPECT_FALSE(QUuid::fromString(saved.id).isNull());
    EXPECT_EQ(saved.catId, u"aria"_qs);
    EXPECT_EQ(saved.type, HealthRecordType::veterinaryVisit);
    EXPECT_GE(saved.date, before);
    EXPECT_LE(saved.date, after);
    EXPECT_EQ(saved.reason, u"Yearly check"_qs);
    EXPECT_EQ(saved.veterinarian, std::nullopt);
    EXPECT_TRUE(saved.attachments.isEmpty());
    EXPECT_EQ(router.stack().size(), 1);  // went back
}

TEST_F(HealthRecordForm, ADoubleClickStoresOneRecord)
{
    open();
    // A write that has not finished yet: the second click finds it pending.
    QPromise<void> pending;
    // Futures taken from this promise stay unfinished until pending.finish() below, which lets the
    // test look at the form in the middle of a write.
    pending.start();
    struct SlowRecords : FakeHealthRecordRepository {
        QPromise<void>* promise = nullptr;
        int calls = 0;
        QFuture<void> upsert(const HealthRecord&) override
        {
            ++calls;
            return promise->future();
        }
    } slow;
    slow.promise = &pending;
    // Swapped in after open(), so the test relies on the form taking the repository from the
    // context when it saves, not when it is built.
    context.data.healthRecordRepository = &slow;
    clickSave();
    clickSave();
    EXPECT_EQ(slow.calls, 1);
    // Still two pages: the form must wait for the write to end before it goes back.
    EXPECT_EQ(router.stack().size(), 2);
    pending.finish();
    ASSERT_TRUE(waitUntil([&] { return router.stack().size() == 1; }));
    // slow is a local and dies before the form and the context do, so the context must not keep
    // pointing to it.
    context.data.healthRecordRepository = &records;
}

TEST_F(HealthRecordForm, AWriteThatEndsAfterTheUserWentElsewhereLeavesThePagesAsTheyAre)
{
    open();
    QPromise<void> pending;
    pending.start();
    struct SlowRecords : FakeHealthRecordRepository {
        QPromise<void>* promise = nullptr;
        QFuture<void> upsert(const HealthRecord&) override { return promise->future(); }
    } slow;
    slow.promise = &pending;
    context.data.healthRecordRepository = &slow;
    clickSave();
    // Puts a third page on top while the write is pending: /health, the profile, /tasks/new. A
    // form that went back blindly would remove this page instead of its own.
    router.push(u"/tasks/new"_qs);
    const qsizetype depth = router.stack().size();
    ASSERT_TRUE(form->isSaving());
    pending.finish();
    // The pages are expected to stay as they are and so give no sign to wait for; the end of the
    // saving state is the signal instead.
    ASSERT_TRUE(waitUntil([&] { return !form->isSaving(); }));
    EXPECT_EQ(router.stack().size(), depth);
    EXPECT_EQ(router.stack().last().match.location, u"/tasks/new"_qs);
    context.data.healthRecordRepository = &records;
}

// One round of input for both number fields. The error members hold a keyword that the test turns
// into the localized text, and the saved values count only in rows where both keywords are empty.
struct NumberCase {
    const char* duration;
    const char* weight;
    std::optional<int> savedDuration;
    std::optional<double> savedWeight;
    const char* durationError;  // empty: none; otherwise nothing is saved
    const char* weightError;
};

TEST_F(HealthRecordForm, NumberFieldsReadStrictlyAndShowTheirMessages)
{
    const AppLocalizationsEn en;
    const QString negativeWeight = en.errorNegativeWeight();
    const QString invalidDuration = en.errorInvalidDuration();
    const QString unreadableWeight = en.healthFormWeightUnreadable();
    const QString unreadableDuration = en.healthFormDurationUnreadable();
    // Zero splits the two fields: a duration of 0 is stored, a weight of 0 gets the same message
    // as -1. Signs, outer blanks and exponents are accepted, so "+7" gives 7 and "5e0" gives 5.0.
    // A comma makes a weight unreadable, so "4,2" never turns into 42 and "1,500" never into 1500.
    // "nan" is refused although many parsers accept it, and 99999999999 does not fit into an int
    // with its maximum of 2147483647, so it is unreadable rather than cut down.
    const NumberCase cases[] = {
        {"", "", std::nullopt, std::nullopt, "", ""},
        {"0", "4.2", 0, 4.2, "", ""},
        {" 14 ", " 3.75 ", 14, 3.75, "", ""},
        {"+7", "5e0", 7, 5.0, "", ""},
        {"-3", "", std::nullopt, std::nullopt, "invalid", ""},
        {"", "0", std::nullopt, std::nullopt, "", "negative"},
        {"", "-1", std::nullopt, std::nullopt, "", "negative"},
        {"2.5", "", std::nullopt, std::nullopt, "unreadable", ""},
        {"", "4,2", std::nullopt, std::nullopt, "", "unreadable"},
        {"", "nan", std::nullopt, std::nullopt, "", "unreadable"},
        {"", "1,500", std::nullopt, std::nullopt, "", "unreadable"},
        {"", "heavy", std::nullopt, std::nullopt, "", "unreadable"},
        {"seven", "", std::nullopt, std::nullopt, "unreadable", ""},
        {"99999999999", "", std::nullopt, std::nullopt, "unreadable", ""},
    };
    // Only "unreadable" is matched by name. "invalid" and "negative" both fall through to the
    // middle argument, where the caller passes the range message of the field in question.
    auto message = [&](const char* kind, const QString& negative, const QString& unreadable) {
        const std::string k = kind;
        return k.empty() ? QString() : (k == "unreadable" ? unreadable : negative);
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(std::string("duration '") + c.duration + "', weight '" + c.weight + "'");
        // Emptied in each round, so a record left by an earlier row cannot pass for the result of
        // this one.
        records.setRecords({});
        open();
        form->durationField()->setText(QString::fromUtf8(c.duration));
        form->weightField()->setText(QString::fromUtf8(c.weight));
        clickSave();
        EXPECT_EQ(form->durationField()->error(), message(c.durationError, invalidDuration, unreadableDuration));
        EXPECT_EQ(form->weightField()->error(), message(c.weightError, negativeWeight, unreadableWeight));
        // Looks at the first character of each keyword: an empty text starts with its terminating
        // zero and counts as no error. One bad field is enough to keep the whole record from being
        // stored.
        const bool blocked = *c.durationError || *c.weightError;
        if (blocked) {
            EXPECT_TRUE(records.records().isEmpty());
            EXPECT_EQ(snackText(), en.errorFixBeforeSaving());
            EXPECT_EQ(router.stack().size(), 2);
        } else {
            ASSERT_EQ(records.records().size(), 1);
            // Compares optionals, so a blank field must be stored as no value and "0" as a real 0;
            // the first two rows tell them apart.
            EXPECT_EQ(records.records().first().durationDays, c.savedDuration);
            EXPECT_EQ(records.records().first().weightKg, c.savedWeight);
        }
        // The form goes first, then /health replaces the pages, so the next open() again ends with
        // two pages, as the check above expects.
        form.reset();
        router.go(u"/health"_qs);
    }
}

TEST_F(HealthRecordForm, EditingKeepsAttachmentsAndCreationAndShowsTheStoredValues)
{
    records.setRecords({stored()});
    open(u"rec-1"_qs);
    EXPECT_EQ(form->page()->appBar()->title(), u"Edit health record"_qs);
    EXPECT_EQ(form->typeField()->value(), u"eyeExam"_qs);
    EXPECT_EQ(form->dateField()->date(), QDate(2024, 3, 7));
    // A whole number keeps one decimal place in the field: 4.0 shows as "4.0", not "4".
    EXPECT_EQ(form->weightField()->text(), u"4.0"_qs);
    EXPECT_EQ(form->durationField()->text(), u"10"_qs);
    EXPECT_EQ(form->veterinarianField()->text(), u"Dr. Holm"_qs);
    EXPECT_EQ(form->notesField()->text(), u"Calm"_qs);
    form->notesField()->setText(u"Calm, relaxed"_qs);
    clickSave();
    ASSERT_EQ(records.records().size(), 1);
    const HealthRecord saved = records.records().first();
    EXPECT_EQ(saved.id, u"rec-1"_qs);
    EXPECT_EQ(saved.date, stored().date);  // the time of day stays when the day is not picked
    EXPECT_EQ(saved.createdAt, kCreated);
    EXPECT_GT(saved.updatedAt, kCreated);
    ASSERT_EQ(saved.attachments.size(), 1);
    EXPECT_EQ(saved.attachments.first().filePath, u"/files/report.pdf"_qs);
    EXPECT_EQ(saved.notes, u"Calm, relaxed"_qs);
}

TEST_F(HealthRecordForm, ARecordOfAnotherCatIsNotFound)
{
    HealthRecord other = stored();
    // The id exists but belongs to another cat. The form must treat it as not found, or a save or
    // delete from this profile would hit someone else's record.
    other.catId = u"someone-else"_qs;
    records.setRecords({other});
    open(u"rec-1"_qs);
    EXPECT_EQ(form->page()->appBar()->title(), u"Edit health record"_qs);
    EXPECT_TRUE(form->reasonField()->text().isEmpty());
    // Called directly, without going through a button. With no record loaded there is nothing to
    // delete, so no dialog may appear.
    form->askDelete();
    EXPECT_EQ(form->findChild<ConfirmDialog*>(), nullptr);
    clickSave();
    // Two records now: the save went in as a new one instead of overwriting rec-1.
    ASSERT_EQ(records.records().size(), 2);
    EXPECT_EQ(records.find(u"rec-1"_qs)->catId, u"someone-else"_qs);  // untouched
}

TEST_F(HealthRecordForm, DatePickerRangeStartsAtBirthAndNeverInverts)
{
    const QDate today = QDate::currentDate();
    struct Case {
        std::optional<QDateTime> born;
        QDate first;
    };
    // The range starts at the later of the birth and 1990-01-01, but no later than today. A birth
    // in 1985 or an unknown one gives 1990-01-01, and one 30 days ahead gives today.
    const Case cases[] = {
        {QDateTime(QDate(2020, 4, 2), QTime(0, 0)), QDate(2020, 4, 2)},
        {std::nullopt, QDate(1990, 1, 1)},
        {QDateTime(QDate(1985, 6, 1), QTime(0, 0)), QDate(1990, 1, 1)},
        // A date of birth after today: the range starts today, not after its end.
        {QDateTime(today.addDays(30), QTime(0, 0)), today},
    };
    for (const Case& c : cases) {
        cats.setRecords({cat(c.born)});
        open();
        EXPECT_EQ(form->dateField()->firstDate(), c.first);
        EXPECT_EQ(form->dateField()->lastDate(), today);
        EXPECT_LE(form->dateField()->firstDate(), form->dateField()->lastDate());
        form->dateField()->openPicker();
        ASSERT_NE(form->dateField()->picker(), nullptr);
        // The preselected day must lie within the range too. In the last case the range is a
        // single day, so only today will do.
        const QDate initial = form->dateField()->picker()->selectedDate();
        EXPECT_GE(initial, c.first);
        EXPECT_LE(initial, today);
        // Closes the picker without choosing a day, before the form that opened it is destroyed.
        form->dateField()->picker()->reject();
        form.reset();
        router.go(u"/health"_qs);
    }
}

TEST_F(HealthRecordForm, DateErrorsShowTheFutureDateFirst)
{
    const QDateTime now = QDateTime::currentDateTime();
    struct Case {
        QDateTime born;
        QDateTime date;
        const char* shown;
    };
    const AppLocalizationsEn en;
    // In the second row the date is 5 days ahead and the birth 10 days ahead, so the date is both
    // in the future and before the birth; the message about the future wins. The first and third
    // rows break one rule each.
    const Case cases[] = {
        {QDateTime(QDate(2020, 4, 2), QTime()), QDateTime(QDate(2019, 1, 1), QTime()), "before"},
        {now.addDays(10), now.addDays(5), "future"},  // both rules fail
        {now.addDays(-300), now.addDays(3), "future"},
    };
    for (const Case& c : cases) {
        cats.setRecords({cat(c.born)});
        HealthRecord r = stored();
        // The bad date sits in the stored record, as the form's picker would not offer it. The
        // save then has to check a date the user never touched.
        r.date = c.date;
        records.setRecords({r});
        open(u"rec-1"_qs);
        clickSave();
        EXPECT_EQ(form->dateField()->error(), std::string(c.shown) == "future" ? en.errorFutureDate() : en.errorDateBeforeBirth());
        EXPECT_EQ(records.find(u"rec-1"_qs)->date, c.date);  // not saved
        form.reset();
        router.go(u"/health"_qs);
    }
}

TEST_F(HealthRecordForm, DeleteAsksFirstAndRemovesOnlyThatRecord)
{
    // Differs from the first record in its id alone, so a delete that matched by cat or date would
    // take both.
    HealthRecord second = stored();
    second.id = u"rec-2"_qs;
    records.setRecords({stored(), second});
    open(u"rec-1"_qs);
    ASSERT_NE(form->deleteAction(), nullptr);
    QTest::mouseClick(form->deleteAction(), Qt::LeftButton);
    auto* dialog = form->findChild<ConfirmDialog*>();
    ASSERT_NE(dialog, nullptr);
    dialog->cancelButton()->click();
    // Cancelling must leave both records in place.
    EXPECT_EQ(records.records().size(), 2);
    QTest::mouseClick(form->deleteAction(), Qt::LeftButton);
    dialog = nullptr;
    // The cancelled dialog may still be a hidden child of the form, and findChild could return
    // that one. Only the visible dialog belongs to the second click.
    for (ConfirmDialog* d : form->findChildren<ConfirmDialog*>())
        if (d->isVisible())
            dialog = d;
    ASSERT_NE(dialog, nullptr);
    dialog->confirmButton()->click();
    ASSERT_TRUE(waitUntil([&] { return records.records().size() == 1; }));
    EXPECT_EQ(records.records().first().id, u"rec-2"_qs);
    EXPECT_EQ(router.stack().size(), 1);
}

TEST_F(HealthRecordForm, AFailedWriteSaysSoAndLetsTheUserTryAgain)
{
    open();
    // Set after open(), so only the write fails and the form has loaded normally.
    records.upsertError = std::make_exception_ptr(std::runtime_error("disk full"));
    clickSave();
    ASSERT_TRUE(waitUntil([&] { return !snackText().isEmpty(); }));
    EXPECT_EQ(snackText(), AppLocalizationsEn().healthFormWriteFailed());
    // The form stays where it is after the failure, so the user's input is not lost.
    EXPECT_EQ(router.stack().size(), 2);
    records.upsertError = nullptr;
    // The same form is saved again. This works only if the failed write has ended the saving
    // state, since a click during a pending write is ignored.
    clickSave();
    EXPECT_EQ(records.records().size(), 1);
    EXPECT_EQ(router.stack().size(), 1);
}

TEST_F(HealthRecordForm, SavesIntoARealDatabaseFile)
{
    // Declared before the database and the repositories, so the folder is removed only after these
    // locals are gone.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    std::shared_ptr<AppDatabase> db = openAppDatabase({.filePath = folder.filePath(u"kestova.sqlite"_qs)});
    SqlCatRepository sqlCats{db};
    SqlHealthRecordRepository sqlRecords{db};
    context.data.catRepository = &sqlCats;
    context.data.healthRecordRepository = &sqlRecords;
    QFuture<void> written = sqlCats.upsert(cat());
    // The screen looks the cat up in this database, so the row has to be there before the screen
    // is built.
    ASSERT_TRUE(waitUntil([&] { return written.isFinished(); }, 10000));

    router.push(AppRoutes::catDetail(u"aria"_qs));
    auto screen = std::make_unique<HealthRecordFormScreen>(context, u"aria"_qs, std::nullopt);
    screen->show();
    ASSERT_TRUE(waitUntil([&] { return !screen->isLoading(); }, 10000));
    screen->typeField()->setValue(u"vaccination"_qs);
    screen->weightField()->setText(u"4.35"_qs);
    screen->durationField()->setText(u"3"_qs);
    screen->reasonField()->setText(u"Booster"_qs);
    QTest::mouseClick(screen->saveButton(), Qt::LeftButton);
    // The form goes back only once its write has ended, so this wait also makes sure that the
    // query below finds the row.
    ASSERT_TRUE(waitUntil([&] { return router.stack().size() == 1; }, 10000));

    // Without a value until the first list arrives; an empty list would end the wait and then fail
    // the size check.
    std::optional<QList<HealthRecord>> rows;
    Subscription s = sqlRecords.watchForCat(u"aria"_qs).listen(screen.get(), [&](const QList<HealthRecord>& list) { rows = list; });
    ASSERT_TRUE(waitUntil([&] { return rows.has_value(); }, 10000));
    ASSERT_EQ(rows->size(), 1);
    EXPECT_EQ(rows->first().type, HealthRecordType::vaccination);
    EXPECT_EQ(rows->first().weightKg, 4.35);
    EXPECT_EQ(rows->first().durationDays, 3);
    EXPECT_EQ(rows->first().reason, u"Booster"_qs);
}
