/*
 * Drives the breeding record form through its pickers, switch, text fields and buttons, then
 * checks what was stored, which messages show and where the router stands. A test seeds the
 * repositories and calls open(), which pushes the form's route and waits for the record and the
 * cat lists. A location of /breeding afterwards means that the form has closed. Tests that must
 * look at a write under way put a repository that holds writes back into the context before
 * open(), and let them through with release(). Checks that nothing was written mostly let the
 * program come to rest first.
 */
#include "breeding_test_support.h"

#include "presentation/breeding/breeding_record_form_screen.h"
#include "presentation/common/app_bar.h"
#include "presentation/genetics/parts/pairing_safety_notices.h"
#include "presentation/parts/cat_picker.h"
#include "presentation/parts/confirm_dialog.h"
#include "presentation/parts/date_field.h"
#include "presentation/parts/date_picker_dialog.h"
#include "presentation/parts/drop_down.h"
#include "presentation/parts/empty_state.h"
#include "presentation/parts/kit_label.h"
#include "presentation/parts/notice_box.h"
#include "presentation/parts/snack_bar.h"
#include "presentation/parts/text_area_field.h"
#include "presentation/parts/text_field.h"
#include "support/settle_watch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QUuid>

#include <stdexcept>

namespace {

using E = BreedingRecordValidationError;

const QDate kToday = QDate::currentDate();
// The odd time of day is deliberate: a picked date is stored at midnight, so 18:30 in a saved
// record shows that the field was left alone.
const QDateTime kMated(kToday.addDays(-70), QTime(18, 30));

class BreedingFormFlow : public BreedingScreenTest {
protected:
    void SetUp() override
    {
        BreedingScreenTest::SetUp();
        storeCats();
    }
    // Opens the form as the router does: its route on top.
    void open(std::optional<QString> id = std::nullopt)
    {
        // The route goes on the stack before the form exists, because closing the form returns to
        // whatever lies below it.
        router.push(id ? u"/breeding/%1/edit"_qs.arg(*id) : u"/breeding/new"_qs);
        form = std::make_unique<BreedingRecordFormScreen>(context, id);
        form->resize(520, 900);
        form->show();
        // An edit form reads its record first, so the fields hold nothing to test before this
        // ends.
        ASSERT_TRUE(waitUntil([&] { return !form->isLoading(); }));
        // The pickers' cat lists.
        ASSERT_TRUE(waitUntil([&] { return form->sirePicker()->dropDown()->items().size() == 2; }));
    }
    // Finds the entry by cat id, where no id stands for the empty choice. The signal is sent by
    // hand because setting the index in code does not send activated.
    static void pickCat(CatPicker* picker, const std::optional<QString>& id)
    {
        const auto& items = picker->dropDown()->items();
        for (int i = 0; i < items.size(); ++i) {
            if (items.at(i).id == id) {
                picker->dropDown()->comboBox()->setCurrentIndex(i);
                emit picker->dropDown()->comboBox()->activated(i);
                return;
            }
        }
        ADD_FAILURE() << "no such cat in the picker";
    }
    // Goes through the dialog as a user would, so the field ends up with midnight of the given
    // day. The assertion on the picker keeps a dialog that did not open from being used as a null
    // pointer.
    static void pickDate(DateField* field, QDate day)
    {
        field->openPicker();
        ASSERT_TRUE(field->picker());
        field->picker()->setSelectedDate(day);
        field->picker()->accept();
    }
    // Clears the field first, since an edit form already holds the stored number. The key clicks
    // pass through the line edit's own input handling, which setting the text would skip.
    static void type(TextField* field, const QString& text)
    {
        field->lineEdit()->clear();
        QTest::keyClicks(field->lineEdit(), text);
    }
    // Empty when no snack bar is up, so a comparison with a message simply fails.
    QString snack() const
    {
        SnackBar* bar = SnackBar::current(form.get());
        return bar ? bar->text() : QString();
    }
    void clickSave() { QTest::mouseClick(form->saveButton(), Qt::LeftButton); }
    void clickSwitch()
    {
        // In a wide check box the middle can lie beyond the label, where a click does nothing, so
        // the click goes near the left edge, onto the indicator.
        QCheckBox* box = form->pregnancySwitch();
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(8, box->height() / 2));
    }

