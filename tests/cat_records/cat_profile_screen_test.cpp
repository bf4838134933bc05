/*
 * Tests a cat's profile page through the widgets it shows. The tests fill the fixture's
 * repositories with cats and their records, open a page by id, act on it, and compare row texts,
 * the router's location or the stored records with what is expected. Loading, saving and the check
 * before a deletion may finish after the call that starts them, so the tests wait on a condition
 * before they read such results. A page and its route are separate here: the fixture owns the page
 * while the router only holds the location, so a test that opens several pages resets the page and
 * pops the route each time.
 */
#include "cat_records_test_support.h"

#include "core/settings/display_settings_change_event.h"
#include "presentation/cats/cat_profile_screen.h"
#include "presentation/cats/parts/ethical_breeding_principles_card.h"
#include "presentation/cats/parts/photo_tile.h"
#include "presentation/common/app_bar.h"
#include "presentation/parts/card_list_delegate.h"
#include "presentation/parts/card_list_view.h"
#include "presentation/parts/confirm_dialog.h"
#include "presentation/parts/empty_state.h"
#include "presentation/parts/extended_fab.h"
#include "presentation/parts/list_tile.h"

#include "backup/sample_records.h"

#include "l10n/app_localizations_de.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>

namespace {

// One fixed past time for every bare cat, so that a save can be seen to keep createdAt and move
// updatedAt forward.
const QDateTime kCreated = localTime(2023, 2, 1, 9, 30);

// Sets just the id, name, sex and both times; the other fields keep their defaults, so a test that
// changes one of them sees the effect of that field alone.
Cat bare(const QString& id, const QString& name, Sex sex = Sex::female)
{
    return Cat{.id = id, .registeredName = name, .sex = sex, .createdAt = kCreated, .updatedAt = kCreated};
}

// Holds one page at a time. To open another, destroy the page with screen.reset() and then call
// router.pop(); without the pop the stack keeps growing and popped() no longer answers correctly.
class CatProfileTest : public CatRecordsTest {
protected:
    // Pushes the route before building the page, so the router stands where it would after a real
    // navigation. The default size is wide; tests that need scrolling or compare positions pass
    // their own.
    void open(const QString& id, QSize size = QSize(1280, 800))
    {
        router.push(AppRoutes::catDetail(id));
        screen = std::make_unique<CatProfileScreen>(context, id);
        screen->resize(size);
        screen->show();
        // A failed ASSERT leaves only open(), not the test that called it. The wait ends for an
        // unknown id as well, since that page stops showing progress too.
        ASSERT_TRUE(waitUntil([&] { return !screen->showsProgress(); }));
    }
    // The stack holds one entry before open() pushes the profile, so a size of 1 means that the
    // profile has been left again.
    bool popped() const { return router.stack().size() == 1; }
    QString top() const { return router.currentLocation(); }

    // A part of the overview as shown (on whichever tab is selected), else null.
    QWidget* shown(const char* name) const
    {
        // isVisibleTo() asks whether the part would show if the overview did. isVisible() would be
        // false for every part while the health or genetics tab is selected.
        QWidget* part = screen->overview()->findChild<QWidget*>(QString::fromLatin1(name));
        return part && part->isVisibleTo(screen->overview()) ? part : nullptr;
    }
    // The label and value texts of the overview's rows shown under a section, in order.
    QStringList rows(const char* section) const
    {
        QStringList out;
        // A missing or hidden section gives an empty list, the same as a shown section without
        // rows. Where the difference matters, check has() too.
        QWidget* part = shown(section);
        if (!part)
            return out;
        // findChildren() also returns hidden rows, so each one is checked against the section
        // before it counts.
        for (QWidget* row : part->findChildren<QWidget*>(u"catProfileInfoRow"_qs)) {
            if (!row->isVisibleTo(part))
                continue;
            const auto* label = row->findChild<QLabel*>(u"catProfileInfoLabel"_qs);
            const auto* value = row->findChild<QLabel*>(u"catProfileInfoValue"_qs);
            out.append(label->text() + u": "_qs + value->text());
        }
        return out;
    }
    bool has(const char* name) const { return shown(name); }
    // Takes every shown label of a section, not just those in label and value rows, so that free
    // text such as the breed's health concerns can be found.
    QStringList labelTexts(const char* section) const
    {
        QStringList out;
        if (QWidget* part = shown(section))
            for (QLabel* label : part->findChildren<QLabel*>())
                if (label->isVisibleTo(part))
                    out.append(label->text());
        return out;
    }

    // A pointer, so that a test can destroy the page in the middle and open a fresh one.
    std::unique_ptr<CatProfileScreen> screen;
};

}  // namespace

