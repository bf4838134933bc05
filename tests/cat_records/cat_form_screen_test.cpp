/*
 * Drives the cat form as a user would and checks what reaches the cat repository, which messages
 * appear and which photo files stay on disk. open() pushes a route and builds the form, type() and
 * pick() fill it, and saveAndWait() waits for a write, so it suits only saves that should succeed.
 * Refused saves use pressSave() and then wait until work has settled. A successful save closes the
 * route, which popped() reads from the router's stack. The photo tests follow each copy from the
 * pick to its deletion.
 */
#include "cat_records_test_support.h"

#include "presentation/cats/cat_form_screen.h"
#include "presentation/cats/parts/cat_photo_picker.h"
#include "presentation/cats/parts/photo_tile.h"
#include "presentation/common/app_bar.h"
#include "presentation/parts/avatar.h"
#include "presentation/parts/kit_label.h"
#include "presentation/parts/cat_picker.h"
#include "presentation/parts/date_field.h"
#include "presentation/parts/date_picker_dialog.h"
#include "presentation/parts/drop_down.h"
#include "presentation/parts/empty_state.h"
#include "presentation/parts/text_area_field.h"
#include "presentation/parts/text_field.h"
#include "presentation/platform/qt_picture_picker_service.h"
#include "l10n/app_localizations_de.h"
#include "l10n/app_localizations_fr.h"
#include "presentation/cats/parts/review_row.h"
#include "support/held_worker_pool.h"
#include "support/page_fit.h"
#include "support/settle_watch.h"

#include "backup/record_differences.h"
#include "backup/sample_records.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

#include <stdexcept>

namespace {

using Text = CatFormScreen::Text;

// Lies well in the past, so that a new updatedAt can be told from the stored one.
const QDateTime kCreated = localTime(2023, 2, 1, 9, 30);

Cat storedCat(const QString& id, const QString& name, Sex sex = Sex::female)
{
    return Cat{.id = id, .registeredName = name, .sex = sex, .createdAt = kCreated, .updatedAt = kCreated};
}

// Finds the entry by its id, where no id means the entry that clears the choice. An id that is not
// listed fails the test, so a missing entry cannot pass for a choice that changed nothing.
void pick(DropDown* dropDown, const std::optional<QString>& id)
{
    for (int i = 0; i < dropDown->items().size(); ++i)
        if (dropDown->items().at(i).id == id) {
            dropDown->comboBox()->setCurrentIndex(i);
            // QComboBox sends activated() for a user's choice and not for setCurrentIndex(), so it
            // is sent by hand here.
            emit dropDown->comboBox()->activated(i);
            return;
        }
    ADD_FAILURE() << "no entry " << id.value_or(u"(none)"_qs).toStdString();
}

// The entry without an id is written as "-", so that a whole list can be compared at once, order
// included.
QStringList entryIds(const DropDown* dropDown)
{
    QStringList ids;
    for (const DropDownItem& item : dropDown->items())
        ids.append(item.id.value_or(u"-"_qs));
    return ids;
}

// The day goes through the picker dialog and is handed to the field by accept(), as when a user
// chooses it. The ASSERT leaves only this helper, not the test that called it.
void pickDay(DateField* field, QDate day)
{
    field->openPicker();
    ASSERT_TRUE(field->picker());
    field->picker()->setSelectedDate(day);
    field->picker()->accept();
}

class CatFormTest : public CatRecordsTest {
public:
    void open(const std::optional<QString>& id = std::nullopt)
    {
        // The route goes on the stack before the form exists, so that a finished save has
        // something to pop: the stack grows from one entry to two, and popped() looks for one
        // again.
        router.push(id ? AppRoutes::catEdit(*id) : u"/cats/new"_qs);
        // When a test opens a second form, the new one is built before the assignment destroys the
        // old one, so for a moment both exist.
        form = std::make_unique<CatFormScreen>(context, id);
        form->resize(1280, 800);
        form->show();
        ASSERT_TRUE(waitUntil([&] { return !form->isLoading(); }));
    }
    // The one entry left is the location the fixture started from. A test that opens several forms
    // in a row has to pop the route of each, or this stays false.
    bool popped() const { return router.stack().size() == 1; }
    void type(Text field, const QString& text)
    {
        // The notes are a multi-line editor and are set in one go; the other fields get single key
        // presses.
        if (field == Text::notes) {
            form->notesField()->textEdit()->setPlainText(text);
            return;
        }
        QLineEdit* edit = form->textField(field)->lineEdit();
        // Key clicks insert at the cursor, so the old text is selected and deleted first. An empty
        // text therefore leaves the field empty.
        edit->selectAll();
        edit->del();
        QTest::keyClicks(edit, text);
    }
    void pressSave() { QTest::mouseClick(form->saveButton(), Qt::LeftButton); }
    // Saves and waits for the write to land.
    void saveAndWait()
    {
        // The count is taken before the click, so that an earlier write in the same test does not
        // end the wait at once. isSaving() is waited for as well, because the count can rise
        // before the form has finished its own steps.
        const int before = cats.upsertCount;
        pressSave();
        ASSERT_TRUE(waitUntil([&] { return cats.upsertCount > before && !form->isSaving(); }));
    }
    // The weight is typed in kilograms whatever unit the rows show. Without a day the entry keeps
    // the date the dialog proposes, which is about the present moment.
    void addWeight(const QString& kilograms, std::optional<QDate> day = std::nullopt, const QString& notes = {})
    {
        form->weightSection()->addEntry();
        WeightEntryDialog* dialog = form->weightSection()->dialog();
        ASSERT_TRUE(dialog);
        QTest::keyClicks(dialog->weightField()->lineEdit(), kilograms);
        if (day)
            pickDay(dialog->dateField(), *day);
        if (!notes.isEmpty())
            QTest::keyClicks(dialog->notesField()->lineEdit(), notes);
        QTest::mouseClick(dialog->confirmButton(), Qt::LeftButton);
    }
    // This also holds before a pick has begun and after one that was refused or cancelled, so the
    // tests usually wait for the expected change of paths too.
    bool pickerIdle() const { return !form->photoPicker()->isBusy(); }

    std::unique_ptr<CatFormScreen> form;
};

}  // namespace