    // A confirmed pregnancy without a kittening date: mated 70 days ago, confirmed 45 days ago and
    // due 5 days ago, at midnight. It has three live births all the same, so a test can see
    // whether an edit that was not saved changed them. createdAt lies far enough back for a new
    // updatedAt to stand out.
    BreedingRecord stored(const char* id = "b1") const
    {
        BreedingRecord r = breeding(id, kMated);
        r.pregnancyConfirmed = true;
        r.pregnancyConfirmedDate = kMated.addDays(25);
        r.pregnancyConfirmationMethod = PregnancyConfirmationMethod::ultrasound;
        r.estimatedDueDate = QDateTime(kMated.date().addDays(65), QTime(0, 0));
        r.progesteroneNotes = u"LH peak day 2"_qs;
        r.liveBirths = 3;
        r.createdAt = kMated;
        return r;
    }

    std::unique_ptr<BreedingRecordFormScreen> form;
};

}  // namespace

TEST_F(BreedingFormFlow, ANewFormStartsWithTodayNaturalAndNothingElse)
{
    // Lower bound for the default mating moment that is checked at the end, with a second of
    // slack.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    open();
    EXPECT_EQ(form->appBar()->title(), AppLocalizationsEn().breedingFormTitleNew());
    // A new form has no delete action at all, while an edit form has one even if its id names no
    // record.
    EXPECT_FALSE(form->deleteAction());
    EXPECT_EQ(form->matingDateField()->date(), kToday);
    EXPECT_EQ(form->matingMethodField()->value(), u"natural"_qs);
    EXPECT_FALSE(form->pregnancySwitch()->isChecked());
    EXPECT_FALSE(form->confirmedDateField()->isVisibleTo(form.get()));
    EXPECT_EQ(form->confirmationMethodField()->value(), u"none"_qs);
    EXPECT_EQ(form->dueDateField()->date(), std::nullopt);
    EXPECT_EQ(form->dueDateField()->shownText(), AppLocalizationsEn().commonNone());
    EXPECT_EQ(form->kitteningDateField()->date(), std::nullopt);
    EXPECT_TRUE(form->liveBirthsField()->text().isEmpty());
    EXPECT_FALSE(form->createLitterButton()->isVisibleTo(form.get()));

    // Without a picked day the mating keeps the moment the form opened.
    pickCat(form->sirePicker(), u"tom"_qs);
    // The draft is read only after both cats are chosen, since a record cannot be made without
    // them.
    pickCat(form->damPicker(), u"luna"_qs);
    const QDateTime mating = form->draft()->matingDate;
    EXPECT_GE(mating, before);
    EXPECT_LE(mating, QDateTime::currentDateTime());
    // The sire picker offers the toms only, the dam picker the queens.
    EXPECT_EQ(form->sirePicker()->dropDown()->items().size(), 2);
    // Three entries are the empty choice, Luna and Mia; the two on the sire's side are the empty
    // choice and Oscar.
    EXPECT_EQ(form->damPicker()->dropDown()->items().size(), 3);
}

TEST_F(BreedingFormFlow, WithoutBothCatsNothingIsStoredAndNoFieldIsMarked)
{
    open();
    pickCat(form->sirePicker(), u"tom"_qs);
    clickSave();
    EXPECT_EQ(snack(), AppLocalizationsEn().errorFixBeforeSaving());
    // A write started by the click would need time to arrive, so the zero below means something
    // only once the program is at rest.
    ASSERT_TRUE(SettleWatch::waitIdle());
    EXPECT_EQ(records.upsertCount, 0);
    EXPECT_TRUE(form->errors().isEmpty());
    // The message under the pickers is for the same cat chosen twice, not for a missing one.
    EXPECT_FALSE(form->sireIsDamMessage()->isVisibleTo(form.get()));
    EXPECT_FALSE(form->matingDateField()->hasError());
}