// Pins the smallest profile: which rows remain when hardly anything is known, and which sections
// disappear altogether.
TEST_F(CatProfileTest, ACatWithNothingOptionalShowsItsNameSexAndBloodType)
{
    Cat cat = bare(u"c1"_qs, u"Luna of Kestova"_qs);
    cat.callName = u""_qs;
    cats.setRecords({cat});
    open(u"c1"_qs);
    EXPECT_EQ(screen->appBar()->title(), u"Luna of Kestova"_qs);
    EXPECT_EQ(rows("catProfileIdentification"),
              (QStringList{u"Registered name: Luna of Kestova"_qs, u"Sex: Female"_qs}));
    // The blood type row stays even though bare() sets none, and says so in words instead of being
    // left out.
    EXPECT_EQ(rows("catProfilePhysical"), QStringList{u"Blood type: Not tested / unknown"_qs});
    EXPECT_FALSE(has("catProfileGallery"));
    EXPECT_FALSE(has("catProfileNotes"));
    EXPECT_FALSE(has("catProfileTemperament"));
    EXPECT_FALSE(has("catProfileViewPedigree"));
    EXPECT_FALSE(has("catProfileBreedRow"));
    // The welfare review always shows, with the ethical breeding card.
    EXPECT_TRUE(has("catProfileWelfare"));
    EXPECT_TRUE(screen->overview()->findChild<EthicalBreedingPrinciplesCard*>());
    // The welfare section is shown but has no rows, as nothing was assessed. The has() check above
    // is what tells this from a hidden section.
    EXPECT_TRUE(rows("catProfileWelfare").isEmpty());
}

TEST_F(CatProfileTest, AFullCatShowsEverySectionAndTheWeightInTheChosenUnit)
{
    // Set before the page is built, so no change event is needed here; a change while the page is
    // open has its own test below.
    fake.settings.setWeightUnit(WeightUnit::pounds);
    repos.breeds.setRecords({Breed{.id = u"maine-coon"_qs,
                                   .name = LocalizedText{.en = u"Maine Coon"_qs},
                                   .commonHealthConcernsSummary = LocalizedText{.en = u"HCM and hip dysplasia"_qs}}});
    Cat cat = fullCat(u"c1"_qs);
    // Three photo paths are given in all, the last to a file that does not exist, and two
    // thumbnails are expected.
    cat.photoPath = storedCopy(u"main.png"_qs);
    cat.additionalPhotoPaths = {storedCopy(u"b.png"_qs), u"/no/such/file.png"_qs};
    cats.setRecords({cat});
    open(u"c1"_qs);
    EXPECT_EQ(screen->appBar()->title(), u"Fleur"_qs);
    EXPECT_TRUE(has("catProfileGallery"));
    EXPECT_EQ(screen->overview()->findChildren<QWidget*>(u"catProfileThumbnail"_qs).size(), 2);
    EXPECT_TRUE(has("catProfileMainPhoto"));
    const QStringList identification = rows("catProfileIdentification");
    // An ASSERT, because at(4) and last() below need the rows to be there.
    ASSERT_EQ(identification.size(), 19);
    EXPECT_EQ(identification.at(4), u"Date of birth: 2021-04-03"_qs);
    EXPECT_EQ(identification.last(), u"Titles: GC, RW"_qs);
    // 4.35 kg, the last entry, in pounds.
    EXPECT_EQ(rows("catProfilePhysical"), (QStringList{u"Blood type: Type AB"_qs, u"Body condition score (1–9): 5"_qs,
                                                      u"Height (cm): 27.5"_qs, u"Weight: 9.6 lb"_qs}));
    // The breed is a record of its own and may arrive after open() has returned, so its row is
    // waited for before the breed's name and health concerns are read.
    ASSERT_TRUE(waitUntil([&] { return rows("catProfileBreedRow").size() == 1; }));
    EXPECT_EQ(rows("catProfileBreedRow"), QStringList{u"Breed: Maine Coon"_qs});
    EXPECT_TRUE(labelTexts("catProfileWelfare").contains(u"HCM and hip dysplasia"_qs));
    EXPECT_EQ(rows("catProfileTemperament"),
              (QStringList{u"People: Excellent"_qs, u"Environmental stability: Needs work"_qs,
                           u"General temperament notes: calm"_qs}));
    EXPECT_EQ(rows("catProfileWelfare"),
              (QStringList{u"Severe brachycephaly: No concern observed"_qs,
                           u"Severe dental/jaw abnormalities: Confirmed concern (veterinary)"_qs,
                           u"General welfare notes: checked by vet"_qs}));
    EXPECT_TRUE(has("catProfileNotes"));

    QPushButton* pedigree = screen->overview()->findChild<QPushButton*>(u"catProfileViewPedigree"_qs);
    ASSERT_TRUE(pedigree);
    QTest::mouseClick(pedigree, Qt::LeftButton);
    EXPECT_EQ(top(), u"/cats/c1/pedigree"_qs);
}