TEST_F(CatFormTest, CreatesACatFromItsFieldsAndCloses)
{
    repos.breeds.setRecords({Breed{.id = u"maine-coon"_qs, .name = LocalizedText{.en = u"Maine Coon"_qs}}});
    cats.setRecords({storedCat(u"sire-1"_qs, u"Atlas"_qs, Sex::male)});
    open();
    EXPECT_EQ(form->appBar()->title(), u"Add cat"_qs);

    // The blanks around a text must be gone from the saved record, while the line break inside the
    // notes must stay.
    type(Text::registeredName, u"  Gr. Ch. Luna of Kestova  "_qs);
    type(Text::callName, u" Luna "_qs);
    type(Text::variety, u"   "_qs);
    type(Text::microchipNumber, u"985112003456789"_qs);
    type(Text::notes, u"Gentle\nwith kittens"_qs);
    type(Text::bodyConditionScore, u" 5 "_qs);
    type(Text::height, u"25.5"_qs);
    // The breeds may arrive after open() has returned. Two entries are the stored breed and the
    // empty choice, and pick() would fail on a list still without the breed.
    ASSERT_TRUE(waitUntil([&] { return form->breedDropDown()->items().size() == 2; }));
    pick(form->breedDropDown(), u"maine-coon"_qs);
    pick(form->bloodTypeDropDown(), u"b"_qs);
    pick(form->sirePicker()->dropDown(), u"sire-1"_qs);
    pickDay(form->dateOfBirthField(), QDate::currentDate().addYears(-2));
    addWeight(u"4.2"_qs, QDate::currentDate().addDays(-30));
    addWeight(u"4.5"_qs);
    // Taken after the weights were entered, so one second is subtracted to cover the moment at
    // which the second weight got its date.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);

    saveAndWait();
    ASSERT_EQ(cats.records().size(), 2);
    const Cat saved = *cats.find(form->recordId());
    // 36 characters is the length of a UUID written with hyphens and without braces.
    EXPECT_EQ(saved.id.size(), 36);
    EXPECT_EQ(saved.registeredName, u"Gr. Ch. Luna of Kestova"_qs);
    EXPECT_EQ(saved.callName, u"Luna"_qs);
    EXPECT_EQ(saved.variety, std::nullopt);  // blanks are stored absent
    EXPECT_EQ(saved.color, std::nullopt);
    EXPECT_EQ(saved.microchipNumber, u"985112003456789"_qs);
    EXPECT_EQ(saved.notes, u"Gentle\nwith kittens"_qs);
    EXPECT_EQ(saved.bodyConditionScore, 5);
    EXPECT_EQ(saved.heightCm, 25.5);
    EXPECT_EQ(saved.breedId, u"maine-coon"_qs);
    EXPECT_EQ(saved.sex, Sex::female);
    EXPECT_EQ(saved.bloodType, BloodType::b);
    EXPECT_EQ(saved.sireId, u"sire-1"_qs);
    EXPECT_EQ(saved.damId, std::nullopt);
    EXPECT_EQ(saved.dateOfBirth, QDateTime(QDate::currentDate().addYears(-2), QTime(0, 0)));
    ASSERT_EQ(saved.weightHistory.size(), 2);
    EXPECT_EQ(saved.weightHistory.at(0).weightKg, 4.2);
    EXPECT_EQ(saved.weightHistory.at(0).date, QDateTime(QDate::currentDate().addDays(-30), QTime(0, 0)));
    // The current weight is the one with the latest date: 4.5 from today, not 4.2 from thirty days
    // ago.
    EXPECT_EQ(saved.currentWeightKg(), 4.5);
    EXPECT_GE(saved.weightHistory.at(1).date, before);
    EXPECT_FALSE(saved.isFavorite);
    EXPECT_FALSE(saved.isRetired);
    EXPECT_GE(saved.createdAt, before);
    EXPECT_EQ(saved.createdAt, saved.updatedAt);
    EXPECT_TRUE(popped());
}

TEST_F(CatFormTest, EditingKeepsWhatTheFormDoesNotShow)
{
    Cat original = fullCat(u"c1"_qs);
    original.photoPath.reset();
    original.additionalPhotoPaths.clear();
    original.isFavorite = true;
    original.isRetired = true;
    original.createdAt = kCreated;
    original.updatedAt = kCreated;
    cats.setRecords({original, storedCat(u"cat-sire"_qs, u"Sire"_qs, Sex::male)});
    open(u"c1"_qs);
    EXPECT_EQ(form->appBar()->title(), u"Edit cat"_qs);
    EXPECT_EQ(form->fieldText(Text::registeredName), original.registeredName);
    EXPECT_EQ(form->fieldText(Text::markings), u"tabby\nwith white"_qs);

    saveAndWait();
    const Cat saved = *cats.find(u"c1"_qs);
    // differences() names the fields that differ, so this also shows that the favourite and
    // retired marks set above came through the save unchanged.
    EXPECT_EQ(differences(saved, original), QStringList{u"updatedAt"_qs});
    EXPECT_GT(saved.updatedAt, kCreated);
    EXPECT_TRUE(popped());

    // A second edit that clears texts stores them absent.
    open(u"c1"_qs);
    type(Text::callName, u"  "_qs);
    type(Text::notes, u" \n "_qs);
    type(Text::height, u""_qs);
    saveAndWait();
    const Cat cleared = *cats.find(u"c1"_qs);
    EXPECT_EQ(cleared.callName, std::nullopt);
    EXPECT_EQ(cleared.notes, std::nullopt);
    EXPECT_EQ(cleared.heightCm, std::nullopt);
    EXPECT_EQ(cleared.registeredName, original.registeredName);
}

TEST_F(CatFormTest, AnIdThatNamesNoCatOpensEmptyAndSavesANewCat)
{
    // The title says "Edit cat" because an id was given, but there is no record to update. The
    // save makes a new id and does not bring "gone" back.
    open(u"gone"_qs);
    EXPECT_EQ(form->appBar()->title(), u"Edit cat"_qs);
    EXPECT_EQ(form->fieldText(Text::registeredName), QString());
    type(Text::registeredName, u"Nova"_qs);
    saveAndWait();
    ASSERT_EQ(cats.records().size(), 1);
    EXPECT_NE(cats.records().first().id, u"gone"_qs);
}