TEST_F(BreedingFormFlow, SavingStoresTheFieldsOnceUnderTheIdChosenAtOpeningAndCloses)
{
    // Keeps the write from finishing until release(), which makes the time between click and
    // result visible. It has to be in the context before the form is built.
    HeldBreedingRecordRepository held;
    context.data.breedingRecordRepository = &held;
    open();
    pickCat(form->sirePicker(), u"tom"_qs);
    pickCat(form->damPicker(), u"mia"_qs);
    const QDate matedOn = kToday.addDays(-10);
    pickDate(form->matingDateField(), matedOn);
    form->matingMethodField()->setValue(u"artificialInsemination"_qs);
    // Blanks and line ends around a note are cut before it is stored, which leaves day 3. The
    // general note further down holds blanks alone and so is stored as no value.
    form->progesteroneNotesField()->setText(u"  day 3 \n"_qs);
    clickSwitch();
    ASSERT_TRUE(form->pregnancySwitch()->isChecked());
    // This field is shown only while the switch is on, so the click on the switch has to come
    // first.
    pickDate(form->confirmedDateField(), kToday.addDays(-2));
    form->confirmationMethodField()->setValue(u"palpation"_qs);
    pickDate(form->dueDateField(), QDate(2099, 12, 31));
    form->generalNotesField()->setText(u"   "_qs);
    const QString id = form->draft()->id;
    // Asking for the draft again must not make a new id, or a repeated save could store a second
    // record.
    EXPECT_EQ(form->draft()->id, id);

    // A double click stores one record.
    clickSave();
    clickSave();
    EXPECT_TRUE(form->isWritePending());
    EXPECT_EQ(held.heldCount(), 1);
    // The form may close only after the write has come back, because a failed one must still find
    // it open.
    EXPECT_EQ(router.currentLocation(), u"/breeding/new"_qs);
    held.release();
    ASSERT_TRUE(waitUntil([&] { return router.currentLocation() == u"/breeding"_qs; }));
    // The test owns the form, so it still exists after its route has gone; a late click on it must
    // not write again.
    clickSave();
    EXPECT_EQ(held.heldCount(), 0);
    ASSERT_EQ(held.records().size(), 1);
    const BreedingRecord r = held.records().at(0);
    EXPECT_EQ(r.id, id);
    EXPECT_EQ(QUuid::fromString(r.id).version(), QUuid::Random);
    EXPECT_EQ(r.sireId, u"tom"_qs);
    EXPECT_EQ(r.damId, u"mia"_qs);
    EXPECT_EQ(r.matingDate, QDateTime(matedOn, QTime(0, 0)));
    EXPECT_EQ(r.matingMethod, MatingMethod::artificialInsemination);
    EXPECT_EQ(r.progesteroneNotes, u"day 3"_qs);
    EXPECT_TRUE(r.pregnancyConfirmed);
    EXPECT_EQ(r.pregnancyConfirmedDate, QDateTime(kToday.addDays(-2), QTime(0, 0)));
    EXPECT_EQ(r.pregnancyConfirmationMethod, PregnancyConfirmationMethod::palpation);
    EXPECT_EQ(r.estimatedDueDate, QDateTime(QDate(2099, 12, 31), QTime(0, 0)));
    EXPECT_EQ(r.kitteningDate, std::nullopt);
    EXPECT_EQ(r.generalNotes, std::nullopt);
    // One moment serves for both stamps of a new record.
    EXPECT_EQ(r.createdAt, r.updatedAt);
}

TEST_F(BreedingFormFlow, TheSwitchOffDropsTheConfirmedDateButKeepsTheMethod)
{
    records.setRecords({stored()});
    open(u"b1"_qs);
    EXPECT_TRUE(form->confirmedDateField()->isVisibleTo(form.get()));
    // The stored pregnancy is confirmed, so this click turns the switch off.
    clickSwitch();
    EXPECT_FALSE(form->confirmedDateField()->isVisibleTo(form.get()));
    clickSave();
    ASSERT_TRUE(waitUntil([&] { return router.currentLocation() == u"/breeding"_qs; }));
    const BreedingRecord r = *records.find(u"b1"_qs);
    EXPECT_FALSE(r.pregnancyConfirmed);
    EXPECT_EQ(r.pregnancyConfirmedDate, std::nullopt);
    EXPECT_EQ(r.pregnancyConfirmationMethod, PregnancyConfirmationMethod::ultrasound);
    // Untouched dates keep their time of day; createdAt stays.
    EXPECT_EQ(r.matingDate, kMated);
    EXPECT_EQ(r.createdAt, kMated);
    EXPECT_GT(r.updatedAt, kMated);
}