// Each case changes one thing on a bare cat and checks the temperament section, the welfare rows
// and the pedigree button together, so a change that leaks into another section fails too.
TEST_F(CatProfileTest, SummariesShowOnlyWhatWasObserved)
{
    // change edits the bare cat before it is stored; the other fields say what the page must show
    // for it.
    struct Case {
        const char* name;
        std::function<void(Cat&)> change;
        bool temperament;
        QStringList temperamentRows;
        QStringList welfareRows;
        bool pedigreeButton;
    };
    const QList<Case> cases = {
        {"only a general temperament note",
         [](Cat& c) { c.temperament = c.temperament.copyWithNotes(u"shy at first"_qs); }, true,
         {u"General temperament notes: shy at first"_qs}, {}, false},
        {"welfare notes but nothing assessed",
         [](Cat& c) { c.welfareReview = c.welfareReview.copyWithNotes(u"not shown"_qs); }, false, {}, {}, false},
        {"one assessed concern, its own notes not shown",
         [](Cat& c) {
             // The status makes a row, while the note kept with the concern must not appear in it.
             // Likewise, in the case before, general welfare notes show no row as long as no
             // concern is assessed.
             c.welfareReview = c.welfareReview.withConcern(WelfareConcern::highRiskDelivery,
                                                           {WelfareFlagStatus::possibleConcern, u"hidden"_qs});
         },
         false, {}, {u"High-risk delivery: Possible concern — veterinary follow-up recommended"_qs}, false},
        {"only a dam", [](Cat& c) { c.damId = u"d1"_qs; }, false, {}, {}, true},
        {"only a sire", [](Cat& c) { c.sireId = u"s1"_qs; }, false, {}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Cat cat = bare(u"c1"_qs, u"Luna"_qs);
        c.change(cat);
        cats.setRecords({cat});
        open(u"c1"_qs);
        EXPECT_EQ(has("catProfileTemperament"), c.temperament);
        EXPECT_EQ(rows("catProfileTemperament"), c.temperamentRows);
        EXPECT_EQ(rows("catProfileWelfare"), c.welfareRows);
        EXPECT_EQ(has("catProfileViewPedigree"), c.pedigreeButton);
        // Every round opens its own page, so the page goes first and then its route, which leaves
        // the stack as the round found it.
        screen.reset();
        router.pop();
    }
}

// The page has a single add button whose text and target depend on the selected tab.
TEST_F(CatProfileTest, TheFloatingButtonFollowsTheTab)
{
    cats.setRecords({bare(u"c1"_qs, u"Luna"_qs)});
    open(u"c1"_qs);
    EXPECT_EQ(screen->tabBar()->count(), 3);
    EXPECT_EQ(screen->tabBar()->tabText(0), u"Overview"_qs);
    EXPECT_EQ(screen->tabBar()->currentIndex(), 0);
    struct Case {
        CatProfileScreen::Tab tab;
        QString label;
        QString pushed;
    };
    // Overview and health share the same action and only genetics differs. Going through genetics
    // in the middle shows that the button changes back as well.
    for (const Case& c : QList<Case>{{CatProfileScreen::overviewTab, u"Add health record"_qs, u"/cats/c1/health/new"_qs},
                                     {CatProfileScreen::geneticsTab, u"Add genetic test"_qs, u"/cats/c1/genetics/new"_qs},
                                     {CatProfileScreen::healthTab, u"Add health record"_qs, u"/cats/c1/health/new"_qs}}) {
        screen->selectTab(c.tab);
        EXPECT_EQ(screen->addButton()->text(), c.label);
        EXPECT_TRUE(screen->addButton()->isVisible());
        QTest::mouseClick(screen->addButton(), Qt::LeftButton);
        EXPECT_EQ(top(), c.pushed);
        // Takes away only the form's route. The page belongs to the fixture, so it lives on and
        // the next tab can be tried on it.
        router.pop();
    }
}

// Starts with empty lists and adds the records while the page is open, so it covers both the empty
// states and the lists filling in place.
TEST_F(CatProfileTest, HealthAndGeneticsTabsListTheCatsRecords)
{
    cats.setRecords({bare(u"c1"_qs, u"Luna"_qs), bare(u"c2"_qs, u"Other"_qs)});
    open(u"c1"_qs);
    screen->selectTab(CatProfileScreen::healthTab);
    EXPECT_TRUE(screen->healthEmpty()->isVisible());
    EXPECT_EQ(screen->healthEmpty()->title(), u"No health records yet"_qs);
    screen->selectTab(CatProfileScreen::geneticsTab);
    EXPECT_TRUE(screen->geneticsEmpty()->isVisible());
    EXPECT_TRUE(screen->compatibilityEntry()->isVisible());
    EXPECT_FALSE(screen->breedTestsEntry()->isVisible());  // no breed

    // h3 belongs to the other cat and must stay out of the list, which is why two health rows are
    // expected from three records.
    repos.healthRecords.setRecords(
        {HealthRecord{.id = u"h1"_qs, .catId = u"c1"_qs, .type = HealthRecordType::vaccination,
                      .date = localTime(2024, 5, 2), .veterinarian = u"Dr. Berg"_qs, .reason = u"FVRCP"_qs},
         HealthRecord{.id = u"h2"_qs, .catId = u"c1"_qs, .type = HealthRecordType::dentalCare, .date = localTime(2024, 1, 9),
                      .veterinarian = u""_qs},
         HealthRecord{.id = u"h3"_qs, .catId = u"c2"_qs, .date = localTime(2024, 1, 1)}});
    repos.geneticTests.setRecords({GeneticTest{.id = u"g1"_qs, .catId = u"c1"_qs, .geneName = u"MYBPC3"_qs,
                                               .diseaseOrTraitName = u"HCM"_qs, .laboratory = u"Langford"_qs,
                                               .testDate = localTime(2023, 11, 5), .result = GeneticResultStatus::clear}});
    ASSERT_TRUE(waitUntil([&] { return screen->healthModel()->rowCount() == 2 && screen->geneticsModel()->rowCount() == 1; }));
    // Joins a row's title and subtitle as the list delegate's roles give them, so that one
    // comparison covers both.
    const auto texts = [](CatRecordListModel* model, int row) {
        const QModelIndex index = model->index(row);
        return index.data(CardListDelegate::TitleRole).toString() + u" | "_qs +
               index.data(CardListDelegate::SubtitleRole).toString();
    };
    EXPECT_EQ(texts(screen->healthModel(), 0), u"Vaccination | 2024-05-02 · Dr. Berg · FVRCP"_qs);
    // h2 gives no reason, so its subtitle is just the date, without a trailing separator.
    EXPECT_EQ(texts(screen->healthModel(), 1), u"Dental care | 2024-01-09"_qs);
    // The title, date and laboratory are fixed by these two checks; what stands between them is
    // left open.
    EXPECT_TRUE(texts(screen->geneticsModel(), 0).startsWith(u"HCM | "_qs));
    EXPECT_TRUE(texts(screen->geneticsModel(), 0).endsWith(u" · 2023-11-05 · Langford"_qs));
    EXPECT_TRUE(screen->geneticsList()->isVisible());

    screen->selectTab(CatProfileScreen::healthTab);
    // The signal is emitted directly, so the test does not depend on where the row is drawn. For
    // the same reason the genetics list can be tried below while the health tab is selected.
    emit screen->healthList()->rowClicked(screen->healthModel()->index(1));
    EXPECT_EQ(top(), u"/cats/c1/health/h2/edit"_qs);
    router.pop();
    emit screen->geneticsList()->rowClicked(screen->geneticsModel()->index(0));
    EXPECT_EQ(top(), u"/cats/c1/genetics/g1/edit"_qs);
}

// A female opens the compatibility page as the dam and a male as the sire, so the cat's sex
// decides which query parameter carries its id.
TEST_F(CatProfileTest, TheCompatibilityEntryPutsTheCatOnItsSide)
{
    Cat dam = bare(u"f1"_qs, u"Bella"_qs, Sex::female);
    // Only Bella gets a breed, so the entry for the breed's recommended tests is checked in her
    // round alone.
    dam.breedId = u"sphynx"_qs;
    cats.setRecords({dam, bare(u"m1"_qs, u"Max"_qs, Sex::male)});
    for (const auto& [id, expected] : QList<std::pair<QString, QString>>{
             {u"f1"_qs, u"/genetics/compatibility?damId=f1"_qs}, {u"m1"_qs, u"/genetics/compatibility?sireId=m1"_qs}}) {
        open(id);
        screen->selectTab(CatProfileScreen::geneticsTab);
        ListTile* tile = screen->compatibilityEntry()->findChild<ListTile*>();
        emit tile->clicked();
        EXPECT_EQ(top(), expected);
        // Removes the page that the tile opened; the pop at the end of the round removes the
        // profile itself.
        router.pop();
        if (id == u"f1"_qs) {
            EXPECT_TRUE(screen->breedTestsEntry()->isVisible());
            emit screen->breedTestsEntry()->findChild<ListTile*>()->clicked();
            EXPECT_EQ(top(), u"/breeds/sphynx/recommended-tests"_qs);
            router.pop();
        }
        screen.reset();
        router.pop();
    }
}

// Follows a press on the star through to the stored record and back to the tooltip, then checks
// that the edit action opens the form for the same cat.
TEST_F(CatProfileTest, TheStarTogglesTheFavouriteAndEditOpensTheForm)
{
    cats.setRecords({bare(u"c1"_qs, u"Luna"_qs)});
    open(u"c1"_qs);
    EXPECT_EQ(screen->favoriteAction()->toolTip(), u"Add to favourites"_qs);
    QTest::mouseClick(screen->favoriteAction(), Qt::LeftButton);
    // Waits until the page holds the changed cat. cat() can be empty, so it is tested before
    // isFavorite is read.
    ASSERT_TRUE(waitUntil([&] { return screen->cat() && screen->cat()->isFavorite; }));
    EXPECT_EQ(screen->favoriteAction()->toolTip(), u"Remove from favourites"_qs);
    const Cat saved = *cats.find(u"c1"_qs);
    EXPECT_TRUE(saved.isFavorite);
    EXPECT_EQ(saved.createdAt, kCreated);
    // The save stamps a new time, later than the fixed one from 2023, while createdAt and the name
    // stay as they were.
    EXPECT_GT(saved.updatedAt, kCreated);
    EXPECT_EQ(saved.registeredName, u"Luna"_qs);
    QTest::mouseClick(screen->editAction(), Qt::LeftButton);
    EXPECT_EQ(top(), u"/cats/c1/edit"_qs);
}

// An id without a cat must not leave the user stuck: the back button stays, and the actions that
// need a cat are hidden.
TEST_F(CatProfileTest, AnUnknownIdKeepsTheTitleBarWithAWayBack)
{
    open(u"nobody"_qs);
    EXPECT_TRUE(screen->showsNotFound());
    EXPECT_FALSE(screen->showsProgress());
    EXPECT_TRUE(screen->appBar()->findChild<QToolButton*>(u"appBarBack"_qs));
    EXPECT_FALSE(screen->deleteAction()->isVisible());
    EXPECT_FALSE(screen->addButton()->isVisible());

    // A cat deleted while shown ends the same way.
    cats.setRecords({bare(u"c1"_qs, u"Luna"_qs)});
    screen.reset();
    router.pop();
    open(u"c1"_qs);
    EXPECT_FALSE(screen->showsNotFound());
    // Emptying the repository stands for a deletion made elsewhere; the open page has to notice it
    // without being opened again.
    cats.setRecords({});
    ASSERT_TRUE(waitUntil([&] { return screen->showsNotFound(); }));
}

TEST_F(CatProfileTest, DeletingACatNamedByALitterIsBlockedAndChangesNothing)
{
    cats.setRecords({bare(u"c1"_qs, u"Luna"_qs)});
    // The cat is the dam of this litter, which is enough to block the deletion.
    repos.litters.setRecords({Litter{.id = u"l1"_qs, .damId = u"c1"_qs, .sireId = u"s9"_qs}});
    open(u"c1"_qs);
    QTest::mouseClick(screen->deleteAction(), Qt::LeftButton);
    // The dialog opens only after the check for litters has answered, so it is waited for.
    ASSERT_TRUE(waitUntil([&] { return screen->deleteDialog(); }));
    ConfirmDialog* dialog = screen->deleteDialog();
    EXPECT_EQ(dialog->title(), u"Can't delete this cat"_qs);
    EXPECT_EQ(dialog->confirmButton()->text(), u"Close"_qs);
    // There is nothing to decide here, so the dialog offers only the one button that closes it.
    EXPECT_FALSE(dialog->cancelButton()->isVisible());
    QTest::mouseClick(dialog->confirmButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !screen->isDeleting(); }));
    // No batch was started at all, which is stronger than finding the cat still stored.
    EXPECT_EQ(batches.jobCount, 0);
    EXPECT_TRUE(cats.find(u"c1"_qs));
    EXPECT_FALSE(popped());
}