TEST_F(CatFormTest, EachFailedRuleShowsAtItsFieldAndNothingIsWritten)
{
    // A case gets its fault either from the stored record or from an edit in the open form; the
    // function it does not need is left empty.
    struct Case {
        const char* name;
        std::function<void(Cat&)> stored;  // changes to the stored cat before the form opens
        std::function<void(CatFormTest&)> edit;
        std::function<QString(CatFormScreen&)> shownAt;
        QString message;
    };
    // The scores 0 and 10 are the nearest values outside 1 to 9. A cat as its own parent has to
    // come from the record, since the parent pickers do not offer the cat itself.
    const QList<Case> cases = {
        {"blank registered name", {}, [](CatFormTest& t) { t.type(Text::registeredName, u"   "_qs); },
         [](CatFormScreen& f) { return f.fieldError(Text::registeredName); }, u"Registered name is required."_qs},
        {"score 0", {}, [](CatFormTest& t) { t.type(Text::bodyConditionScore, u"0"_qs); },
         [](CatFormScreen& f) { return f.fieldError(Text::bodyConditionScore); },
         u"Body condition score must be between 1 and 9."_qs},
        {"score 10", {}, [](CatFormTest& t) { t.type(Text::bodyConditionScore, u"10"_qs); },
         [](CatFormScreen& f) { return f.fieldError(Text::bodyConditionScore); },
         u"Body condition score must be between 1 and 9."_qs},
        {"stored height zero", [](Cat& c) { c.heightCm = 0; }, {},
         [](CatFormScreen& f) { return f.fieldError(Text::height); }, u"Height must be greater than zero."_qs},
        {"typed height below zero", {}, [](CatFormTest& t) { t.type(Text::height, u"-3"_qs); },
         [](CatFormScreen& f) { return f.fieldError(Text::height); }, u"Height must be greater than zero."_qs},
        {"recorded as its own sire", [](Cat& c) { c.sireId = c.id; }, {},
         [](CatFormScreen& f) { return f.sirePicker()->dropDown()->error(); }, u"A cat cannot be its own sire or dam."_qs},
        {"recorded as its own dam", [](Cat& c) { c.damId = c.id; }, {},
         [](CatFormScreen& f) { return f.damPicker()->dropDown()->error(); }, u"A cat cannot be its own sire or dam."_qs},
        {"born tomorrow", {}, [](CatFormTest& t) { pickDay(t.form->dateOfBirthField(), QDate::currentDate().addDays(1)); },
         [](CatFormScreen& f) { return f.dateOfBirthField()->error(); }, u"Date of birth cannot be in the future."_qs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Cat stored = storedCat(u"c1"_qs, u"Luna"_qs);
        if (c.stored)
            c.stored(stored);
        cats.setRecords({stored});
        cats.upsertCount = 0;
        open(u"c1"_qs);
        if (c.edit)
            c.edit(*this);
        pressSave();
        // A refused save has no result to wait for. Waiting until work has settled gives a wrongly
        // started write time to show in upsertCount.
        ASSERT_TRUE(SettleWatch::waitIdle());
        EXPECT_EQ(c.shownAt(*form), c.message);
        EXPECT_EQ(snackText(form.get()), u"Please fix the highlighted fields before saving."_qs);
        EXPECT_EQ(cats.upsertCount, 0);
        EXPECT_FALSE(popped());
        // A refused save leaves its route on the stack, so it is popped by hand. Otherwise the
        // stack would grow with each round, and popped() would be false whatever the form did.
        form.reset();
        router.pop();
    }
}

TEST_F(CatFormTest, BornTodayPassesAndAFixedFieldLosesItsMessageOnTheNextSave)
{
    open();
    type(Text::registeredName, u" "_qs);
    // Today is the last day allowed; the table above has tomorrow refused. The blank name alone
    // makes this save fail.
    pickDay(form->dateOfBirthField(), QDate::currentDate());
    pressSave();
    EXPECT_FALSE(form->fieldError(Text::registeredName).isEmpty());
    EXPECT_TRUE(form->dateOfBirthField()->error().isEmpty());
    EXPECT_EQ(snackText(form.get()), AppLocalizationsEn().errorFixBeforeSaving());
    type(Text::registeredName, u"Luna"_qs);
    saveAndWait();
    EXPECT_TRUE(form->fieldError(Text::registeredName).isEmpty());
    EXPECT_EQ(SnackBar::current(form.get()), nullptr) << "the refused save's message outlived the save";
    EXPECT_EQ(cats.records().size(), 1);
}

TEST_F(CatFormTest, ANumberThatCannotBeReadBlocksTheSaveAndErasesNothing)
{
    Cat stored = storedCat(u"c1"_qs, u"Luna"_qs);
    // Both fields start with a value, so that a refused save can be seen to erase neither of them.
    stored.bodyConditionScore = 5;
    stored.heightCm = 24;
    struct Case {
        Text field;
        QString typed;
        QString message;  // empty: saved, with the field absent
    };
    const QString unreadable = u"Enter a number with a point for decimals, such as 4.2."_qs;
    // "4,2" is refused here, although a contract's price would take such a comma for a decimal
    // point. "nan" and "inf" are refused even though number conversions commonly accept them. 4.5
    // can be read, but a score is a whole number, so it gets a message of its own.
    const QList<Case> cases = {
        {Text::height, u"4,2"_qs, unreadable},
        {Text::height, u"nan"_qs, unreadable},
        {Text::height, u"1,500"_qs, unreadable},
        {Text::height, u"inf"_qs, unreadable},
        {Text::bodyConditionScore, u"4,2"_qs, unreadable},
        {Text::bodyConditionScore, u"nan"_qs, unreadable},
        {Text::bodyConditionScore, u"five"_qs, unreadable},
        {Text::bodyConditionScore, u"4.5"_qs, u"Enter a whole number, such as 5."_qs},
        {Text::height, u""_qs, {}},
        {Text::bodyConditionScore, u""_qs, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        cats.setRecords({stored});
        cats.upsertCount = 0;
        open(u"c1"_qs);
        type(c.field, c.typed);
        pressSave();
        ASSERT_TRUE(SettleWatch::waitIdle());
        if (c.message.isEmpty()) {
            ASSERT_TRUE(waitUntil([&] { return cats.upsertCount == 1; }));
            const Cat saved = *cats.find(u"c1"_qs);
            EXPECT_EQ(c.field == Text::height ? saved.heightCm.has_value() : saved.bodyConditionScore.has_value(), false);
        } else {
            EXPECT_EQ(form->fieldError(c.field), c.message);
            EXPECT_EQ(snackText(form.get()), u"Please fix the highlighted fields before saving."_qs);
            EXPECT_EQ(cats.upsertCount, 0);
            EXPECT_EQ(cats.find(u"c1"_qs)->heightCm, 24);
            EXPECT_EQ(cats.find(u"c1"_qs)->bodyConditionScore, 5);
            // Typing again clears the message.
            type(c.field, u"3"_qs);
            EXPECT_TRUE(form->fieldError(c.field).isEmpty());
        }
        form.reset();
        // A save that went through has already popped the route; a second pop would take the
        // starting location as well.
        if (!popped())
            router.pop();
    }
}

TEST_F(CatFormTest, ADoubleSaveWritesOneCat)
{
    // This repository keeps a write waiting until release(), which holds the form in its saving
    // state while Save is pressed again.
    HeldCatRepository held;
    // Has to be in place before open(), because the form is built from the context.
    context.data.catRepository = &held;
    open();
    type(Text::registeredName, u"Luna"_qs);
    pressSave();
    pressSave();
    // The third press uses the form's other save control, which must not get past a running save
    // either.
    QTest::mouseClick(form->saveAction(), Qt::LeftButton);
    EXPECT_EQ(held.heldUpserts, 1);
    EXPECT_TRUE(form->isSaving());
    EXPECT_FALSE(form->saveButton()->isEnabled());
    held.release();
    ASSERT_TRUE(waitUntil([&] { return popped(); }));
    EXPECT_EQ(held.records().size(), 1);
}

TEST_F(CatFormTest, AFailedWriteKeepsTheFormAndTellsTheUser)
{
    // While this is set the fake's writes fail; it is set back to null further down to let the
    // second attempt succeed.
    cats.upsertError = std::make_exception_ptr(std::runtime_error("disk full"));
    open();
    type(Text::registeredName, u"Luna"_qs);
    pressSave();
    ASSERT_TRUE(waitUntil([&] { return !snackText(form.get()).isEmpty(); }));
    EXPECT_EQ(snackText(form.get()), u"The cat could not be saved. Your entries are still here."_qs);
    EXPECT_FALSE(popped());
    EXPECT_FALSE(form->isSaving());
    EXPECT_EQ(form->fieldText(Text::registeredName), u"Luna"_qs);
    // The same id is tried again: no second cat on a later success.
    const QString id = form->recordId();
    cats.upsertError = nullptr;
    saveAndWait();
    ASSERT_EQ(cats.records().size(), 1);
    EXPECT_EQ(cats.records().first().id, id);
}

TEST_F(CatFormTest, ParentPickersOfferTheRightSexNeverTheCatItselfAndKeepAStaleId)
{
    // The sire id names no stored cat, the dam id does. The first shows as nothing chosen and the
    // second as "Bella", yet an untouched save must write both back.
    Cat self = storedCat(u"self"_qs, u"Max"_qs, Sex::male);
    self.sireId = u"deleted-sire"_qs;
    self.damId = u"dam-2"_qs;
    cats.setRecords({self, storedCat(u"sire-2"_qs, u"Bruno"_qs, Sex::male), storedCat(u"sire-1"_qs, u"Atlas"_qs, Sex::male),
                     storedCat(u"dam-2"_qs, u"Bella"_qs, Sex::female), storedCat(u"dam-1"_qs, u"aria"_qs, Sex::female)});
    open(u"self"_qs);
    ASSERT_TRUE(waitUntil([&] { return form->sirePicker()->dropDown()->items().size() > 1; }));
    // The order is by name and not by storing: Atlas (sire-1) comes before Bruno (sire-2), who was
    // stored first. "self" is male too, but is left out of its own list.
    EXPECT_EQ(entryIds(form->sirePicker()->dropDown()), (QStringList{u"-"_qs, u"sire-1"_qs, u"sire-2"_qs}));
    // Upper case sorts before lower case.
    EXPECT_EQ(entryIds(form->damPicker()->dropDown()), (QStringList{u"-"_qs, u"dam-2"_qs, u"dam-1"_qs}));
    EXPECT_FALSE(form->sirePicker()->dropDown()->showsValue());
    EXPECT_EQ(form->sirePicker()->dropDown()->shownText(), u"Select cat"_qs);
    EXPECT_EQ(form->damPicker()->dropDown()->shownText(), u"Bella"_qs);

    saveAndWait();
    EXPECT_EQ(cats.find(u"self"_qs)->sireId, u"deleted-sire"_qs);
    EXPECT_EQ(cats.find(u"self"_qs)->damId, u"dam-2"_qs);

    // Picking an entry replaces the kept id; "Select cat" clears it.
    open(u"self"_qs);
    ASSERT_TRUE(waitUntil([&] { return form->sirePicker()->dropDown()->items().size() > 1; }));
    pick(form->sirePicker()->dropDown(), u"sire-2"_qs);
    pick(form->damPicker()->dropDown(), std::nullopt);
    saveAndWait();
    EXPECT_EQ(cats.find(u"self"_qs)->sireId, u"sire-2"_qs);
    EXPECT_EQ(cats.find(u"self"_qs)->damId, std::nullopt);

    // A new cat sees every cat of the sex.
    open();
    ASSERT_TRUE(waitUntil([&] { return form->sirePicker()->dropDown()->items().size() > 1; }));
    // With no cat being edited "self" is offered as well, and as "Max" it comes after Atlas and
    // Bruno.
    EXPECT_EQ(entryIds(form->sirePicker()->dropDown()), (QStringList{u"-"_qs, u"sire-1"_qs, u"sire-2"_qs, u"self"_qs}));
}

TEST_F(CatFormTest, ABreedThatIsNotListedStaysAsStored)
{
    repos.breeds.setRecords({Breed{.id = u"sphynx"_qs, .name = LocalizedText{.en = u"Sphynx"_qs, .fr = u"Sphynx (fr)"_qs}}});
    Cat stored = storedCat(u"c1"_qs, u"Luna"_qs);
    // No listed breed has this id, so the field shows its empty text. Saving without touching the
    // field must still write the stored id back.
    stored.breedId = u"retired-breed"_qs;
    cats.setRecords({stored});
    open(u"c1"_qs);
    ASSERT_TRUE(waitUntil([&] { return form->breedDropDown()->items().size() == 2; }));
    EXPECT_EQ(form->breedDropDown()->shownText(), u"Select breed"_qs);
    saveAndWait();
    EXPECT_EQ(cats.find(u"c1"_qs)->breedId, u"retired-breed"_qs);
}

// ---------------------------------------------------------------------------------------
// Weight history

TEST_F(CatFormTest, WeightEntriesAreAddedEditedAndRemovedInDateOrder)
{
    // Only the display is in pounds. Entries are typed and stored in kilograms, so 1.5 shows as
    // 3.3 lb, 2 as 4.4 lb and 3.1 as 6.8 lb.
    fake.settings.setWeightUnit(WeightUnit::pounds);
    open();
    WeightHistorySection* section = form->weightSection();
    EXPECT_TRUE(section->findChild<QWidget*>() != nullptr);
    EXPECT_TRUE(section->rowTitles().isEmpty());

    addWeight(u"2"_qs, QDate(2024, 5, 1), u"after meal"_qs);
    addWeight(u"3.1"_qs, QDate(2024, 6, 1));
    addWeight(u"1.5"_qs, QDate(2024, 3, 1));  // back-dated: takes its place
    EXPECT_EQ(section->rowTitles(), (QStringList{u"3.3 lb"_qs, u"4.4 lb"_qs, u"6.8 lb"_qs}));
    EXPECT_EQ(section->rowSubtitles(), (QStringList{u"2024-03-01"_qs, u"2024-05-01 · after meal"_qs, u"2024-06-01"_qs}));

    // Editing the middle entry.
    section->editEntry(1);
    ASSERT_TRUE(section->dialog());
    QLineEdit* weight = section->dialog()->weightField()->lineEdit();
    // Index 1 is a place in the sorted rows, which makes this the 2 kg entry of 1 May, though it
    // was added first. The dialog shows kilograms even while the row shows pounds.
    EXPECT_EQ(weight->text(), u"2"_qs);
    weight->selectAll();
    QTest::keyClicks(weight, u"2.5"_qs);
    pickDay(section->dialog()->dateField(), QDate(2024, 7, 1));
    QTest::mouseClick(section->dialog()->confirmButton(), Qt::LeftButton);
    // The new day moves the entry from the middle to the end, and its notes go with it.
    EXPECT_EQ(section->rowSubtitles(), (QStringList{u"2024-03-01"_qs, u"2024-06-01"_qs, u"2024-07-01 · after meal"_qs}));

    // Removing exactly one entry, even when another has the same values.
    addWeight(u"1.5"_qs, QDate(2024, 3, 1));
    // Four rows are there now, two of them 1.5 kg on 1 March. Removing by value would take both
    // and leave two; removing by position leaves three.
    QTest::mouseClick(section->deleteButtons().at(0), Qt::LeftButton);
    EXPECT_EQ(section->rowTitles().size(), 3);

    type(Text::registeredName, u"Luna"_qs);
    saveAndWait();
    const Cat saved = cats.records().first();
    ASSERT_EQ(saved.weightHistory.size(), 3);
    EXPECT_EQ(saved.weightHistory.at(2).weightKg, 2.5);  // kilograms whatever the unit shown
    EXPECT_EQ(saved.currentWeightKg(), 2.5);
    EXPECT_EQ(saved.weightHistory.at(2).notes, u"after meal"_qs);
}

TEST_F(CatFormTest, TheWeightDialogTakesOnlyAWeightAboveZero)
{
    open();
    struct Case {
        QString typed;
        QString message;
    };
    const QString unreadable = u"Enter a number with a point for decimals, such as 4.2."_qs;
    // 0 and -1 can be read but break the rule for weights, so their message differs from that for
    // unreadable text. An empty field gets no message, yet the dialog stays open for it too.
    for (const Case& c : QList<Case>{{u"4,2"_qs, unreadable},
                                     {u"nan"_qs, unreadable},
                                     {u"kg"_qs, unreadable},
                                     {u"0"_qs, u"Weight must be greater than zero."_qs},
                                     {u"-1"_qs, u"Weight must be greater than zero."_qs},
                                     {u""_qs, {}}}) {
        SCOPED_TRACE(c.typed.toStdString());
        form->weightSection()->addEntry();
        WeightEntryDialog* dialog = form->weightSection()->dialog();
        ASSERT_TRUE(dialog);
        QTest::keyClicks(dialog->weightField()->lineEdit(), c.typed);
        QTest::mouseClick(dialog->confirmButton(), Qt::LeftButton);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->weightField()->error(), c.message);
        QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
        // dialog() can stay set for a while after Cancel. Without this wait the next round could
        // get hold of the dialog that is closing.
        ASSERT_TRUE(waitUntil([&] { return !form->weightSection()->dialog(); }));
    }
    EXPECT_TRUE(form->weightSection()->rowTitles().isEmpty());

    // Deleting the only entry shows the placeholder again.
    addWeight(u"4"_qs);
    EXPECT_EQ(form->weightSection()->rowTitles(), QStringList{u"4 kg"_qs});
    QTest::mouseClick(form->weightSection()->deleteButtons().at(0), Qt::LeftButton);
    EXPECT_TRUE(form->weightSection()->rowTitles().isEmpty());
    // With no rows left, the label found in the section is the placeholder.
    EXPECT_TRUE(form->weightSection()->findChild<KitLabel*>()->isVisible());
}

// ---------------------------------------------------------------------------------------
// Photos

TEST_F(CatFormTest, AChosenPhotoIsCopiedAndCancelDeletesOnlyTheCopiesMadeHere)
{
    // This file belongs to the stored record, whereas the copy made below belongs to no record
    // until a save. Cancelling must tell the two apart.
    const QString kept = storedCopy(u"kept.png"_qs);
    Cat stored = storedCat(u"c1"_qs, u"Luna"_qs);
    stored.photoPath = kept;
    cats.setRecords({stored});
    open(u"c1"_qs);
    EXPECT_EQ(form->photoPicker()->chooseButton()->text(), u"Change photo"_qs);

    // The fake picker answers from a queue, so the picture has to be queued before the click.
    queuePick(picture(u"new.jpg"_qs));
    QTest::mouseClick(form->photoPicker()->chooseButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return pickerIdle() && form->photoPath() != kept; }));
    const QString copy = *form->photoPath();
    EXPECT_TRUE(copy.endsWith(u".jpg"_qs));
    EXPECT_EQ(QFileInfo(copy).absolutePath(), QFileInfo(photosFolder()).absoluteFilePath());
    EXPECT_TRUE(QFile::exists(kept));  // the picker deletes nothing
    EXPECT_TRUE(form->photoPicker()->avatar()->showsPhoto());

    // Back: the stored photo stays, the copy made here goes.
    form.reset();
    router.pop();
    // Destroying the form sets off the deletion, which may finish later, so the test waits for it.
    ASSERT_TRUE(waitUntil([&] { return !QFile::exists(copy); }));
    EXPECT_TRUE(QFile::exists(kept));
    EXPECT_EQ(cats.upsertCount, 0);
}