TEST_F(BreedingFormFlow, CountFieldsStoreWholeNumbersAndRefuseTheRest)
{
    // Blanks around a number are cut, and an empty field means no value. A decimal comma is
    // refused just like a decimal point. The text -1 is a whole number and fails only the rule
    // against negative counts, which has its own message for each of the two fields.
    const struct {
        const char* text;
        std::optional<int> stored;           // when the save goes through
        const char* message;                 // else the field's message
    } cases[] = {
        {"3", 3, nullptr},
        {" 3 ", 3, nullptr},
        {"", std::nullopt, nullptr},
        {"three", std::nullopt, "whole"},
        {"2.5", std::nullopt, "whole"},
        {"4,2", std::nullopt, "whole"},
        {"-1", std::nullopt, "negative"},
    };
    const AppLocalizationsEn en;
    for (const auto& c : cases) {
        // The values 7 and 1 occur in no accepted case, so a save that did nothing and a refused
        // text that erased something would both show.
        BreedingRecord before = stored();
        before.liveBirths = 7;
        before.stillbirths = 1;
        records.setRecords({before});
        open(u"b1"_qs);
        type(form->liveBirthsField(), QString::fromLatin1(c.text));
        type(form->stillbirthsField(), QString::fromLatin1(c.text));
        // The counter runs on through the cases, so each one compares with its value just before
        // the click.
        const int writes = records.upsertCount;
        clickSave();
        if (!c.message) {
            ASSERT_TRUE(waitUntil([&] { return records.upsertCount == writes + 1; })) << c.text;
            EXPECT_EQ(records.find(u"b1"_qs)->liveBirths, c.stored) << c.text;
            EXPECT_EQ(records.find(u"b1"_qs)->stillbirths, c.stored) << c.text;
        } else {
            const bool whole = QByteArray(c.message) == "whole";
            EXPECT_EQ(form->liveBirthsField()->error(), whole ? en.breedingFormWholeNumber() : en.errorNegativeLiveBirths())
                << c.text;
            EXPECT_EQ(form->stillbirthsField()->error(), whole ? en.breedingFormWholeNumber() : en.errorNegativeStillbirths())
                << c.text;
            EXPECT_EQ(snack(), en.errorFixBeforeSaving()) << c.text;
            ASSERT_TRUE(SettleWatch::waitIdle());
            EXPECT_EQ(records.upsertCount, writes) << c.text;
            // Nothing stored is erased.
            EXPECT_EQ(records.find(u"b1"_qs)->liveBirths, 7) << c.text;
        }
        // The form goes first, then its route, so that the next case can open both afresh.
        form.reset();
        // An accepted save has already closed its route, while a refused one leaves it on the
        // stack; popping as far as possible serves both.
        while (router.canPop())
            router.pop();
    }
}

