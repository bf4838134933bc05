/*
 * Drives the cattery profile page with simulated clicks and key presses and checks what reaches an
 * in-memory preferences store, both as the first-run setup and as a page under the settings. Some
 * tests open the whole app over a fake context and follow the router; others build the page alone.
 * Saving is asynchronous, so each step waits for the location, a message or the store to change.
 * The setup stores two things in a fixed order, the profile JSON and then the setup flag, and the
 * store's write log proves it. A store that holds its writes lets a page be destroyed while a save
 * is still running.
 */
#include "settings_test_support.h"

#include "core/settings/preference_keys.h"
#include "l10n/app_localizations_fr.h"
#include "presentation/common/app_bar.h"
#include "presentation/parts/drop_down.h"
#include "presentation/parts/text_area_field.h"
#include "presentation/parts/text_field.h"
#include "presentation/settings/cattery_profile_screen.h"
#include "support/settle_watch.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// Only the language is set and no setup flag, so an app opened over these values counts as a first
// start and lands on /setup. Tests that want the setup out of the way add cattery_setup_prompted
// as true.
const QHash<QString, QVariant> kEnglish{{u"app_locale_code"_qs, u"en"_qs}};

// Parses the JSON straight from the store instead of asking the controller, so a test sees what
// was really written. A missing entry gives a default profile, the same as a profile stored with
// every text empty; where the difference matters, the write log tells them apart.
CatteryProfile storedProfile(const MemoryPreferencesStore& store)
{
    const auto text = store.getString(PreferenceKeys::catteryProfileJson);
    if (!text)
        return {};
    return CatteryProfile::fromJson(nlohmann::ordered_json::parse(text->toStdString()));
}

// Leaving out the French name gives nullopt, while u""_qs gives a name that is present but empty.
// The language test uses the second form to reach the fallback to English.
Breed breed(const char* id, const char* en, std::optional<QString> fr = std::nullopt)
{
    Breed b;
    b.id = QString::fromUtf8(id);
    b.name = LocalizedText{.en = QString::fromUtf8(en), .fr = std::move(fr)};
    return b;
}

// Key events make the line edit emit textEdited, which setText does not, so the page reacts as it
// does to a user. The field is cleared first because the keys would otherwise add to the text
// already there.
void typeInto(TextField* field, const QString& text)
{
    field->lineEdit()->clear();
    QTest::keyClicks(field->lineEdit(), text);
}

class CatteryProfileFlow : public SettingsTest {};

}  // namespace

TEST_F(CatteryProfileFlow, AFreshStartShowsTheSetupWithSaveAndSkipAndNoWayBack)
{
    FakeAppContext fakes(kEnglish);
    auto app = openApp(fakes);
    EXPECT_EQ(app->router().currentLocation(), u"/setup"_qs);
    auto* setup = shownPage<CatteryProfileScreen>(*app);
    ASSERT_NE(setup, nullptr);
    EXPECT_TRUE(setup->setupMode());
    EXPECT_EQ(setup->appBar()->title(), AppLocalizationsEn().setupWelcomeTitle());
    // The settings test looks up the same object name and finds a button there, so a null here
    // means no back button and not a misspelt name.
    EXPECT_EQ(setup->findChild<QToolButton*>(u"appBarBack"_qs), nullptr);
    ASSERT_NE(setup->skipButton(), nullptr);
    EXPECT_EQ(setup->skipButton()->text(), AppLocalizationsEn().setupSkip());
    EXPECT_TRUE(setup->saveButton()->isEnabled());
    EXPECT_EQ(setup->saveButton()->text(), AppLocalizationsEn().catteryProfileSave());

    // Any location, pushed or gone to, keeps the one setup page.
    app->router().push(u"/cats"_qs);
    app->router().go(u"/settings"_qs);
    QCoreApplication::processEvents();
    // A stack of one together with the same page pointer shows that the setup was neither covered
    // nor rebuilt by the two requests.
    EXPECT_EQ(app->router().stack().size(), 1);
    EXPECT_EQ(shownPage<CatteryProfileScreen>(*app), setup);
}