TEST_F(CatFormTest, AReplacedPhotoIsDeletedOnlyAfterTheWriteSucceeded)
{
    const QString old = storedCopy(u"old.png"_qs);
    const QString oldExtra = storedCopy(u"old-extra.png"_qs);
    Cat stored = storedCat(u"c1"_qs, u"Luna"_qs);
    stored.photoPath = old;
    stored.additionalPhotoPaths = {oldExtra};
    // Holding the write makes it possible to look at the files after Save was pressed and before
    // the record has changed.
    HeldCatRepository held;
    held.setRecords({stored});
    context.data.catRepository = &held;
    open(u"c1"_qs);

    queuePick(picture(u"first.png"_qs));
    form->photoPicker()->pickMainPhoto();
    ASSERT_TRUE(waitUntil([&] { return pickerIdle() && form->photoPath() != old; }));
    const QString first = *form->photoPath();
    // Changing twice: only the latest copy is named, the one in between goes too.
    queuePick(picture(u"second.png"_qs));
    form->photoPicker()->pickMainPhoto();
    ASSERT_TRUE(waitUntil([&] { return pickerIdle() && form->photoPath() != first; }));
    const QString second = *form->photoPath();
    // This takes the extra photo off the form; its file has to stay until the record no longer
    // names it.
    QTest::mouseClick(form->photoPicker()->thumbnailRemoveButtons().at(0), Qt::LeftButton);
    EXPECT_TRUE(form->additionalPhotoPaths().isEmpty());

    pressSave();
    // Until the write lands the stored record still names old.png and old-extra.png. If they were
    // deleted now and the write then failed, the record would point to files that are gone.
    ASSERT_TRUE(SettleWatch::waitIdle());
    EXPECT_TRUE(QFile::exists(old));  // the write has not landed yet
    EXPECT_TRUE(QFile::exists(oldExtra));
    EXPECT_TRUE(QFile::exists(first));
    held.release();
    // Now the record names only the second copy, so three files go: the two it named before and
    // the copy made in between.
    ASSERT_TRUE(waitUntil([&] { return !QFile::exists(old) && !QFile::exists(oldExtra) && !QFile::exists(first); }));
    EXPECT_TRUE(QFile::exists(second));
    EXPECT_EQ(held.find(u"c1"_qs)->photoPath, second);
    EXPECT_TRUE(held.find(u"c1"_qs)->additionalPhotoPaths.isEmpty());
    EXPECT_TRUE(popped());
}