TEST_F(BreedingFormFlow, DateRulesShowAtTheirFieldsUntilTheNextAttempt)
{
    records.setRecords({stored()});
    open(u"b1"_qs);
    // One day before the mating breaks the kittening rule, and three days before it breaks the
    // confirmation rule, so a single save has to report both.
    pickDate(form->kitteningDateField(), kMated.date().addDays(-1));
    pickDate(form->confirmedDateField(), kMated.date().addDays(-3));
    clickSave();
    const AppLocalizationsEn en;
    // The errors come in the order of the rules, confirmation before kittening, not in the order
    // the fields were changed.
    EXPECT_EQ(form->errors(), (QList<E>{E::pregnancyConfirmedBeforeMating, E::kitteningBeforeMating}));
    EXPECT_EQ(form->kitteningDateField()->error(), en.errorKitteningBeforeMating());
    EXPECT_EQ(form->confirmedDateField()->error(), en.errorPregnancyConfirmedBeforeMating());
    // The mistake is shown at the later date, which is measured against the mating, and not at the
    // mating date itself.
    EXPECT_FALSE(form->matingDateField()->hasError());
    EXPECT_EQ(snack(), en.errorFixBeforeSaving());

    // A correction does not clear the message before the next attempt.
    pickDate(form->kitteningDateField(), kMated.date().addDays(64));
    EXPECT_EQ(form->kitteningDateField()->error(), en.errorKitteningBeforeMating());
    pickDate(form->confirmedDateField(), kMated.date().addDays(20));
    clickSave();
    ASSERT_TRUE(waitUntil([&] { return router.currentLocation() == u"/breeding"_qs; }));
    EXPECT_EQ(records.find(u"b1"_qs)->kitteningDate, QDateTime(kMated.date().addDays(64), QTime(0, 0)));
    // The refused first attempt wrote nothing, so two clicks make one write.
    EXPECT_EQ(records.upsertCount, 1);
}

TEST_F(BreedingFormFlow, TheSameCatAsSireAndDamIsNamedUnderThePickers)
{
    // A stored record whose two ids are the same cat (the pickers cannot offer that).
    records.setRecords({breeding("b1", kMated, "luna", "luna")});
    // Luna is a queen and so not among the sire choices, yet her id has to survive in the picker
    // for the rule to see it.
    open(u"b1"_qs);
    clickSave();
    EXPECT_TRUE(form->sireIsDamMessage()->isVisibleTo(form.get()));
    EXPECT_EQ(form->sireIsDamMessage()->text(), AppLocalizationsEn().errorSireIsDam());
    // The sire picker shows no choice but keeps the id.
    EXPECT_EQ(form->sirePicker()->selectedCatId(), u"luna"_qs);
    EXPECT_FALSE(form->sirePicker()->dropDown()->showsValue());
}

TEST_F(BreedingFormFlow, AnIdThatNamesNoRecordOpensAnEmptyEditFormThatSavesANewRecord)
{
    open(u"missing"_qs);
    EXPECT_EQ(form->appBar()->title(), AppLocalizationsEn().breedingFormTitleEdit());
    // There is no record behind this form, so delete must neither ask nor remove.
    QTest::mouseClick(form->deleteAction(), Qt::LeftButton);
    EXPECT_FALSE(form->findChild<ConfirmDialog*>());
    EXPECT_EQ(records.removeCount, 0);
    pickCat(form->sirePicker(), u"tom"_qs);
    pickCat(form->damPicker(), u"luna"_qs);
    clickSave();
    ASSERT_TRUE(waitUntil([&] { return records.records().size() == 1; }));
    // The unknown id from the route is not taken over; the new record gets one of its own.
    EXPECT_NE(records.records().at(0).id, u"missing"_qs);
}

TEST_F(BreedingFormFlow, AFailedReadOffersOnlyTheWayBack)
{
    // Set before the form is built, so that its very first read fails.
    records.readError = std::make_exception_ptr(std::runtime_error("disk I/O error"));
    router.push(u"/breeding/b1/edit"_qs);
    form = std::make_unique<BreedingRecordFormScreen>(context, u"b1"_qs);
    form->show();
    ASSERT_TRUE(waitUntil([&] { return !form->isLoading(); }));
    auto* failed = form->findChild<EmptyState*>(u"loadFailed"_qs);
    ASSERT_NE(failed, nullptr);
    EXPECT_TRUE(failed->isVisibleTo(form.get()));
    EXPECT_EQ(failed->title(), AppLocalizationsEn().breedingLoadFailed());
    EXPECT_FALSE(form->saveAction()->isVisibleTo(form.get()));
    // The hidden action cannot be clicked, so save() is called directly. It must refuse, because
    // the form never received the record it would be storing.
    form->save();
    ASSERT_TRUE(SettleWatch::waitIdle());
    EXPECT_EQ(records.upsertCount, 0);
}