// Covers the three ways a deletion can end. Deleting a cat also removes its health records and
// clears it as the dam of its kittens, and these changes must happen together or not at all.
TEST_F(CatProfileTest, DeletingAsksFirstThenDeletesAndReturns)
{
    Cat kitten = bare(u"k1"_qs, u"Kit"_qs);
    kitten.damId = u"c1"_qs;
    cats.setRecords({bare(u"c1"_qs, u"Luna"_qs), kitten});
    repos.healthRecords.setRecords({HealthRecord{.id = u"h1"_qs, .catId = u"c1"_qs, .date = localTime(2024, 1, 1)}});

    struct Case {
        const char* name;
        bool confirm;
        bool failing;
    };
    // The records are set once, before the loop, so the order matters: the cancelled and failing
    // rounds leave them whole for the next, and the round that really deletes comes last.
    for (const Case& c : QList<Case>{{"cancelled", false, false}, {"failing", true, true}, {"confirmed", true, false}}) {
        SCOPED_TRACE(c.name);
        open(u"c1"_qs);
        // Set in every round, so that the failure of the second does not carry over into the
        // third.
        batches.failAtWrite = c.failing ? std::optional<int>(0) : std::nullopt;
        QTest::mouseClick(screen->deleteAction(), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return screen->deleteDialog(); }));
        ConfirmDialog* dialog = screen->deleteDialog();
        EXPECT_EQ(dialog->title(), u"Delete this cat?"_qs);
        // A second press while the question is open asks nothing more.
        QTest::mouseClick(screen->deleteAction(), Qt::LeftButton);
        // The same dialog object shows that the second press neither replaced the question nor
        // stacked another on it.
        EXPECT_EQ(screen->deleteDialog(), dialog);
        QTest::mouseClick(c.confirm ? dialog->confirmButton() : dialog->cancelButton(), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return !screen->isDeleting(); }));
        if (c.failing) {
            EXPECT_EQ(snackText(screen.get()), u"The cat could not be deleted. Nothing was changed."_qs);
        }
        // After a cancel or a failed write, the cat, the kitten's link to it and the health record
        // are all still there and the page stays open.
        if (!c.confirm || c.failing) {
            EXPECT_TRUE(cats.find(u"c1"_qs));
            EXPECT_EQ(cats.find(u"k1"_qs)->damId, u"c1"_qs);
            EXPECT_EQ(repos.healthRecords.records().size(), 1);
            EXPECT_FALSE(popped());
            screen.reset();
            router.pop();
        } else {
            // The page has popped its own route here, so unlike the other branch this one must not
            // pop again.
            EXPECT_TRUE(popped());
            EXPECT_FALSE(cats.find(u"c1"_qs));
            EXPECT_EQ(cats.find(u"k1"_qs)->damId, std::nullopt);
            EXPECT_TRUE(repos.healthRecords.records().isEmpty());
        }
    }
}

