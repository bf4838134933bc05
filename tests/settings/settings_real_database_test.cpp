/*
 * Starts the app twice on the same database and preferences files in a temporary directory, to
 * show that what the setup saves survives a restart. The first run lives in an inner block, where
 * the window is destroyed before its services, and both are gone before the second run opens the
 * files. The second run only reads the profile back and checks the start location.
 */
#include "settings_test_support.h"

#include "kestova_start.h"
#include "presentation/cats/cats_screen.h"
#include "presentation/parts/drop_down.h"
#include "presentation/parts/empty_state.h"
#include "presentation/parts/text_field.h"
#include "presentation/settings/cattery_profile_screen.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

class SettingsRealDatabase : public SettingsTest {};

// Preparation finishes asynchronously, so events run for up to ten seconds until it is done. The
// check is an EXPECT because ASSERT cannot be used in a function that returns a value.
std::unique_ptr<KestovaServices> startServices(const QTemporaryDir& dir)
{
    auto services = buildKestovaServices({dir.filePath(u"kestova.sqlite"_qs), dir.filePath(u"prefs.ini"_qs)});
    auto ready = prepareKestovaData(*services);
    EXPECT_TRUE(waitUntil([&] { return ready.isFinished(); }, 10000));
    return services;
}

}  // namespace

// A first start on real files: the setup lists the seeded breeds, its save reaches the
// preferences file, the cat list follows, and the next start goes straight to the dashboard.
TEST_F(SettingsRealDatabase, SetupSaveOnAFirstStartHoldsAtTheNextStart)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    {
        auto services = startServices(dir);
        KestovaApp window(services->context(), &createRoutePage,
                          [](AppContext& c) -> SectionHost* { return new AppShell(c); });
        window.resize(1280, 800);
        window.show();
        auto* setup = shownPage<CatteryProfileScreen>(window);
        ASSERT_NE(setup, nullptr);
        QComboBox* breeds = setup->primaryBreedPicker()->comboBox();
        ASSERT_TRUE(waitUntil([&] { return breeds->count() == 20; }, 5000)) << "19 built-in breeds after the first entry";
        const int mainCoon = breeds->findText(u"Maine Coon"_qs);
        // findText gives -1 for a missing name, and 0 is the entry before the breeds, so a real
        // breed must lie above 0.
        ASSERT_GT(mainCoon, 0);
        breeds->setCurrentIndex(mainCoon);
        // setCurrentIndex does not emit activated, which Qt sends only for a user's choice, so the
        // test emits it itself.
        Q_EMIT breeds->activated(mainCoon);
        // The spaces around the name are typed on purpose: the second start expects it without
        // them.
        QTest::keyClicks(setup->field(u"catteryName"_qs)->lineEdit(), u" Sunrise Cattery "_qs);
        QTest::mouseClick(setup->saveButton(), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return window.router().currentLocation() == u"/dashboard"_qs; }));
        ASSERT_TRUE(waitUntil([&] { return !services->catteryProfile->needsFirstRunSetup(); }));

        window.router().go(u"/cats"_qs);
        QCoreApplication::processEvents();
        auto* cats = shownPage<CatsScreen>(window);
        ASSERT_NE(cats, nullptr);
        EXPECT_TRUE(waitUntil([&] { return cats->shownContent() == static_cast<QWidget*>(cats->emptyState()); }));
        // Widgets waiting for deleteLater are destroyed here, while the services are still alive.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    auto services = startServices(dir);
    EXPECT_FALSE(services->catteryProfile->needsFirstRunSetup());
    const CatteryProfile& profile = services->catteryProfile->catteryProfile();
    EXPECT_EQ(profile.catteryName, u"Sunrise Cattery"_qs);
    EXPECT_EQ(profile.primaryBreedId, u"maine-coon"_qs);
    KestovaApp window(services->context(), &createRoutePage);
    EXPECT_EQ(window.router().currentLocation(), u"/dashboard"_qs);
}
