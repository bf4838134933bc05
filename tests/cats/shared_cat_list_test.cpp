/*
 * Opens the cat list and the compatibility tool together over a real database file and checks that
 * they share a single query. Each write goes through the repository, and the test then waits until
 * the model and the pickers show it. The count of open queries is taken before the screens exist,
 * compared while both are open, and compared again after both are gone.
 */
#include "kestova_start.h"

#include "core/routing/app_router.h"
#include "core/theme/app_fonts.h"
#include "core/theme/apply_app_theme.h"
#include "l10n/app_localizations_en.h"
#include "presentation/cats/cats_screen.h"
#include "presentation/cats/parts/cat_list_model.h"
#include "presentation/genetics/breeding_compatibility_screen.h"
#include "presentation/parts/card_list_view.h"
#include "presentation/parts/cat_picker.h"
#include "presentation/parts/drop_down.h"
#include "services/database/app_database.h"
#include "services/database/sql_cat_repository.h"

#include "backup/await_future.h"
#include "support/wait_until.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The entries are resolved in the language in force, which the test sets to English, and include
// the leading "Select cat".
QStringList offered(CatPicker* picker)
{
    QStringList names;
    for (const DropDownItem& item : picker->dropDown()->items())
        names.append(item.text.resolve());
    return names;
}

QStringList listed(const CatsScreen& screen)
{
    QStringList names;
    for (int row = 0; row < screen.model()->rowCount(); ++row)
        names.append(screen.model()->index(row).data(Qt::DisplayRole).toString());
    return names;
}

// The fixed times make two calls with the same arguments give equal records, so a stored cat can
// be compared with a fresh one. One weight entry is included to show whether a write keeps the
// history.
Cat cat(const char* id, const char* name, Sex sex)
{
    const QDateTime at(QDate(2024, 3, 1), QTime(10, 0));
    Cat c{.id = QString::fromUtf8(id), .registeredName = QString::fromUtf8(name), .sex = sex,
          .notes = u"Calm at shows"_qs, .createdAt = at, .updatedAt = at};
    c.weightHistory = {{.date = at, .weightKg = 4.2}};
    return c;
}

}  // namespace

// The cat list and the pickers of the compatibility tool, open at once over the file.
TEST(SharedCatList, ScreensShowingTheCatsShareOneQueryAndEveryWriteReachesThemAll)
{
    registerAppFonts();
    applyAppTheme(AppTheme::light());
    AppLocalizations::setCurrent(std::make_shared<AppLocalizationsEn>());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto services = buildKestovaServices({dir.filePath(u"kestova.sqlite"_qs), dir.filePath(u"prefs.ini"_qs),
                                          dir.filePath(u"photos"_qs)});
    // The preparation must be finished before the first cat is written and before queries are
    // counted.
    awaitFuture(prepareKestovaData(*services));
    awaitFuture(services->cats->upsert(cat("c-anna", "Anna", Sex::male)));

    AppRouter router([] { return false; });
    AppContext context = services->context();
    context.router = &router;
    // Taken after the setup, so that the difference counts only what the screens open.
    const int queriesBefore = services->database->openQueryCount();
    {
        // Both screens live in this inner block, so they are gone before the last check while the
        // services they use still exist.
        CatsScreen list(context);
        BreedingCompatibilityScreen pairing(context, std::nullopt, std::nullopt);
        list.show();
        pairing.show();
        // The picker has two items with one cat, because "Select cat" is an item too. Anna is male
        // and so is offered as a sire.
        ASSERT_TRUE(waitUntil([&] { return list.model()->rowCount() == 1 && pairing.sirePicker()->dropDown()->items().size() == 2; }));
        EXPECT_EQ(services->database->openQueryCount() - queriesBefore, 1);

        awaitFuture(services->cats->upsert(cat("c-bella", "Bella", Sex::female)));
        // Bella is female: the list grows to two rows and the dam picker to two items, while the
        // sire picker keeps its own two.
        ASSERT_TRUE(waitUntil([&] { return list.model()->rowCount() == 2 && pairing.damPicker()->dropDown()->items().size() == 2; }));
        EXPECT_EQ(listed(list), (QStringList{"Anna", "Bella"}));
        EXPECT_EQ(offered(pairing.sirePicker()), (QStringList{"Select cat", "Anna"}));
        EXPECT_EQ(offered(pairing.damPicker()), (QStringList{"Select cat", "Bella"}));

        // The star of the list stores the whole record with the new mark.
        emit list.listView()->trailingClicked(list.model()->index(1));
        // Row 1 is Bella. The mark is awaited in the model, so it has come back through the shared
        // query before the record is read.
        ASSERT_TRUE(waitUntil([&] { return list.model()->index(1).data(CatListModel::FavoriteRole).toBool(); }));
        const std::optional<Cat> stored = awaitFuture(services->cats->getById(u"c-bella"_qs));
        ASSERT_TRUE(stored);
        // Built again from the same arguments, this is the record as it was before the star, so
        // only the mark and the update time may differ.
        const Cat written = cat("c-bella", "Bella", Sex::female);
        EXPECT_TRUE(stored->isFavorite);
        EXPECT_EQ(stored->notes, written.notes);
        ASSERT_EQ(stored->weightHistory.size(), 1);
        EXPECT_EQ(stored->weightHistory.first().weightKg, 4.2);
        EXPECT_EQ(stored->createdAt, written.createdAt);
        EXPECT_GT(stored->updatedAt, written.updatedAt);

        awaitFuture(services->cats->remove(u"c-anna"_qs));
        // With Anna removed, only "Select cat" is left for the sire.
        ASSERT_TRUE(waitUntil([&] { return list.model()->rowCount() == 1 && pairing.sirePicker()->dropDown()->items().size() == 1; }));
        EXPECT_EQ(listed(list), QStringList{"Bella"});
    }
    // The query ends with the last screen that showed it.
    EXPECT_TRUE(waitUntil([&] { return services->database->openQueryCount() == queriesBefore; }));
}