// The question must not appear over a page the user has moved on to, and without an answer nothing
// is deleted.
TEST_F(CatProfileTest, DeleteAsksNothingOnceAnotherPageIsOnTop)
{
    cats.setRecords({bare(u"c1"_qs, u"Luna"_qs)});
    open(u"c1"_qs);
    QTest::mouseClick(screen->deleteAction(), Qt::LeftButton);
    // The edit form opens before the deletion's check has answered.
    router.push(AppRoutes::catEdit(u"c1"_qs));
    // Lets the attempt run to its end first; a missing dialog would prove nothing while the check
    // was still under way.
    ASSERT_TRUE(waitUntil([&] { return !screen->isDeleting(); }));
    EXPECT_EQ(screen->deleteDialog(), nullptr);
    EXPECT_TRUE(cats.find(u"c1"_qs));
    EXPECT_EQ(top(), u"/cats/c1/edit"_qs);
}

TEST_F(CatProfileTest, AChangedWeightUnitRedrawsTheWeight)
{
    Cat cat = bare(u"c1"_qs, u"Luna"_qs);
    // The weight shown is the last entry, 2.0 kg, not the heavier one before it. In pounds that is
    // 2 × 2.2046 = 4.41, shown as 4.4.
    cat.weightHistory = {WeightEntry{localTime(2024, 1, 1), 5.0, std::nullopt}, WeightEntry{localTime(2024, 3, 1), 2.0, std::nullopt}};
    cats.setRecords({cat});
    open(u"c1"_qs);
    EXPECT_TRUE(rows("catProfilePhysical").contains(u"Weight: 2 kg"_qs));
    fake.settings.setWeightUnit(WeightUnit::pounds);
    DisplaySettingsChangeEvent change;
    // sendEvent() delivers before it returns, so the row can be read at once without a wait.
    QCoreApplication::sendEvent(screen.get(), &change);
    EXPECT_TRUE(rows("catProfilePhysical").contains(u"Weight: 4.4 lb"_qs));
}