TEST_F(CatFormTest, AFailedWriteDeletesNoPhoto)
{
    const QString old = storedCopy(u"old.png"_qs);
    Cat stored = storedCat(u"c1"_qs, u"Luna"_qs);
    stored.photoPath = old;
    cats.setRecords({stored});
    open(u"c1"_qs);
    queuePick(picture(u"new.png"_qs));
    form->photoPicker()->pickMainPhoto();
    ASSERT_TRUE(waitUntil([&] { return pickerIdle() && form->photoPath() != old; }));
    const QString copy = *form->photoPath();
    // After this the form names neither file. The stored record still names the old one, while
    // nothing names the copy any more.
    form->photoPicker()->removeMainPhoto();
    EXPECT_EQ(form->photoPath(), std::nullopt);

    cats.upsertError = std::make_exception_ptr(std::runtime_error("disk full"));
    pressSave();
    ASSERT_TRUE(waitUntil([&] { return !snackText(form.get()).isEmpty(); }));
    ASSERT_TRUE(SettleWatch::waitIdle());
    EXPECT_TRUE(QFile::exists(old));
    // Even the unused copy is still there: files are cleared away after a successful write or when
    // the form closes, and neither has happened yet.
    EXPECT_TRUE(QFile::exists(copy));
    EXPECT_EQ(cats.find(u"c1"_qs)->photoPath, old);

    // Closing afterwards still keeps the stored photo.
    form.reset();
    router.pop();
    ASSERT_TRUE(waitUntil([&] { return !QFile::exists(copy); }));
    EXPECT_TRUE(QFile::exists(old));
}

