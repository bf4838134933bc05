/*
 * Checks the temperament and welfare editors: rating choices, notes dialogs, the general notes
 * field, row order, label texts and retranslation. The editing tests act through the widgets, by a
 * drop-down choice, typed text or a button click, and then compare the editor's profile with the
 * one it was given. Two helpers do the choosing and the notes typing. The fixture's SetUp makes
 * English current, which the literal texts rely on.
 */
#include "cat_records_test_support.h"

#include "l10n/app_localizations_de.h"
#include "l10n/app_localizations_es.h"
#include "l10n/app_localizations_fr.h"
#include "l10n/app_localizations_it.h"
#include "presentation/cats/parts/ethical_breeding_principles_card.h"
#include "presentation/cats/parts/review_row.h"
#include "presentation/cats/parts/temperament_editor.h"
#include "presentation/cats/parts/temperament_labels.h"
#include "presentation/cats/parts/welfare_labels.h"
#include "presentation/cats/parts/welfare_review_editor.h"
#include "presentation/parts/text_area_field.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QToolButton>

namespace {

class ReviewEditorTest : public CatRecordsTest {};

// Picks an option as a user would: QComboBox emits activated for user choices and not for
// setCurrentIndex, so the signal is sent by hand. The option's position in items() is used as the
// combo box index. An unknown id records a failure but does not stop the calling test.
void choose(ReviewRow* row, const QString& optionId)
{
    DropDown* dropDown = row->dropDown();
    for (int i = 0; i < dropDown->items().size(); ++i)
        if (dropDown->items().at(i).id == optionId) {
            emit dropDown->comboBox()->activated(i);
            return;
        }
    ADD_FAILURE() << "no option " << optionId.toStdString();
}

// Opens the row's notes dialog, types the text over what is there and closes it with
// Save (or Cancel).
void editNotes(ReviewRow* row, const QString& text, bool save)
{
    // editNotes returns while the dialog is still open, which lets the helper type into it and
    // click. A failed ASSERT here leaves only this helper, so the caller carries on with its own
    // checks.
    row->editNotes();
    ASSERT_TRUE(row->notesDialog());
    ReviewNotesDialog* dialog = row->notesDialog();
    dialog->field()->textEdit()->setPlainText(text);
    QTest::mouseClick(save ? dialog->saveButton() : dialog->cancelButton(), Qt::LeftButton);
    ASSERT_FALSE(row->notesDialog());
}

}  // namespace

// Two axes start with different content so that a change leaking across would show: fear has
// developing with "storms", people has excellent without notes. After reliable is chosen for fear,
// fear must be reliable and still carry "storms", and people must be as before.
TEST_F(ReviewEditorTest, ARatingChangesOnlyItsAxis)
{
    const TemperamentProfile start = TemperamentProfile{}
                                         .withAxis(TemperamentAxis::fear, {TemperamentRating::developing, u"storms"_qs})
                                         .withAxis(TemperamentAxis::people, {TemperamentRating::excellent, std::nullopt})
                                         .copyWithNotes(u"calm"_qs);
    TemperamentEditor editor(start);
    QList<TemperamentProfile> handed;
    QObject::connect(&editor, &TemperamentEditor::changed, [&](const TemperamentProfile& p) { handed.append(p); });

    choose(editor.row(TemperamentAxis::fear), u"reliable"_qs);
    ASSERT_EQ(handed.size(), 1);
    const TemperamentProfile& next = handed.last();
    for (const auto& [axis, observation] : next.axes()) {
        SCOPED_TRACE(enumName(axis).toStdString());
        const TemperamentObservation& before = start.observation(axis);
        EXPECT_EQ(observation.rating, axis == TemperamentAxis::fear ? TemperamentRating::reliable : before.rating);
        EXPECT_EQ(observation.notes, before.notes);
    }
    EXPECT_EQ(next.generalNotes, u"calm"_qs);
    EXPECT_EQ(editor.row(TemperamentAxis::fear)->dropDown()->shownText(), u"Reliable"_qs);
}

