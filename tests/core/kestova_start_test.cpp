/*
 * Starts the services on files in a temporary folder and follows the start from building them to
 * the first window. Building leaves the database file uncreated; prepareKestovaData then gives a
 * future that has to finish before the data is read or the window is made. A failed preparation
 * travels in that future and is thrown to the caller that waits on it.
 */
#include "kestova_start.h"

#include "core/app/kestova_app.h"
#include "core/parts/app_shell.h"
#include "presentation/route_pages.h"

#include "core/settings/cattery_profile_controller.h"
#include "services/database/sql_breed_repository.h"
#include "support/wait_until.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(KestovaStart, FirstStartCreatesTheDatabaseSeedsBreedsAndDueSetup)
{
    QTemporaryDir dir;
    // The docs folder does not exist yet, so the start has to create the folder as well as the
    // file.
    const QString file = dir.filePath(u"docs/kestova.sqlite"_qs);
    auto services = buildKestovaServices({file, dir.filePath(u"prefs.ini"_qs)});
    EXPECT_FALSE(QFile::exists(file)) << "nothing is opened before the first statement";
    auto ready = prepareKestovaData(*services);
    ASSERT_TRUE(waitUntil([&] { return ready.isFinished(); }, 10000));
    // A failed future counts as finished too. This call rethrows its exception, so a failed start
    // ends the test here.
    ready.waitForFinished();
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_TRUE(services->catteryProfile->needsFirstRunSetup());

    // A search with no text must find 19 breeds in the new database, none of them inserted by this
    // test.
    auto breeds = services->breeds->search(QString());
    ASSERT_TRUE(waitUntil([&] { return breeds.isFinished(); }, 10000));
    EXPECT_EQ(breeds.result().size(), 19);
}

TEST(KestovaStart, AFolderThatCannotBeMadeFailsTheStart)
{
    QTemporaryDir dir;
    // A plain file named docs takes the place of the folder, so no database file can be made
    // beneath it.
    QFile blocker(dir.filePath(u"docs"_qs));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    auto services = buildKestovaServices({dir.filePath(u"docs/kestova.sqlite"_qs), dir.filePath(u"prefs.ini"_qs)});
    auto ready = prepareKestovaData(*services);
    ASSERT_TRUE(waitUntil([&] { return ready.isFinished(); }, 10000));
    EXPECT_THROW(ready.waitForFinished(), std::exception);
}

TEST(KestovaStart, TheWindowShowsTheSetupFirstAndTheDashboardInTheRailOnceSkipped)
{
    QTemporaryDir dir;
    auto services = buildKestovaServices({dir.filePath(u"kestova.sqlite"_qs), dir.filePath(u"prefs.ini"_qs)});
    auto ready = prepareKestovaData(*services);
    ASSERT_TRUE(waitUntil([&] { return ready.isFinished(); }, 10000));
    // The window works on the context of services, which is declared earlier and therefore
    // destroyed after the window.
    KestovaApp window(services->context(), &createRoutePage, [](AppContext& c) -> SectionHost* { return new AppShell(c); });
    window.resize(1280, 800);
    window.show();
    EXPECT_EQ(window.router().currentLocation(), u"/setup"_qs);
    window.grab().save(QStringLiteral(KESTOVA_TEST_OUTPUT_DIR "/window-first-start.png"));

    services->catteryProfile->markSetupPrompted();
    ASSERT_TRUE(waitUntil([&] { return window.router().currentLocation() == u"/dashboard"_qs; }));
    // Lets events left over from the page switch run before the shell is looked up and the picture
    // is taken.
    QCoreApplication::processEvents();
    EXPECT_NE(window.findChild<AppShell*>(), nullptr);
    window.grab().save(QStringLiteral(KESTOVA_TEST_OUTPUT_DIR "/window-dashboard.png"));
}