TEST_F(BreedingFormFlow, DeleteAsksAndRemovesOnlyOnYes)
{
    records.setRecords({stored()});
    litters.setRecords({Litter{.id = u"l1"_qs, .damId = u"luna"_qs, .sireId = u"tom"_qs,
                               .breedingRecordId = u"b1"_qs, .kitteningDate = kMated.addDays(64)}});
    open(u"b1"_qs);
    // No comes first, on the same open form, which also shows that a cancelled question can be
    // asked again.
    for (const bool yes : {false, true}) {
        QTest::mouseClick(form->deleteAction(), Qt::LeftButton);
        ConfirmDialog* dialog = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (dialog = form->findChild<ConfirmDialog*>()) && dialog->isVisible(); }));
        EXPECT_EQ(dialog->title(), AppLocalizationsEn().commonConfirmDeleteTitle());
        QTest::mouseClick(yes ? dialog->confirmButton() : dialog->cancelButton(), Qt::LeftButton);
        if (!yes) {
            ASSERT_TRUE(SettleWatch::waitIdle());
            EXPECT_EQ(records.removeCount, 0);
            // The cancelled dialog has to be gone before the next round, or the search there could
            // find it instead of the new one.
            ASSERT_TRUE(waitUntil([&] { return !form->findChild<ConfirmDialog*>(); }));
        }
    }
    ASSERT_TRUE(waitUntil([&] { return router.currentLocation() == u"/breeding"_qs; }));
    EXPECT_TRUE(records.records().isEmpty());
    // The litter keeps its link.
    EXPECT_EQ(litters.records().at(0).breedingRecordId, u"b1"_qs);
}

TEST_F(BreedingFormFlow, AFailedWriteKeepsTheFormOpenWithAMessage)
{
    records.setRecords({stored()});
    open(u"b1"_qs);
    // Set only after the form has loaded, so the record is read normally and just the write fails.
    records.upsertError = std::make_exception_ptr(std::runtime_error("disk full"));
    clickSave();
    ASSERT_TRUE(waitUntil([&] { return snack() == AppLocalizationsEn().breedingSaveFailed(); }));
    // The pending mark has to be cleared on failure too, since it is what holds back further
    // saves.
    EXPECT_FALSE(form->isWritePending());
    EXPECT_EQ(router.currentLocation(), u"/breeding/b1/edit"_qs);
    // A second try goes through once the store works again.
    records.upsertError = nullptr;
    clickSave();
    ASSERT_TRUE(waitUntil([&] { return router.currentLocation() == u"/breeding"_qs; }));
}

TEST_F(BreedingFormFlow, CreateLitterFromTheStoredRecordOpensTheLitterFormWithoutAWrite)
{
    BreedingRecord kittened = stored();
    kittened.kitteningDate = QDateTime(kMated.date().addDays(64), QTime(0, 0));
    records.setRecords({kittened});
    open(u"b1"_qs);
    ASSERT_TRUE(form->createLitterButton()->isVisibleTo(form.get()));
    // The button shows because the stored record already has a kittening date. With the form equal
    // to that record there is nothing to ask about, and the click leads straight on.
    EXPECT_FALSE(form->hasUnsavedChanges());
    QTest::mouseClick(form->createLitterButton(), Qt::LeftButton);
    EXPECT_EQ(router.currentLocation(), u"/litters/new?breedingRecordId=b1"_qs);
    EXPECT_FALSE(form->findChild<ConfirmDialog*>());
    EXPECT_EQ(records.upsertCount, 0);
}