namespace {

// Counts the times a widget is hidden while it is watched.
class HideCounter : public QObject {
public:
    // The widget keeps no ownership of the counter. Qt drops the filter when either of the two is
    // destroyed.
    explicit HideCounter(QWidget* widget) { widget->installEventFilter(this); }
    int hides = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Qt also sends Hide to a widget when one of its parents is hidden, as on a change of tab,
        // so start counting after such changes.
        if (event->type() == QEvent::Hide)
            ++hides;
        // False lets the event go on to the widget, which behaves as if it were not watched.
        return false;
    }
};

// The colour most of an icon's opaque pixels have.
QString inkOf(const QIcon& icon)
{
    const QImage image = icon.pixmap(24).toImage().convertToFormat(QImage::Format_ARGB32);
    // Only fully opaque pixels count, because smoothed edges have partial alpha and would add
    // colours of their own.
    QMap<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 255)
                ++counts[image.pixel(x, y)];
    // Zero is a transparent colour and so never a key in counts; its count of 0 lets the first
    // real colour win. An icon without opaque pixels gives #000000.
    QRgb most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(most))
            most = it.key();
    return QColor(most).name();
}

}  // namespace

// Each case changes one thing under an open page and checks that the page updates the widgets it
// has instead of building new ones, so the user keeps the tab, the scroll position and the focus.
TEST_F(CatProfileTest, AChangeOfTheCatTheLanguageOrTheUnitShowsInPlaceKeepingTabScrollAndFocus)
{
    // Used only to build the expected texts. The page itself stays in English until the language
    // case sets the current localization.
    const AppLocalizationsDe de;
    const auto deRow = [](const QString& label, const QString& value) { return label + u": "_qs + value; };
    repos.breeds.setRecords({Breed{.id = u"maine-coon"_qs,
                                   .name = LocalizedText{.en = u"Maine Coon"_qs, .de = u"Maine-Coon"_qs},
                                   .commonHealthConcernsSummary = LocalizedText{.en = u"HCM"_qs}}});
    Cat cat = fullCat(u"c1"_qs);
    cat.photoPath = storedCopy(u"main.png"_qs);
    cat.additionalPhotoPaths = {storedCopy(u"b.png"_qs)};
    QList<HealthRecord> records;
    // Twenty-eight days fit into February and give the health list enough rows to scroll in the
    // small window below.
    for (int day = 1; day <= 28; ++day)
        records.append(HealthRecord{.id = u"h%1"_qs.arg(day), .catId = u"c1"_qs, .date = localTime(2024, 2, day)});
    repos.healthRecords.setRecords(records);
    // Builds a step that stores an altered copy of the base cat. The cat and the edit are captured
    // by value, since the step runs after this call has returned and every case must start from
    // the same base.
    const auto changed = [&](std::function<void(Cat&)> change) {
        return [this, cat, change] {
            Cat next = cat;
            change(next);
            cats.setRecords({next});
        };
    };
    const auto sendEvent = [this](QEvent::Type type) {
        QEvent event(type);
        QCoreApplication::sendEvent(screen.get(), &event);
    };
    struct Case {
        const char* name;
        CatProfileScreen::Tab tab;
        std::function<void()> change;
        std::function<QString()> observe;
        QString expected;
        // False where the cat is gone and the not-found view takes the page's place, as focus and
        // the breed row cannot be expected to stay then.
        bool pageStays = true;
    };
    // observe is polled until it gives the expected text, so it uses value(), which returns an
    // empty string for a row that is not there yet. Physical row 3 is the weight, after blood
    // type, body condition and height.
    const QList<Case> cases = {
        {"renamed", CatProfileScreen::overviewTab, changed([](Cat& c) { c.callName = u"Mimi"_qs; }),
         [&] { return screen->appBar()->title() + u" | "_qs + rows("catProfileIdentification").value(1); },
         u"Mimi | Call name: Mimi"_qs},
        {"photo removed", CatProfileScreen::overviewTab, changed([](Cat& c) { c.photoPath.reset(); }),
         [&] { return u"%1 %2"_qs.arg(has("catProfileMainPhoto")).arg(has("catProfileGallery")); }, u"0 1"_qs},
        {"weight added", CatProfileScreen::healthTab,
         changed([](Cat& c) { c.weightHistory.append(WeightEntry{localTime(2024, 6, 1), 5.5, std::nullopt}); }),
         [&] { return rows("catProfilePhysical").value(3); }, u"Weight: 5.5 kg"_qs},
        {"deleted elsewhere", CatProfileScreen::geneticsTab, [&] { cats.setRecords({}); },
         [&] { return QString::number(screen->showsNotFound()); }, u"1"_qs, false},
        {"language switched to German", CatProfileScreen::healthTab,
         [&] {
             // The new localization has to be current before the event is sent, because the page
             // reads its texts while handling it.
             AppLocalizations::setCurrent(std::make_shared<AppLocalizationsDe>());
             sendEvent(QEvent::LanguageChange);
         },
         [&] {
             return screen->tabBar()->tabText(CatProfileScreen::healthTab) + u" | "_qs +
                    rows("catProfileIdentification").value(3) + u" | "_qs + rows("catProfileBreedRow").value(0) +
                    u" | "_qs + rows("catProfilePhysical").value(0);
         },
         de.catProfileTabHealth() + u" | "_qs + deRow(de.catFormSex(), de.catsSexFemale()) + u" | "_qs +
             deRow(de.catFormBreed(), u"Maine-Coon"_qs) + u" | "_qs +
             deRow(de.catFormBloodType(), de.bloodTypeAB())},
        {"weight unit set to pounds", CatProfileScreen::overviewTab,
         [&] {
             fake.settings.setWeightUnit(WeightUnit::pounds);
             DisplaySettingsChangeEvent change;
             QCoreApplication::sendEvent(screen.get(), &change);
         },
         [&] { return rows("catProfilePhysical").value(3); }, u"Weight: 9.6 lb"_qs},
        {"dark theme", CatProfileScreen::overviewTab, [] { applyAppTheme(AppTheme::dark()); },
         [&] {
             return inkOf(screen->overview()->findChild<QPushButton*>(u"catProfileViewPedigree"_qs)->icon());
         },
         AppTheme::dark().accentInk().name()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes what the previous case did to the stored cat.
        cats.setRecords({cat});
        open(u"c1"_qs, QSize(400, 700));
        // The breed and the health records both change the height of what is shown, so they must
        // be in place before the scroll range is used.
        ASSERT_TRUE(waitUntil([&] { return rows("catProfileBreedRow").size() == 1; }));
        ASSERT_TRUE(waitUntil([&] { return screen->healthModel()->rowCount() == 28; }));
        // A widget gets the keyboard focus only while its window is active, so this comes before
        // setFocus().
        QApplication::setActiveWindow(screen.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));

        screen->selectTab(c.tab);
        QScrollBar* scroll = c.tab == CatProfileScreen::healthTab
                                 ? screen->healthList()->verticalScrollBar()
                                 : screen->findChild<QScrollArea*>(u"catProfileOverviewScroll"_qs)->verticalScrollBar();
        // The genetics case uses the overview's scroll bar while that tab is not selected, so no
        // range is demanded there. Elsewhere more than 200 is needed, so that the middle is at
        // least 100 from either end.
        ASSERT_TRUE(waitUntil([&] { return c.tab == CatProfileScreen::geneticsTab || scroll->maximum() > 200; }));
        // From the middle, a jump to the top or to the bottom both show up as a change.
        scroll->setValue(scroll->maximum() / 2);
        const int scrolled = scroll->value();
        auto* pedigree = screen->overview()->findChild<QPushButton*>(u"catProfileViewPedigree"_qs);
        // Picks a widget on the selected tab, since one on a hidden tab could not take the focus.
        QWidget* focused = c.tab == CatProfileScreen::healthTab ? static_cast<QWidget*>(screen->healthList())
                           : c.tab == CatProfileScreen::overviewTab ? static_cast<QWidget*>(pedigree)
                                                                     : screen->compatibilityEntry()->findChild<ListTile*>();
        focused->setFocus();
        ASSERT_TRUE(focused->hasFocus());
        // A QPointer becomes null when its widget is deleted, so these tell after the change
        // whether the page kept its widgets or rebuilt them.
        const QPointer<QWidget> overview = screen->overview();
        const QPointer<QTabBar> tabs = screen->tabBar();
        const QPointer<QWidget> pedigreeButton = pedigree;
        const QPointer<QLabel> nameValue = screen->overview()->findChild<QLabel*>(u"catProfileInfoValue"_qs);
        QWidget* breedRow = shown("catProfileBreedRow")->findChild<QWidget*>(u"catProfileInfoRow"_qs);
        const QPointer<QWidget> breed = breedRow;
        // Made after the tab was selected, so that hiding the overview for another tab is not
        // counted.
        HideCounter breedHides(breedRow);

        c.change();
        ASSERT_TRUE(waitUntil([&] { return c.observe() == c.expected; })) << c.observe().toStdString();

        EXPECT_TRUE(overview && tabs && pedigreeButton && nameValue && breed) << "the same widgets show the change";
        EXPECT_EQ(screen->tabBar()->currentIndex(), c.tab);
        EXPECT_EQ(scroll->value(), scrolled);
        if (c.pageStays) {
            EXPECT_EQ(QApplication::focusWidget(), focused);
            EXPECT_EQ(breedHides.hides, 0) << "the breed row stays while the breed is read again";
        }

        // The theme and the language apply to the whole application and would reach later cases
        // and tests. The page goes first, so it does not have to react to the switch back.
        screen.reset();
        router.pop();
        applyAppTheme(AppTheme::light());
        AppLocalizations::setCurrent(std::make_shared<AppLocalizationsEn>());
        fake.settings.setWeightUnit(WeightUnit::kilograms);
    }
}

