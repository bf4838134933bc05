/*
 * Opens the screen of recommended health tests for a breed and checks its title, grouping,
 * language fallback and empty state. Each test first fills the fake breed repository, then opens
 * the screen by breed id and waits until loading ends, because the data arrives asynchronously.
 * Expected texts are taken from the localization classes instead of being spelled out.
 */
#include "health_test_support.h"

#include "presentation/genetics/breed_recommended_tests_screen.h"
#include "presentation/parts/empty_state.h"

namespace {

// Without a French name the optional stays empty, which is what the fallback test relies on.
RecommendedHealthTest test(const char* en, RecommendedTestCategory category, std::optional<QString> fr = std::nullopt)
{
    return RecommendedHealthTest{.name = LocalizedText{.en = QString::fromUtf8(en), .fr = std::move(fr)},
                                 .category = category, .source = u"Laboklin"_qs};
}

// The two names differ only in the case of the C, enough to tell from the title which language was
// used.
Breed breed(const char* id, QList<RecommendedHealthTest> tests)
{
    return Breed{.id = QString::fromUtf8(id), .name = LocalizedText{.en = u"Maine Coon"_qs, .fr = u"Maine coon"_qs},
                 .recommendedHealthTests = std::move(tests)};
}

class BreedTests : public HealthTest {};

}  // namespace

TEST_F(BreedTests, GroupsTestsByCategoryWithoutEmptyHeadings)
{
    using enum RecommendedTestCategory;
    // An optional test is listed first on purpose: the screen still has to put the registry group
    // on top and keep the given order within each group.
    fake.repositories.breeds.setRecords({breed("maine-coon", {test("Hip screening", additionalOptional),
                                                              test("HCM DNA test", registryRequired),
                                                              test("SMA DNA test", registryRequired),
                                                              test("Echocardiogram", additionalOptional)})});
    BreedRecommendedTestsScreen screen(context, u"maine-coon"_qs);
    ASSERT_TRUE(waitUntil([&] { return !screen.isLoading(); }));
    const AppLocalizationsEn en;
    EXPECT_EQ(screen.title(), en.breedTestsScreenTitle() + u" — Maine Coon"_qs);
    // Headings carry a "# " prefix in shownTexts(). The exact list also proves that categories
    // without tests get no heading.
    EXPECT_EQ(screen.shownTexts(),
              (QStringList{u"# "_qs + en.breedTestsCategoryRegistryRequired(), u"HCM DNA test"_qs, u"SMA DNA test"_qs,
                           u"# "_qs + en.breedTestsCategoryAdditionalOptional(), u"Hip screening"_qs,
                           u"Echocardiogram"_qs}));
    EXPECT_EQ(screen.disclaimer(), en.breedTestsDisclaimer());
}

TEST_F(BreedTests, FrenchNamesFallBackToEnglish)
{
    using enum RecommendedTestCategory;
    fake.repositories.breeds.setRecords({breed("maine-coon", {test("HCM DNA test", registryRequired, u"Test ADN HCM"_qs),
                                                              test("SMA DNA test", registryRequired)})});
    BreedRecommendedTestsScreen screen(context, u"maine-coon"_qs);
    ASSERT_TRUE(waitUntil([&] { return !screen.isLoading(); }));
    // The language changes after loading, so the open screen has to rebuild its texts.
    switchToFrench(&screen);
    const AppLocalizationsFr fr;
    EXPECT_EQ(screen.title(), fr.breedTestsScreenTitle() + u" — Maine coon"_qs);
    // The first test has a French name and shows it; the second has none and keeps its English one
    // beneath the French heading.
    EXPECT_EQ(screen.shownTexts(),
              (QStringList{u"# "_qs + fr.breedTestsCategoryRegistryRequired(), u"Test ADN HCM"_qs, u"SMA DNA test"_qs}));
}

TEST_F(BreedTests, EmptyListAndUnknownBreedEndTheWait)
{
    // The breed exists but has no tests, so the wait ends in the empty state and the disclaimer is
    // left out.
    fake.repositories.breeds.setRecords({breed("sphynx", {})});
    BreedRecommendedTestsScreen empty(context, u"sphynx"_qs);
    ASSERT_TRUE(waitUntil([&] { return !empty.isLoading(); }));
    EXPECT_TRUE(empty.showsEmptyState());
    EXPECT_EQ(empty.emptyState()->title(), AppLocalizationsEn().breedTestsEmptyTitle());
    EXPECT_TRUE(empty.disclaimer().isEmpty());

    // An id that matches no breed must also end loading; otherwise the wait would time out.
    BreedRecommendedTestsScreen unknown(context, u"no-such-breed"_qs);
    ASSERT_TRUE(waitUntil([&] { return !unknown.isLoading(); }));
    EXPECT_TRUE(unknown.showsEmptyState());
    // With no breed found, the title has no dash and name after it.
    EXPECT_EQ(unknown.title(), AppLocalizationsEn().breedTestsScreenTitle());
}