TEST_F(CatFormTest, AdditionalPhotosAreAddedAsSeparateCopiesAndRemovedOneByOne)
{
    open();
    // Picking one source three times must make three files. If the entries shared a file, removing
    // one would take the picture from the others too.
    const QString same = picture(u"same.png"_qs);
    for (int i = 0; i < 3; ++i) {
        queuePick(same);
        QTest::mouseClick(form->photoPicker()->addTile(), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return pickerIdle() && form->additionalPhotoPaths().size() == i + 1; }));
    }
    const QStringList added = form->additionalPhotoPaths();
    EXPECT_EQ(QSet<QString>(added.begin(), added.end()).size(), 3);
    EXPECT_EQ(photoFiles().size(), 3);

    // Cancelling the picker changes nothing.
    QTest::mouseClick(form->photoPicker()->addTile(), Qt::LeftButton);
    // No picture was queued for this click, so the fake picker answers as a cancelled one does.
    ASSERT_TRUE(waitUntil([&] { return pickerIdle(); }));
    EXPECT_EQ(form->additionalPhotoPaths(), added);

    QTest::mouseClick(form->photoPicker()->thumbnailRemoveButtons().at(1), Qt::LeftButton);
    EXPECT_EQ(form->additionalPhotoPaths(), (QStringList{added.at(0), added.at(2)}));

    type(Text::registeredName, u"Luna"_qs);
    saveAndWait();
    EXPECT_EQ(cats.records().first().additionalPhotoPaths, (QStringList{added.at(0), added.at(2)}));
    // The middle copy is off the list before the save, but its file is cleared away only after the
    // write, which leaves two of the three.
    ASSERT_TRUE(waitUntil([&] { return photoFiles().size() == 2; }));
    EXPECT_FALSE(QFile::exists(added.at(1)));
}

TEST_F(CatFormTest, WhileACopyRunsThePickerTakesNoOtherActionAndNothingIsLost)
{
    const QString extra = storedCopy(u"extra.png"_qs);
    Cat stored = storedCat(u"c1"_qs, u"Luna"_qs);
    stored.additionalPhotoPaths = {extra};
    cats.setRecords({stored});
    open(u"c1"_qs);
    queuePick(picture(u"large.png"_qs, Qt::darkCyan, QSize(2400, 2000)));
    // A second picture lies ready, so that a request wrongly let through while the copy runs would
    // find something to take.
    queuePick(picture(u"second.png"_qs));
    // The copy waits until everything else has been tried.
    HeldWorkerPool held;
    // The copy is held back from here on, so the picker is still busy during the calls that
    // follow.
    form->photoPicker()->addAdditionalPhoto();
    EXPECT_TRUE(form->photoPicker()->isBusy());
    form->photoPicker()->addAdditionalPhoto();
    form->photoPicker()->pickMainPhoto();
    QTest::mouseClick(form->photoPicker()->thumbnailRemoveButtons().at(0), Qt::LeftButton);
    pressSave();
    // One call means that the second add and the main photo pick were turned away. The save wrote
    // nothing either, or it would have stored the cat without the photo on its way.
    EXPECT_EQ(fake.platform.picturePicker.calls, 1);
    EXPECT_EQ(cats.upsertCount, 0);
    held.release();
    ASSERT_TRUE(waitUntil([&] { return pickerIdle(); }, 5000));
    // The earlier photo is still first and the new one follows, so the click on its remove button
    // was ignored as well.
    ASSERT_EQ(form->additionalPhotoPaths().size(), 2);
    EXPECT_EQ(form->additionalPhotoPaths().at(0), extra);
    EXPECT_EQ(form->photoPath(), std::nullopt);
}