// Unsaved changes are written only when the user says so; staying keeps them unsaved
// and in the form, so Cancel still undoes them.
TEST_F(BreedingFormFlow, CreateLitterWithUnsavedChangesAsksFirst)
{
    for (const bool saveFirst : {false, true}) {
        SCOPED_TRACE(saveFirst ? "save and continue" : "stay");
        // New for each round. The form uses this repository, so both rounds drop the form before
        // the repository goes out of scope.
        HeldBreedingRecordRepository held;
        held.setRecords({stored()});
        context.data.breedingRecordRepository = &held;
        open(u"b1"_qs);
        // Only once the form holds a kittening date.
        EXPECT_FALSE(form->createLitterButton()->isVisibleTo(form.get()));
        const QDate born = kMated.date().addDays(64);
        pickDate(form->kitteningDateField(), born);
        ASSERT_TRUE(form->createLitterButton()->isVisibleTo(form.get()));
        // The stored record has three live births, so a 4 tells the form's value from the stored
        // one in both rounds.
        type(form->liveBirthsField(), u"4"_qs);
        EXPECT_TRUE(form->hasUnsavedChanges());

        QTest::mouseClick(form->createLitterButton(), Qt::LeftButton);
        ConfirmDialog* question = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            // Looked up by object name, so that no other confirmation dialog can be taken for this
            // question.
            return (question = form->findChild<ConfirmDialog*>(u"breedingFormCreateLitterQuestion"_qs)) &&
                   question->isVisible();
        }));
        const AppLocalizationsEn en;
        EXPECT_EQ(question->title(), en.breedingCreateLitterUnsavedTitle());
        EXPECT_EQ(question->body(), en.breedingCreateLitterUnsavedBody());
        EXPECT_EQ(question->confirmButton()->text(), en.breedingCreateLitterSaveFirst());
        EXPECT_EQ(question->cancelButton()->text(), en.breedingCreateLitterStay());
        EXPECT_EQ(held.heldCount(), 0) << "nothing is written before the answer";
        QTest::mouseClick(saveFirst ? question->confirmButton() : question->cancelButton(), Qt::LeftButton);
        ASSERT_TRUE(SettleWatch::waitIdle());

        if (!saveFirst) {
            EXPECT_EQ(held.heldCount(), 0);
            EXPECT_EQ(router.currentLocation(), u"/breeding/b1/edit"_qs);
            EXPECT_EQ(form->liveBirthsField()->text(), u"4"_qs);
            // Cancel closes the form without saving. Right after it the stored record must still
            // have three births and no kittening date, and the next round starts from the list's
            // route again.
            QTest::mouseClick(form->cancelButton(), Qt::LeftButton);
            EXPECT_EQ(router.currentLocation(), u"/breeding"_qs);
            EXPECT_EQ(held.find(u"b1"_qs)->liveBirths, 3);
            EXPECT_EQ(held.find(u"b1"_qs)->kitteningDate, std::nullopt);
            form.reset();
            continue;
        }
        // A second click while the write is out stores nothing more.
        QTest::mouseClick(form->createLitterButton(), Qt::LeftButton);
        ASSERT_TRUE(SettleWatch::waitIdle());
        EXPECT_EQ(router.currentLocation(), u"/breeding/b1/edit"_qs) << "nothing opens before the write has come back";
        // The confirmed question started exactly one write; the extra click on the button added
        // none.
        EXPECT_EQ(held.heldCount(), 1);
        held.release();
        // The litter form reads the breeding record by id, so its route opens only once the write
        // has gone through.
        ASSERT_TRUE(waitUntil([&] { return router.currentLocation() == u"/litters/new?breedingRecordId=b1"_qs; }));
        const BreedingRecord saved = *held.find(u"b1"_qs);
        EXPECT_EQ(saved.kitteningDate, QDateTime(born, QTime(0, 0)));
        EXPECT_EQ(saved.liveBirths, 4);
        EXPECT_EQ(held.records().size(), 1);
        // The form stays below the litter form, with nothing left unsaved.
        EXPECT_EQ(router.stack().size(), 3);
        // A successful save makes the stored state the new basis for comparison, so returning to
        // this form does not raise the question again.
        EXPECT_FALSE(form->hasUnsavedChanges());
        form.reset();
    }
}

