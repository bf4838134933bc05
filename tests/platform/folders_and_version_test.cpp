/*
 * Checks how folder names are made safe, how the application's data folder is built from them, how
 * the product version is split, and that the start-up code fills in the platform services. The
 * folder tests build on one another: first one name, then the joined path as plain text, then the
 * folder really made on disk. The tests that touch the disk work in temporary folders.
 */
#include "core/platform/build_package_info_service.h"
#include "core/platform/qt_folder_service.h"
#include "kestova_start.h"
#include "services/platform/app_folders.h"
#include "services/platform/app_identity.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(SafeFolderName, OneFolderNameWhateverTheText)
{
    // Separators, reserved characters and the tab become one underscore each; outer spaces and
    // trailing dots go. A name of dots alone would leave nothing, so an underscore takes its
    // place: \"..\" gives \"_\" and cannot mean the parent folder. Letters such as É stay.
    const QList<std::pair<QString, QString>> cases = {
        {u"Dunmere / Veltrane"_qs, u"Dunmere _ Veltrane"_qs},
        {u"Kestova"_qs, u"Kestova"_qs},
        {u"back\\slash"_qs, u"back_slash"_qs},
        {u"a<b>c:d\"e|f?g*h"_qs, u"a_b_c_d_e_f_g_h"_qs},
        {u"tab\there"_qs, u"tab_here"_qs},
        {u"  padded  "_qs, u"padded"_qs},
        {u"trailing dots..."_qs, u"trailing dots"_qs},
        {u"."_qs, u"_"_qs},
        {u".."_qs, u"_"_qs},
        {u""_qs, u"_"_qs},
        {u"Chatterie Étoile"_qs, u"Chatterie Étoile"_qs},
    };
    for (const auto& [name, expected] : cases) {
        SCOPED_TRACE(name.toStdString());
        const QString safe = safeFolderName(name);
        EXPECT_EQ(safe, expected);
        // Stated apart from the expected text, so a case added later with a wrong expectation
        // still cannot let a separator pass.
        EXPECT_FALSE(safe.contains(u'/'));
        EXPECT_FALSE(safe.contains(u'\\'));
    }
}

TEST(ApplicationSupportFolder, CompanyAndProductAreTwoFoldersBelowTheBase)
{
    const QString folder = applicationSupportFolderIn(u"/home/ann/.local/share"_qs, u"Dunmere / Veltrane"_qs, u"Kestova"_qs);
    EXPECT_EQ(folder, u"/home/ann/.local/share/Dunmere _ Veltrane/Kestova"_qs);
    // The base has four slashes, and company and product add one each. A slash kept from the
    // company name would make it seven.
    EXPECT_EQ(QDir(folder).absolutePath().count(u'/'), 6);
}

TEST(ApplicationSupportFolder, MadeUnderTheUsersDataFolder)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    const QString folder = QtFolderService().applicationSupportFolder();
    // A null value means the variable was not set, which differs from set but empty, so it is
    // removed rather than set to nothing. This happens before the checks, so other tests see the
    // old environment.
    if (saved.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", saved);

    EXPECT_EQ(folder, QDir(home.path()).filePath(u"Dunmere _ Veltrane/Kestova"_qs));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    // Exactly one folder below the base shows that the slash in the company name did not split it
    // into two levels.
    EXPECT_EQ(QDir(home.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{u"Dunmere _ Veltrane"_qs});
}

TEST(PackageInfo, VersionComesFromTheBuildAndSplitsAtTheFirstPlus)
{
    // These values come from the build. A new version number has to be changed here, in the checks
    // at the end of this test and in the wiring test.
    EXPECT_EQ(appProductVersion(), u"1.0.0+1"_qs);
    EXPECT_EQ(appCompanyName(), u"Dunmere / Veltrane"_qs);
    EXPECT_EQ(appProductName(), u"Kestova"_qs);

    struct Case {
        QString product, version, build;
    };
    // Only the first plus divides: 1.0.0+1+extra gives version 1.0.0 and build 1+extra. Without a
    // plus the whole text is the version and the build number stays empty.
    const QList<Case> cases = {
        {u"1.0.0+1"_qs, u"1.0.0"_qs, u"1"_qs},
        {u"2.3.4"_qs, u"2.3.4"_qs, u""_qs},
        {u"1.0.0+1+extra"_qs, u"1.0.0"_qs, u"1+extra"_qs},
        {u""_qs, u""_qs, u""_qs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product.toStdString());
        const PackageInfo info = BuildPackageInfoService(c.product).packageInfo().result();
        EXPECT_EQ(info.productVersion, c.product);
        EXPECT_EQ(info.version, c.version);
        EXPECT_EQ(info.buildNumber, c.build);
    }
    const PackageInfo current = BuildPackageInfoService().packageInfo().result();
    EXPECT_EQ(current.version, u"1.0.0"_qs);
    EXPECT_EQ(current.buildNumber, u"1"_qs);
}

TEST(PlatformWiring, TheStartGivesEveryScreenTheRealServices)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Both files lie in the temporary folder, away from the user's own data. The folder is
    // declared before the services, so they are destroyed first and it is removed afterwards.
    StartOptions options;
    options.databaseFile = dir.filePath(u"kestova.sqlite"_qs);
    options.preferencesFile = dir.filePath(u"preferences.ini"_qs);
    auto services = buildKestovaServices(options);
    const PlatformServices platform = services->context().platform;
    EXPECT_TRUE(platform.print);
    EXPECT_TRUE(platform.pdfShare);
    EXPECT_TRUE(platform.fileDialogs);
    EXPECT_TRUE(platform.picturePicker);
    // These two are dereferenced below, so a missing one must end the test here; for the four
    // above, presence is all that is checked.
    ASSERT_TRUE(platform.folders);
    ASSERT_TRUE(platform.packageInfo);
    EXPECT_EQ(platform.packageInfo->packageInfo().result().productVersion, u"1.0.0+1"_qs);
    EXPECT_EQ(platform.folders->temporaryFolder(), QDir::tempPath());
}