TEST_F(CatteryProfileFlow, SkipReachesTheDashboardInTheRailAndTheNextStartHasNoSetup)
{
    FakeAppContext fakes(kEnglish);
    {
        // This block ends the first app before the next one opens over the saved values, as a
        // restart would.
        auto app = openApp(fakes);
        auto* setup = shownPage<CatteryProfileScreen>(*app);
        ASSERT_NE(setup, nullptr);
        QTest::mouseClick(setup->skipButton(), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return app->router().currentLocation() == u"/dashboard"_qs; }));
        QCoreApplication::processEvents();
        auto* shell = app->findChild<AppShell*>();
        ASSERT_NE(shell, nullptr);
        EXPECT_EQ(shell->selectedIndex(), 0);
        EXPECT_NE(shell->railShell(), nullptr);
        EXPECT_TRUE(shell->railShell()->isVisible()) << "1280 wide: the rail layout";
        EXPECT_TRUE(snackText(app.get()).isEmpty()) << "a skip saves nothing and says nothing";
        EXPECT_TRUE(fakes.catteryProfile.catteryProfile().isEmpty());
        // Comparing the whole log shows that a skip writes the flag and nothing else; a profile
        // stored as empty JSON would appear as a second entry.
        EXPECT_EQ(fakes.store.writes, QStringList{u"set cattery_setup_prompted=true"_qs});
    }
    // The next start reads the same preferences.
    CatteryProfileController again(fakes.store);
    // This controller is built anew, so its answer comes from the stored flag and not from
    // anything the first controller remembered.
    EXPECT_FALSE(again.needsFirstRunSetup());
    FakeAppContext next(fakes.store.values);
    auto app = openApp(next);
    EXPECT_EQ(app->router().currentLocation(), u"/dashboard"_qs);
}

TEST_F(CatteryProfileFlow, SetupSaveStoresTheProfileMarksTheSetupAndSaysSoOverTheDashboard)
{
    struct Case {
        const char* name;
        QString ownerName;  // empty: every field left empty
    };
    // An empty form is a valid answer to the setup: both cases must leave the page, show the
    // message and make the same two writes.
    for (const Case& c : {Case{"only an owner name", u"  Ada Lovelace "_qs}, Case{"every field empty", {}}}) {
        SCOPED_TRACE(c.name);
        FakeAppContext fakes(kEnglish);
        auto app = openApp(fakes);
        auto* setup = shownPage<CatteryProfileScreen>(*app);
        ASSERT_NE(setup, nullptr);
        if (!c.ownerName.isEmpty())
            typeInto(setup->field(u"ownerName"_qs), c.ownerName);
        QTest::mouseClick(setup->saveButton(), Qt::LeftButton);

        ASSERT_TRUE(waitUntil([&] { return app->router().currentLocation() == u"/dashboard"_qs; }));
        // The message follows the flag write, which comes after the change of page, so reaching
        // the dashboard does not yet mean that the save has ended.
        ASSERT_TRUE(waitUntil([&] { return !snackText(app.get()).isEmpty(); }));
        EXPECT_EQ(snackText(app.get()), AppLocalizationsEn().catteryProfileSaved());
        EXPECT_EQ(fakes.store.getBool(PreferenceKeys::catterySetupPrompted), true);
        const CatteryProfile stored = storedProfile(fakes.store);
        // "  Ada Lovelace " must come back as "Ada Lovelace". The other members keep their
        // defaults in the expected value, so a stray text in any of them fails the comparison.
        EXPECT_EQ(stored, CatteryProfile{.ownerName = c.ownerName.trimmed()}) << "trimmed, eleven texts empty";
        EXPECT_EQ(fakes.catteryProfile.catteryProfile(), stored);
        ASSERT_EQ(fakes.store.writes.size(), 2);
        // The profile has to come first. With the order reversed, a stop between the two writes
        // would leave the setup marked as done with nothing stored.
        EXPECT_TRUE(fakes.store.writes.at(0).startsWith(u"set cattery_profile_json="_qs));
        EXPECT_EQ(fakes.store.writes.at(1), u"set cattery_setup_prompted=true"_qs);
    }
}