namespace {

// What the overview shows, in reading order: where each shown text, photo and button sits.
QStringList shownParts(QWidget* overview)
{
    // Collects every shown label, push button and photo tile with its box. Layout containers and
    // other widgets are skipped, so two pages compare equal when they look the same, however their
    // widgets are nested.
    QList<std::pair<QRect, QString>> parts;
    for (QWidget* widget : overview->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(overview))
            continue;
        QString what;
        if (auto* label = qobject_cast<QLabel*>(widget))
            what = label->text();
        else if (auto* button = qobject_cast<QPushButton*>(widget))
            what = u"button "_qs + button->text();
        else if (auto* photo = qobject_cast<PhotoTile*>(widget))
            what = u"photo "_qs + QFileInfo(photo->path()).fileName();
        else
            continue;
        // Measured from the overview's own corner, which makes boxes from different parents
        // comparable.
        parts.append({QRect(widget->mapTo(overview, QPoint(0, 0)), widget->size()), what});
    }
    // Top to bottom, then left to right: a part at x 200, y 10 comes before one at x 0, y 12.
    std::sort(parts.begin(), parts.end(), [](const auto& a, const auto& b) {
        return std::pair(a.first.y(), a.first.x()) < std::pair(b.first.y(), b.first.x());
    });
    // One line per part, such as "16,40 200x20 Sex", so a failed comparison shows what moved. The
    // text is filled in last, so a percent sign in it is not taken for a placeholder.
    QStringList out;
    for (const auto& [box, what] : parts)
        out.append(u"%1,%2 %3x%4 %5"_qs.arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height()).arg(what));
    return out;
}

}  // namespace