TEST_F(CatFormTest, AdditionalPhotosOfEveryOfferedFormatAreAddedShownAndRemovedFromTheStrip)
{
    open();
    QScrollArea* strip = form->findChild<QScrollArea*>(u"catPhotoStrip"_qs);
    ASSERT_TRUE(strip);
    // What a pointer at the middle of `target` would press, once the strip shows it.
    const auto pressWhereShown = [&](QWidget* target) {
        // The strip may have the target scrolled out of sight, where no pointer could reach it, so
        // it is brought into view first.
        strip->ensureWidgetVisible(target, 0, 0);
        ASSERT_EQ(target->window(), form.get()) << "not on the page";
        ASSERT_TRUE(target->isVisible());
        const QPoint at = target->mapTo(form.get(), target->rect().center());
        // childAt() returns the topmost visible child at that point. A covered target is noticed
        // this way, whereas a click sent straight to the widget would reach it all the same.
        QWidget* hit = form->childAt(at);
        ASSERT_TRUE(hit && (hit == target || target->isAncestorOf(hit)))
            << "covered or not drawn there: " << (hit ? hit->metaObject()->className() : "nothing") << " strip "
            << strip->widget()->width() << " at " << target->mapTo(strip->widget(), QPoint(0, 0)).x();
        // The hit may be a child of the target, so the point is mapped into the coordinates of the
        // widget that gets the click.
        QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(form.get(), at));
    };
    // Goes from each remove button by way of their common parent to its tile, and keeps the paths
    // of tiles that are visible and show their photo. Comparing the result with the form's own
    // list checks order and drawing together.
    const auto shownThumbnails = [&] {
        QStringList paths;
        for (QToolButton* remove : form->photoPicker()->thumbnailRemoveButtons()) {
            auto* tile = remove->parentWidget()->findChild<PhotoTile*>();
            if (tile && tile->isVisible() && tile->showsPhoto() && remove->isVisible())
                paths.append(tile->path());
        }
        return paths;
    };

    // The picker's own list, and a name in capitals.
    QStringList names;
    // The names are made from the list the service itself offers, so a format added there is tried
    // here without a change to the test.
    for (const QString& extension : QtPicturePickerService::pictureExtensions())
        names.append(u"cat."_qs + extension);
    names.append(u"upper.PNG"_qs);
    for (const QString& name : std::as_const(names)) {
        SCOPED_TRACE(name.toStdString());
        QString picked;
        if (name.endsWith(u".gif"_qs)) {
            // Qt writes no GIF: a one-pixel one by hand.
            picked = dir.filePath(u"picked/"_qs + name);
            // The file is closed when this object goes out of scope at the end of the block, which
            // is before the pick is queued.
            QFile gif(picked);
            ASSERT_TRUE(gif.open(QIODevice::WriteOnly));
            gif.write(QByteArray::fromHex(
                "47494638396101000100800000ffffff00000021f90401000000002c00000000010001000002024401003b"));
        } else if (name.endsWith(u".apng"_qs)) {
            // An animated PNG starts as a PNG does.
            picked = dir.filePath(u"picked/"_qs + name);
            // Only the name says .apng; the content is that of a still PNG.
            ASSERT_TRUE(QFile::copy(picture(u"frame.png"_qs), picked));
        } else {
            picked = picture(name);
        }
        const int before = form->additionalPhotoPaths().size();
        queuePick(picked);
        pressWhereShown(form->photoPicker()->addTile());
        ASSERT_TRUE(waitUntil([&] { return pickerIdle(); }, 5000));
        ASSERT_EQ(form->additionalPhotoPaths().size(), before + 1) << snackText(form.get()).toStdString();
        const QString copy = form->additionalPhotoPaths().last();
        // The copy keeps the extension as it was picked, dot and capitals included, so "upper.PNG"
        // gives a copy ending in ".PNG".
        EXPECT_TRUE(copy.endsWith(name.mid(name.lastIndexOf(u'.')))) << copy.toStdString();
        EXPECT_EQ(shownThumbnails(), form->additionalPhotoPaths());
    }

    // Removed from the strip, first, last and middle: the others stay in their order.
    for (const int position : {0, -1, 3}) {
        QStringList expected = form->additionalPhotoPaths();
        // -1 stands for the last entry. The index is worked out in each round because the list
        // gets one shorter every time.
        const int index = position < 0 ? int(expected.size()) - 1 : position;
        expected.removeAt(index);
        pressWhereShown(form->photoPicker()->thumbnailRemoveButtons().at(index));
        EXPECT_EQ(form->additionalPhotoPaths(), expected);
        EXPECT_EQ(shownThumbnails(), expected);
    }
    type(Text::registeredName, u"Luna"_qs);
    const QStringList kept = form->additionalPhotoPaths();
    saveAndWait();
    EXPECT_EQ(cats.records().first().additionalPhotoPaths, kept);
}

TEST_F(CatFormTest, AnAnimatedPngIsTakenAsTheMainPhoto)
{
    open();
    const QString apng = dir.filePath(u"picked/moving.apng"_qs);
    // A still PNG under the other extension stands in for a moving one.
    QFile::copy(picture(u"frame.png"_qs), apng);
    queuePick(apng);
    form->photoPicker()->pickMainPhoto();
    ASSERT_TRUE(waitUntil([&] { return pickerIdle() && form->photoPath().has_value(); }, 5000));
    EXPECT_TRUE(form->photoPicker()->avatar()->showsPhoto());
}

TEST_F(CatFormTest, APictureThatCannotBeReadIsRefusedWithAMessage)
{
    open();
    const QString fakePicture = dir.filePath(u"picked/notes.jpg"_qs);
    QFile file(fakePicture);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The name promises a JPEG and the content is plain text, so the refusal has to come from
    // reading the file and not from its extension.
    file.write("this is no picture");
    file.close();
    queuePick(fakePicture);
    form->photoPicker()->pickMainPhoto();
    ASSERT_TRUE(waitUntil([&] { return pickerIdle() && !snackText(form.get()).isEmpty(); }));
    EXPECT_EQ(snackText(form.get()), u"This picture could not be read or copied. The photos are unchanged."_qs);
    EXPECT_EQ(form->photoPath(), std::nullopt);
    // A refused picture must leave no partial copy in the photos folder.
    EXPECT_TRUE(photoFiles().isEmpty());
    EXPECT_TRUE(form->photoPicker()->chooseButton()->isEnabled());
}

TEST_F(CatFormTest, AStoredPhotoThatCannotBeReadShowsTheSignAndCanBeRemoved)
{
    Cat stored = storedCat(u"c1"_qs, u"Luna"_qs);
    // The main path lies in the photos folder but no file was put there; the additional one points
    // outside that folder.
    stored.photoPath = QDir(photosFolder()).filePath(u"missing.jpg"_qs);
    stored.additionalPhotoPaths = {u"/elsewhere/lost.png"_qs};
    cats.setRecords({stored});
    open(u"c1"_qs);
    EXPECT_FALSE(form->photoPicker()->avatar()->showsPhoto());
    // The button has to be there even with no photo to show, or a dead path could not be taken off
    // the record.
    EXPECT_TRUE(form->photoPicker()->removeButton()->isVisible());
    form->photoPicker()->removeMainPhoto();
    QTest::mouseClick(form->photoPicker()->thumbnailRemoveButtons().at(0), Qt::LeftButton);
    saveAndWait();
    EXPECT_EQ(cats.find(u"c1"_qs)->photoPath, std::nullopt);
    EXPECT_TRUE(cats.find(u"c1"_qs)->additionalPhotoPaths.isEmpty());
}