TEST_F(CatteryProfileFlow, TheSetupSaveRunsToItsEndWhenThePageIsGoneMidway)
{
    FakeAppContext fakes(kEnglish);
    // Each write waits here until releaseOne lets it through, which gives the test a place to
    // stand between the profile write and the flag write.
    HeldPreferencesStore held;
    CatteryProfileController profile(held);
    AppContext context = fakes.context();
    // The page must save through the controller over the held store; the one that the fake context
    // brings would write to fakes.store, where nothing can be held back.
    context.catteryProfile = &profile;
    auto app = openApp(context);
    // A QPointer turns null when its object is destroyed, so the test can later prove that the
    // page is gone.
    QPointer<CatteryProfileScreen> setup = shownPage<CatteryProfileScreen>(*app);
    ASSERT_NE(setup, nullptr);
    typeInto(setup->field(u"catteryName"_qs), u"Sunrise"_qs);
    QTest::mouseClick(setup->saveButton(), Qt::LeftButton);
    QTest::mouseClick(setup->saveButton(), Qt::LeftButton);  // a double click
    ASSERT_EQ(held.pending(), 1) << "a second Save while the first is pending stores nothing";

    // The profile write completes: the profile counts, the router leaves the setup and the
    // page goes, before the flag is written.
    held.releaseOne();
    ASSERT_TRUE(waitUntil([&] { return app->router().currentLocation() == u"/dashboard"_qs; }));
    // Plain processEvents calls do not carry out deferred deletions, so they are delivered here.
    // Otherwise the page could still be alive when the flag write is released, and the case would
    // not be tested.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(setup.isNull());
    EXPECT_TRUE(snackText(app.get()).isEmpty()) << "nothing is said before the setup is marked";

    // A second pending write can appear only if the rest of the save outlives the page that
    // started it.
    ASSERT_TRUE(waitUntil([&] { return held.pending() == 1; }));
    held.releaseOne();
    ASSERT_TRUE(waitUntil([&] { return !snackText(app.get()).isEmpty(); }));
    EXPECT_EQ(held.inner.getBool(PreferenceKeys::catterySetupPrompted), true);
    EXPECT_EQ(storedProfile(held.inner).catteryName, u"Sunrise"_qs);
    // One write for the profile and one for the flag: the second click added none, even after the
    // first was released.
    EXPECT_EQ(held.inner.writes.size(), 2);
}

TEST_F(CatteryProfileFlow, AnAllEmptySetupSaveWithThePageClosedStillMarksTheSetup)
{
    FakeAppContext fakes(kEnglish);
    HeldPreferencesStore held;
    CatteryProfileController profile(held);
    AppContext context = fakes.context();
    context.catteryProfile = &profile;
    // Without a router nothing leads away from the setup, so the test closes the page itself. With
    // every field empty, the flag is what records that the setup was answered.
    context.router = nullptr;
    auto page = std::make_unique<CatteryProfileScreen>(context, true);
    page->show();
    QTest::mouseClick(page->saveButton(), Qt::LeftButton);
    page.reset();  // closed while the profile write is pending
    held.releaseOne();
    // The flag write is queued only once the profile write has completed, so it needs its own wait
    // and its own release.
    ASSERT_TRUE(waitUntil([&] { return held.pending() == 1; }));
    held.releaseOne();
    ASSERT_TRUE(waitUntil([&] { return held.inner.getBool(PreferenceKeys::catterySetupPrompted) == true; }));
    EXPECT_FALSE(profile.needsFirstRunSetup());
}

TEST_F(CatteryProfileFlow, UnderSettingsSavingKeepsThePageAndEachSaveIsSaidOnce)
{
    // With the flag already true the app opens without the setup, and the router can go to the
    // settings.
    FakeAppContext fakes({{u"app_locale_code"_qs, u"en"_qs}, {u"cattery_setup_prompted"_qs, true}});
    auto app = openApp(fakes);
    app->router().go(u"/settings"_qs);
    // Pushed on top of /settings, the page has something to return to, hence the back button that
    // the setup lacks.
    app->router().push(u"/settings/cattery-profile"_qs);
    QCoreApplication::processEvents();
    auto* page = shownPage<CatteryProfileScreen>(*app);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->setupMode());
    EXPECT_EQ(page->skipButton(), nullptr);
    EXPECT_NE(page->findChild<QToolButton*>(u"appBarBack"_qs), nullptr);
    EXPECT_EQ(page->appBar()->title(), AppLocalizationsEn().catteryProfileTitle());

    int shown = 0;
    // The outer spaces of the second name show two rules at once: the field goes on showing them,
    // while the store receives "Second Cattery".
    for (const QString& name : {u"First Cattery"_qs, u"  Second Cattery  "_qs}) {
        typeInto(page->field(u"catteryName"_qs), name);
        // With the previous message dismissed, the wait below can end only on the message of this
        // save.
        if (SnackBar* old = SnackBar::current(app.get()))
            old->dismiss();
        QTest::mouseClick(page->saveButton(), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return SnackBar::current(app.get()) != nullptr; }));
        ++shown;
        EXPECT_EQ(snackText(app.get()), AppLocalizationsEn().catteryProfileSaved());
        EXPECT_EQ(page->field(u"catteryName"_qs)->text(), name) << "the field keeps what was typed";
    }
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(shownPage<CatteryProfileScreen>(*app), page) << "the page stays open";
    EXPECT_EQ(storedProfile(fakes.store).catteryName, u"Second Cattery"_qs);
    EXPECT_EQ(fakes.store.getBool(PreferenceKeys::catterySetupPrompted), true);
    // The flag was true from the start, so reading it back cannot show who set it; the log shows
    // that no save on this page wrote it.
    EXPECT_EQ(fakes.store.writes.filter(u"cattery_setup_prompted"_qs).size(), 0) << "only the setup marks it";
}