TEST_F(BreedingFormFlow, CreateLitterOpensNothingWhenTheFormCannotBeSaved)
{
    records.setRecords({stored()});
    open(u"b1"_qs);
    // Clicks through the question with the answer that saves first. The dialog is awaited because
    // it must be visible before its button can be clicked.
    auto saveAndContinue = [&] {
        QTest::mouseClick(form->createLitterButton(), Qt::LeftButton);
        ConfirmDialog* question = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (question = form->findChild<ConfirmDialog*>()) && question->isVisible(); }));
        QTest::mouseClick(question->confirmButton(), Qt::LeftButton);
    };
    // Five days before the mating breaks the date rule, so saving stops before any write and the
    // litter form must stay closed.
    pickDate(form->kitteningDateField(), kMated.date().addDays(-5));
    saveAndContinue();
    ASSERT_TRUE(SettleWatch::waitIdle());
    EXPECT_EQ(form->kitteningDateField()->error(), AppLocalizationsEn().errorKitteningBeforeMating());
    EXPECT_EQ(records.upsertCount, 0);
    EXPECT_EQ(router.currentLocation(), u"/breeding/b1/edit"_qs);

    // This date is valid, 63 days after the mating, so the second attempt gets past the rules and
    // fails in the write.
    pickDate(form->kitteningDateField(), kMated.date().addDays(63));
    records.upsertError = std::make_exception_ptr(std::runtime_error("disk full"));
    // The first question has to be gone, or the next search could return the old dialog.
    ASSERT_TRUE(waitUntil([&] { return !form->findChild<ConfirmDialog*>(); }));
    saveAndContinue();
    ASSERT_TRUE(waitUntil([&] { return snack() == AppLocalizationsEn().breedingSaveFailed(); }));
    EXPECT_EQ(router.currentLocation(), u"/breeding/b1/edit"_qs);
}

TEST_F(BreedingFormFlow, LanguageSwitchKeepsWhatWasTyped)
{
    open();
    // Not a number, so the save below leaves a message at the field that the language switch then
    // has to translate.
    type(form->liveBirthsField(), u"x"_qs);
    // Both cats are chosen so that the birth count is the only thing wrong with the form.
    pickCat(form->sirePicker(), u"tom"_qs);
    pickCat(form->damPicker(), u"luna"_qs);
    clickSave();
    switchToFrench(form.get());
    const AppLocalizationsFr fr;
    EXPECT_EQ(form->appBar()->title(), fr.breedingFormTitleNew());
    EXPECT_EQ(form->liveBirthsField()->error(), fr.breedingFormWholeNumber());
    EXPECT_EQ(form->liveBirthsField()->text(), u"x"_qs);
    EXPECT_EQ(form->pregnancySwitch()->text(), fr.breedingFormPregnancyConfirmed());
}

TEST_F(BreedingFormFlow, PairingNoticesFollowThePickers)
{
    Cat tom = cat("tom", "Oscar of Kestova", Sex::male, u"Oscar"_qs);
    tom.bloodType = BloodType::a;
    Cat luna = cat("luna", "Luna", Sex::female);
    luna.bloodType = BloodType::b;
    Cat mia = cat("mia", "Mia Bella", Sex::female, u"Mia"_qs);
    mia.bloodType = BloodType::a;
    // Replaces the cats from SetUp with the same ids, now with blood types, before the form reads
    // them.
    cats.setRecords({tom, luna, mia});
    records.setRecords({breeding("b1", kMated, "tom", "luna")});
    open(u"b1"_qs);
    // The loaded pair: a type B queen with a type A tom.
    ASSERT_TRUE(waitUntil([&] { return form->pairingNotices()->isSettled() && form->pairingNotices()->showsRiskBox(); }));
    pickCat(form->damPicker(), u"mia"_qs);
    // While the check is still running, a missing risk box proves nothing, so its absence is
    // tested only once the notices have settled. Mia and Oscar are both type A, which carries no
    // such risk.
    ASSERT_TRUE(waitUntil([&] { return form->pairingNotices()->isSettled(); }));
    EXPECT_FALSE(form->pairingNotices()->showsRiskBox());
    pickCat(form->damPicker(), u"luna"_qs);
    ASSERT_TRUE(waitUntil([&] { return form->pairingNotices()->showsRiskBox(); }));
    // Back to the empty choice: without a sire there is no pair to judge, and the box from the
    // last pair must not stay.
    pickCat(form->sirePicker(), std::nullopt);
    ASSERT_TRUE(waitUntil([&] { return form->pairingNotices()->isSettled(); }));
    EXPECT_FALSE(form->pairingNotices()->showsRiskBox());
}