// Takes one open page through several versions of a cat and compares it each time with a page
// newly opened for that version, so anything left over from an earlier version shows as a
// difference.
TEST_F(CatProfileTest, EachVersionOfTheCatShowsAsTheSameVersionOpenedAnew)
{
    repos.breeds.setRecords({Breed{.id = u"maine-coon"_qs,
                                   .name = LocalizedText{.en = u"Maine Coon"_qs},
                                   .commonHealthConcernsSummary = LocalizedText{.en = u"HCM"_qs}}});
    Cat full = fullCat(u"c1"_qs);
    full.photoPath = storedCopy(u"main.png"_qs);
    full.additionalPhotoPaths = {storedCopy(u"b.png"_qs), storedCopy(u"c.png"_qs)};
    Cat bareVersion = bare(u"c1"_qs, u"Luna"_qs);
    // Each version differs from its neighbours in which sections, photos and rows it has, so the
    // open page must both add and remove parts. This one drops the main photo, adds a third extra
    // one and names a breed that is not stored.
    Cat morePhotos = full;
    morePhotos.photoPath.reset();
    morePhotos.additionalPhotoPaths.append(storedCopy(u"d.png"_qs));
    morePhotos.breedId = u"no-such-breed"_qs;
    Cat fewer = bareVersion;
    fewer.damId = u"d1"_qs;
    fewer.temperament = fewer.temperament.copyWithNotes(u"shy at first"_qs);
    fewer.welfareReview = full.welfareReview.copyWithNotes(u"seen by the vet"_qs);
    fewer.additionalPhotoPaths = {storedCopy(u"e.png"_qs)};
    // The order is part of the test: full to bare removes nearly everything, and the last step has
    // to bring it all back.
    const QList<std::pair<const char*, Cat>> versions = {
        {"full", full}, {"bare", bareVersion}, {"more photos, an unknown breed", morePhotos},
        {"a dam, a temperament note, one photo", fewer}, {"full again", full}};

    cats.setRecords({full});
    // Tall enough to lay out the whole overview. The second page takes the same size, because
    // positions and widths are compared too.
    open(u"c1"_qs, QSize(800, 4000));
    for (const auto& [name, version] : versions) {
        SCOPED_TRACE(name);
        cats.setRecords({version});
        // Lives for this round only and pushes no route, so there is nothing to pop afterwards.
        CatProfileScreen opened(context, u"c1"_qs);
        opened.resize(screen->size());
        opened.show();
        ASSERT_TRUE(waitUntil([&] { return opened.cat().has_value(); }));
        // Either page may still be loading its breed or photos, so the two are compared until they
        // agree. The check after it prints both lists if they never do.
        EXPECT_TRUE(waitUntil([&] { return shownParts(screen->overview()) == shownParts(opened.overview()); }));
        EXPECT_EQ(shownParts(screen->overview()), shownParts(opened.overview()));
    }
}