// The same table runs through both editors, and new editors are built per case so that no notes
// carry over. Saving two spaces gives notes of two spaces and a glyph; saving an empty text gives
// nullopt and no glyph. The rating or status beside the notes must survive in every case.
TEST_F(ReviewEditorTest, NotesDialogsSaveAsTypedClearWhenEmptyAndCancelChangesNothing)
{
    struct Case {
        QString typed;
        bool save;
        std::optional<QString> notes;
        bool notesGlyph;
    };
    const QList<Case> cases = {
        {u"hides under the bed"_qs, true, u"hides under the bed"_qs, true},
        {u"  "_qs, true, u"  "_qs, true},        // spaces kept as typed
        {u""_qs, true, std::nullopt, false},     // emptied: no notes
        {u"changed"_qs, false, u"storms"_qs, true},  // cancelled: as before
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        const TemperamentProfile start =
            TemperamentProfile{}.withAxis(TemperamentAxis::fear, {TemperamentRating::developing, u"storms"_qs});
        TemperamentEditor temperament(start);
        editNotes(temperament.row(TemperamentAxis::fear), c.typed, c.save);
        EXPECT_EQ(temperament.profile().fear.notes, c.notes);
        EXPECT_EQ(temperament.profile().fear.rating, TemperamentRating::developing);
        EXPECT_EQ(temperament.row(TemperamentAxis::fear)->showsNotesGlyph(), c.notesGlyph);

        const WelfareReviewProfile welfareStart = WelfareReviewProfile{}.withConcern(
            WelfareConcern::previousCSection, {WelfareFlagStatus::confirmedConcern, u"storms"_qs});
        WelfareReviewEditor welfare(welfareStart);
        editNotes(welfare.row(WelfareConcern::previousCSection), c.typed, c.save);
        EXPECT_EQ(welfare.profile().previousCSection.notes, c.notes);
        EXPECT_EQ(welfare.profile().previousCSection.status, WelfareFlagStatus::confirmedConcern);
        EXPECT_EQ(welfare.row(WelfareConcern::previousCSection)->showsNotesGlyph(), c.notesGlyph);
    }
}

TEST_F(ReviewEditorTest, TheNotesDialogIsTitledWithTheRowAndPrefilled)
{
    // Notes can exist on a concern that is still notAssessed. The dialog is closed with reject
    // below, so "mild" must remain.
    WelfareReviewEditor editor(WelfareReviewProfile{}.withConcern(WelfareConcern::narrowNostrils,
                                                                  {WelfareFlagStatus::notAssessed, u"mild"_qs}));
    ReviewRow* row = editor.row(WelfareConcern::narrowNostrils);
    EXPECT_EQ(row->notesButton()->toolTip(), u"Notes"_qs);
    row->editNotes();
    ASSERT_TRUE(row->notesDialog());
    EXPECT_EQ(row->notesDialog()->windowTitle(), u"Narrow nostrils / blocked tear ducts"_qs);
    EXPECT_EQ(row->notesDialog()->text(), u"mild"_qs);
    row->notesDialog()->reject();
    EXPECT_EQ(editor.profile().narrowNostrils.notes, u"mild"_qs);
}

TEST_F(ReviewEditorTest, GeneralNotesAreTakenAsTypedAndEmptyMeansNone)
{
    TemperamentEditor temperament(TemperamentProfile{}.copyWithNotes(u"calm"_qs));
    WelfareReviewEditor welfare(WelfareReviewProfile{}.copyWithNotes(u"checked"_qs));
    EXPECT_EQ(temperament.generalNotesField()->text(), u"calm"_qs);
    EXPECT_EQ(welfare.generalNotesField()->text(), u"checked"_qs);

    // General notes have no dialog: the profile is read straight after the text changes, with no
    // save step. Two spaces count as notes, while an emptied field gives nullopt and not an empty
    // string.
    temperament.generalNotesField()->textEdit()->setPlainText(u"  "_qs);
    welfare.generalNotesField()->textEdit()->setPlainText(u"  "_qs);
    EXPECT_EQ(temperament.profile().generalNotes, u"  "_qs);
    EXPECT_EQ(welfare.profile().generalNotes, u"  "_qs);
    temperament.generalNotesField()->textEdit()->clear();
    welfare.generalNotesField()->textEdit()->clear();
    EXPECT_EQ(temperament.profile().generalNotes, std::nullopt);
    EXPECT_EQ(welfare.profile().generalNotes, std::nullopt);

    // A profile given later redraws the rows but leaves the field's own text.
    temperament.generalNotesField()->textEdit()->setPlainText(u"typed"_qs);
    // The new profile holds no general notes, so the field can still read "typed" only if
    // setProfile leaves it alone; the grooming row proves that the profile did arrive.
    temperament.setProfile(TemperamentProfile{}.withAxis(TemperamentAxis::grooming, {TemperamentRating::needsWork, {}}));
    EXPECT_EQ(temperament.generalNotesField()->text(), u"typed"_qs);
    EXPECT_EQ(temperament.row(TemperamentAxis::grooming)->dropDown()->shownText(), u"Needs work"_qs);
}