TEST_F(CatteryProfileFlow, AFailedWriteSaysNothingAndLetsTheUserSaveAgain)
{
    FakeAppContext fakes({{u"app_locale_code"_qs, u"en"_qs}, {u"cattery_setup_prompted"_qs, true}});
    AppContext context = fakes.context();
    CatteryProfileScreen page(context, false);
    page.show();
    typeInto(page.field(u"catteryName"_qs), u"Sunrise"_qs);
    fakes.store.failWrites = true;
    QTest::mouseClick(page.saveButton(), Qt::LeftButton);
    // A failed write must also end the saving state, or the retry below would be ignored like the
    // second half of a double click.
    ASSERT_TRUE(waitUntil([&] { return !page.isSaving(); }));
    // The absence of a message cannot be waited for, so outstanding work is given time to finish
    // before the check.
    ASSERT_TRUE(SettleWatch::waitIdle());
    EXPECT_EQ(SnackBar::current(&page), nullptr);

    fakes.store.failWrites = false;
    QTest::mouseClick(page.saveButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return SnackBar::current(&page) != nullptr; }));
    EXPECT_EQ(storedProfile(fakes.store).catteryName, u"Sunrise"_qs);
}

TEST_F(CatteryProfileFlow, FieldsStartFromTheStoredProfileAndAnUnlistedBreedIsKept)
{
    // Every text has a different value, so two fields swapped on loading or reading back would
    // fail the comparison. The id "gone-breed" matches neither of the breeds set below.
    const CatteryProfile stored{.catteryName = u"Sunrise"_qs, .ownerName = u"Ada"_qs, .email = u"ada@example.org"_qs,
                                .phone = u"+44 1"_qs, .address = u"1 Lane"_qs, .city = u"Bath"_qs,
                                .province = u"Somerset"_qs, .postalCode = u"BA1"_qs, .website = u"https://x.org"_qs,
                                .registryOrg = u"GCCF"_qs, .registryNumber = u"42"_qs,
                                .primaryBreedId = u"gone-breed"_qs, .notes = u"Line one\nLine two"_qs};
    FakeAppContext fakes({{u"app_locale_code"_qs, u"en"_qs},
                          {u"cattery_profile_json"_qs, QString::fromStdString(stored.toJson().dump())}});
    fakes.repositories.breeds.setRecords({breed("maine-coon", "Maine Coon", u"Maine coon (fr)"_qs),
                                          breed("siamese", "Siamese", u""_qs)});
    AppContext context = fakes.context();
    CatteryProfileScreen page(context, false);
    page.show();
    // Three entries are the "select a breed" prompt and the two breeds. The breeds arrive after
    // the page is shown, so the picker is not complete at once.
    ASSERT_TRUE(waitUntil([&] { return page.primaryBreedPicker()->items().size() == 3; }));
    EXPECT_EQ(page.enteredProfile(), stored) << "every field shows its stored text";
    EXPECT_EQ(page.notesField()->text(), stored.notes);

    DropDown* picker = page.primaryBreedPicker();
    EXPECT_EQ(picker->shownText(), AppLocalizationsEn().catFormSelectBreed()) << "an unlisted id shows the first entry";
    EXPECT_EQ(page.enteredProfile().primaryBreedId, u"gone-breed"_qs) << "and is kept on save";

    // Breed names follow the display language; an empty French name falls back to English.
    AppLocalizations::setCurrent(std::make_shared<AppLocalizationsFr>());
    // sendEvent delivers at once, so the page and all widgets below it have handled the language
    // change before the picker's texts are read.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&page, &change);
    for (QWidget* w : page.findChildren<QWidget*>())
        QCoreApplication::sendEvent(w, &change);
    QComboBox* combo = picker->comboBox();
    // The prompt holds index 0, so the breeds start at 1.
    EXPECT_EQ(combo->itemText(1), u"Maine coon (fr)"_qs);
    EXPECT_EQ(combo->itemText(2), u"Siamese"_qs);
    // The current localizations are shared by the whole process; left in French, they would reach
    // the tests that run later and expect English.
    AppLocalizations::setCurrent(std::make_shared<AppLocalizationsEn>());

    // Choosing an entry takes its id; choosing the first clears it.
    combo->setCurrentIndex(2);
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the test
    // emits it itself to have the page take the new id.
    Q_EMIT combo->activated(2);
    EXPECT_EQ(page.enteredProfile().primaryBreedId, u"siamese"_qs);
    combo->setCurrentIndex(0);
    Q_EMIT combo->activated(0);
    EXPECT_EQ(page.enteredProfile().primaryBreedId, std::nullopt);
}