TEST_F(CatFormTest, ALanguageChangeRetranslatesAndKeepsWhatWasTyped)
{
    open();
    type(Text::registeredName, u"Luna"_qs);
    type(Text::height, u"4,2"_qs);
    // The refused save puts a message at the height field, which gives the language change a
    // message to translate.
    pressSave();
    // The new language is made current before the events go out, since the widgets fetch their
    // texts while handling them.
    AppLocalizations::setCurrent(std::make_shared<AppLocalizationsFr>());
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(form.get(), &change);
    for (QWidget* child : form->findChildren<QWidget*>())
        QCoreApplication::sendEvent(child, &change);
    const AppLocalizationsFr fr;
    EXPECT_EQ(form->appBar()->title(), fr.catFormTitleNew());
    EXPECT_EQ(form->saveButton()->text(), fr.commonSave());
    // The message is put into French, while the unreadable "4,2" stays in the field as it was
    // typed.
    EXPECT_EQ(form->fieldError(Text::height), fr.catFormNumberUnreadable());
    EXPECT_EQ(form->fieldText(Text::registeredName), u"Luna"_qs);
    EXPECT_EQ(form->fieldText(Text::height), u"4,2"_qs);
}

TEST_F(CatFormTest, AnUnreadableCatSaysItCouldNotBeReadAndOffersNoForm)
{
    cats.setRecords({storedCat(u"c1"_qs, u"Aria"_qs)});
    // The cat exists but cannot be read. This must not look like an id that names no cat: that
    // opens an empty form, and saving it would add a second cat.
    cats.readError = std::make_exception_ptr(std::runtime_error("disk I/O error"));
    open(u"c1"_qs);
    EmptyState* failed = nullptr;
    // The form may hold more than one placeholder page, so the one that is on show is looked for.
    for (EmptyState* page : form->findChildren<EmptyState*>())
        if (page->isVisibleTo(form.get()))
            failed = page;
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(failed->title(), AppLocalizationsEn().catFormLoadFailed());
    EXPECT_NE(failed->title(), AppLocalizationsEn().catProfileNotFound());
    // save() is called directly, to check that it refuses on its own even where no form is
    // offered.
    form->save();
    ASSERT_TRUE(SettleWatch::waitIdle());
    EXPECT_EQ(cats.upsertCount, 0);
}

TEST_F(CatFormTest, ASaveWithErrorsScrollsToTheFirstFieldInErrorAndFocusesIt)
{
    const struct {
        const char* what;
        QString name;
        QString height;
        bool fromTheEnd;  // where the page was scrolled to before Save
        Text first;
    } cases[] = {
        {"a field far down, from the top", u"Aria"_qs, u"4,2"_qs, false, Text::height},
        {"the first field, from the end", QString(), QString(), true, Text::registeredName},
        {"two errors: the upper one", QString(), u"4,2"_qs, true, Text::registeredName},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        open();
        // The low window leaves too little room for the whole form, so the page has to scroll.
        form->resize(1280, 420);
        // The new layout must be in place before the scroll bar's maximum is read below.
        QCoreApplication::processEvents();
        type(Text::registeredName, c.name);
        type(Text::height, c.height);
        QScrollArea* page = nullptr;
        // The photo strip is a scroll area too; the page is the one that contains the expected
        // field.
        for (QScrollArea* area : form->findChildren<QScrollArea*>())
            if (area->isVisibleTo(form.get()) && area->isAncestorOf(form->textField(c.first)))
                page = area;
        ASSERT_NE(page, nullptr);
        QScrollBar* bar = page->verticalScrollBar();
        // The start is at the end of the page away from the expected field, so finding the field
        // in view afterwards shows that the save moved the page.
        bar->setValue(c.fromTheEnd ? bar->maximum() : 0);
        // With the focus on Save beforehand, focus on the field afterwards must come from save()
        // and not from the typing.
        form->saveButton()->setFocus();
        form->save();
        QCoreApplication::processEvents();
        QWidget* field = form->textField(c.first)->lineEdit();
        EXPECT_EQ(form->focusWidget(), field);
        // The field's rectangle is taken in viewport coordinates. contains() asks for the whole of
        // it, so a field with just an edge in view would fail.
        const QRect shown(field->mapTo(page->viewport(), QPoint(0, 0)), field->size());
        EXPECT_TRUE(page->viewport()->rect().contains(shown)) << "the field is in view";
        EXPECT_EQ(cats.upsertCount, 0);
    }
}

TEST_F(CatFormTest, AtPhoneWidthInGermanTheFormFitsAndScrollsOnlyDown)
{
    // The language is set before open(), so the form is built with German texts.
    AppLocalizations::setCurrent(std::make_shared<AppLocalizationsDe>());
    open();
    form->resize(400, 800);
    QCoreApplication::processEvents();
    EXPECT_EQ(widgetsPastRightEdge(form.get()), QStringList());
    auto* scroll = form->findChild<QScrollArea*>(u"formScroll"_qs);
    ASSERT_TRUE(scroll);
    // The page has to scroll downwards, and its content may be no wider than the viewport, so
    // there is nothing to scroll sideways.
    EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);
    EXPECT_LE(scroll->widget()->width(), scroll->viewport()->width());

    // Every rating row keeps its drop-down in one column, whatever its label's length, and
    // its label has room for all its lines.
    const QList<ReviewRow*> rows = form->findChildren<ReviewRow*>();
    // The number of rating rows is fixed here, so adding or removing one on the form means
    // changing it.
    ASSERT_EQ(rows.size(), 31);
    // The first row sets the measure. The others are compared with it in x and width only, as
    // their heights on the page differ.
    const QRect column(rows.first()->dropDown()->mapTo(form.get(), QPoint(0, 0)), rows.first()->dropDown()->size());
    for (ReviewRow* row : rows) {
        SCOPED_TRACE(row->label().toStdString());
        EXPECT_EQ(QRect(row->dropDown()->mapTo(form.get(), QPoint(0, 0)), row->dropDown()->size()).x(), column.x());
        EXPECT_EQ(row->dropDown()->width(), column.width());
        auto* label = row->findChild<KitLabel*>();
        ASSERT_TRUE(label);
        // heightForWidth() gives the height the wrapped text needs at the label's present width; a
        // lower label would cut off its last lines.
        EXPECT_LE(label->heightForWidth(label->width()), label->height()) << "room for every line";
    }
}