TEST_F(ReviewEditorTest, RowsFollowTheEnumerationOrderWithTheirOptions)
{
    TemperamentEditor temperament;
    WelfareReviewEditor welfare;
    // Takes direct children only, in the order of the editor's child list. A row wrapped in
    // another container would not be found.
    const auto rows = [](QWidget& editor) {
        QStringList labels;
        for (ReviewRow* row : editor.findChildren<ReviewRow*>(Qt::FindDirectChildrenOnly))
            labels.append(row->label());
        return labels;
    };
    const QStringList temperamentRows = rows(temperament);
    // The size check comes first and is an ASSERT because first() and at(11), the twelfth row,
    // need a list that long.
    ASSERT_EQ(temperamentRows.size(), 16);
    EXPECT_EQ(temperamentRows.first(), u"People"_qs);
    EXPECT_EQ(temperamentRows.at(11), u"Carrier & travel"_qs);
    EXPECT_EQ(temperamentRows.last(), u"Environmental stability"_qs);
    const QStringList welfareRows = rows(welfare);
    ASSERT_EQ(welfareRows.size(), 15);
    EXPECT_EQ(welfareRows.first(), u"Severe brachycephaly"_qs);
    EXPECT_EQ(welfareRows.last(), u"Severe dental/jaw abnormalities"_qs);

    QStringList ratings;
    for (const DropDownItem& item : temperament.row(TemperamentAxis::people)->dropDown()->items())
        ratings.append(item.text.resolve());
    EXPECT_EQ(ratings, (QStringList{u"Not observed"_qs, u"Needs work"_qs, u"Developing"_qs, u"Reliable"_qs, u"Excellent"_qs}));
    QStringList statuses;
    for (const DropDownItem& item : welfare.row(WelfareConcern::highRiskDelivery)->dropDown()->items())
        statuses.append(item.text.resolve());
    EXPECT_EQ(statuses, (QStringList{u"Not assessed"_qs, u"No concern observed"_qs,
                                     u"Possible concern — veterinary follow-up recommended"_qs,
                                     u"Confirmed concern (veterinary)"_qs}));
}

TEST_F(ReviewEditorTest, EveryLabelHasItsOwnTextInEveryLanguage)
{
    const QList<std::shared_ptr<const AppLocalizations>> catalogs = {
        std::make_shared<AppLocalizationsEn>(), std::make_shared<AppLocalizationsDe>(),
        std::make_shared<AppLocalizationsFr>(), std::make_shared<AppLocalizationsEs>(),
        std::make_shared<AppLocalizationsIt>()};
    for (const auto& catalog : catalogs) {
        SCOPED_TRACE(catalog->localeName().toStdString());
        // A set drops repeats, so two axes with one text would leave 15 instead of 16. A blank
        // text would still count as one distinct entry, hence the second check. The expected
        // numbers equal the enumeration sizes and have to change when a member is added.
        const auto distinct = [](const QStringList& texts, int expected) {
            EXPECT_EQ(QSet<QString>(texts.begin(), texts.end()).size(), expected);
            for (const QString& text : texts)
                EXPECT_FALSE(text.trimmed().isEmpty());
        };
        QStringList axes, ratings, concerns, statuses;
        // Labels come from the catalog passed in, so the current language need not be switched for
        // each pass.
        for (TemperamentAxis a : enumMembers<TemperamentAxis>())
            axes.append(temperamentAxisLabel(*catalog, a));
        for (TemperamentRating r : enumMembers<TemperamentRating>())
            ratings.append(temperamentRatingLabel(*catalog, r));
        for (WelfareConcern c : enumMembers<WelfareConcern>())
            concerns.append(welfareConcernLabel(*catalog, c));
        for (WelfareFlagStatus s : enumMembers<WelfareFlagStatus>())
            statuses.append(welfareFlagStatusLabel(*catalog, s));
        distinct(axes, 16);
        distinct(ratings, 5);
        distinct(concerns, 15);
        distinct(statuses, 4);
    }
}

TEST_F(ReviewEditorTest, TheCardAndTheEditorsRetranslateInPlace)
{
    EthicalBreedingPrinciplesCard card;
    TemperamentEditor editor;
    editor.generalNotesField()->textEdit()->setPlainText(u"typed"_qs);
    EXPECT_EQ(card.title(), u"Ethical breeding principles"_qs);
    // German stays current until TearDown puts English back. The test sends LanguageChange itself,
    // to both top widgets and to their descendants; findChildren searches the whole tree by
    // default, so nested widgets are reached as well.
    AppLocalizations::setCurrent(std::make_shared<AppLocalizationsDe>());
    for (QWidget* top : {static_cast<QWidget*>(&card), static_cast<QWidget*>(&editor)}) {
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(top, &change);
        for (QWidget* child : top->findChildren<QWidget*>())
            QCoreApplication::sendEvent(child, &change);
    }
    EXPECT_EQ(card.title(), AppLocalizationsDe().ethicalBreedingTitle());
    EXPECT_EQ(editor.row(TemperamentAxis::people)->label(), AppLocalizationsDe().temperamentPeople());
    // An editor built without a profile stands at notObserved, so this text too must switch to
    // German. Typed notes belong to the user and stay.
    EXPECT_EQ(editor.row(TemperamentAxis::people)->dropDown()->shownText(), AppLocalizationsDe().temperamentRatingNotObserved());
    EXPECT_EQ(editor.generalNotesField()->text(), u"typed"_qs);
}
