/*
 * Checks the cat list model: which cats a search text and a favourites switch let through, how a
 * new delivery changes the shown rows, and what a row shows through its roles. Tests load
 * summaries with setCats, set a filter where one is needed and read the rows back through the
 * model's index and data calls. They run without a fixture, so the one that compares texts sets
 * the language itself.
 */
#include "presentation/cats/parts/cat_list_model.h"

#include "l10n/app_localizations_en.h"
#include "l10n/app_localizations_fr.h"
#include "presentation/parts/card_list_delegate.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

CatSummary cat(const char* id, const char* registeredName, std::optional<QString> callName = std::nullopt,
        bool favorite = false)
{
    return CatSummary{.id = QString::fromUtf8(id), .registeredName = QString::fromUtf8(registeredName),
               .callName = std::move(callName), .isFavorite = favorite};
}

// In the delivered order (registered name ascending).
QList<CatSummary> cattery()
{
    // Chosen to separate the rules: c1, c3 and c5 are favourites, c2 has no call name, c3 has an
    // empty one, and c4 can be found as "smo" only by its call name.
    return {
        cat("c1", "Aria of Kestova", u"Mimi"_qs, true),
        cat("c2", "Bella Notte", std::nullopt),
        cat("c3", "Caramel Sky", u""_qs, true),
        cat("c4", "Dusty Miller", u"Smokey"_qs),
        cat("c5", "Ébène du Bois", u"Nox"_qs, true),
    };
}

QStringList shownIds(const CatListModel& model)
{
    QStringList ids;
    for (int row = 0; row < model.rowCount(); ++row)
        ids.append(model.index(row).data(CatListModel::CatIdRole).toString());
    return ids;
}

}  // namespace

TEST(CatListFilter, SearchAndFavouritesRules)
{
    struct Case {
        const char* typed;
        bool favoritesOnly;
        QStringList expected;
    };
    // Worked example: "a" finds c1, c2 and c3 by their registered names, while "Dusty Miller",
    // "Smokey", "Ébène du Bois" and "Nox" hold no a. With the favourites switch a cat must pass
    // both conditions, so "smokey" then gives nothing.
    const Case cases[] = {
        {"", false, {"c1", "c2", "c3", "c4", "c5"}},
        {"   ", false, {"c1", "c2", "c3", "c4", "c5"}},      // only spaces: no query
        {"", true, {"c1", "c3", "c5"}},
        {" \t ", true, {"c1", "c3", "c5"}},
        {"aria", false, {"c1"}},
        {"ARIA", false, {"c1"}},                               // case-blind on both sides
        {"  aRiA  ", false, {"c1"}},                           // spaces around are dropped
        {"kestova", false, {"c1"}},                            // anywhere inside the name
        {"mimi", false, {"c1"}},                               // call name
        {"smo", false, {"c4"}},
        {"a", false, {"c1", "c2", "c3"}},
        {"bella notte", false, {"c2"}},                        // inner space kept
        {"bellanotte", false, {}},
        {"ébène", false, {"c5"}},                              // non-ASCII lower-casing
        {"ÉBÈNE", false, {"c5"}},
        {"nox", true, {"c5"}},                                 // favourite and matching
        {"smokey", true, {}},                                  // matches but not a favourite
        {"sky", true, {"c3"}},                                 // empty call name: registered name
        {"caramel sky ", false, {"c3"}},
        {"maine", false, {}},
        {"c1", false, {}},                                     // the id is not searched
    };
    // One model serves the whole table, so each filter must select from the full list again and
    // not from the rows the last one left.
    CatListModel model;
    model.setCats(cattery());
    for (const Case& c : cases) {
        model.setFilter({CatListFilter::normalizedQuery(QString::fromUtf8(c.typed)), c.favoritesOnly});
        EXPECT_EQ(shownIds(model), c.expected) << '"' << c.typed << "\" favouritesOnly=" << c.favoritesOnly;
    }
}

TEST(CatListFilter, QueryIsMatchedAsTypedNotTrimmedAgainstTheNames)
{
    // A name with spaces around it is compared untrimmed: the spaces belong to the name.
    CatListModel model;
    model.setCats({cat("c1", " Luna ", u"  "_qs), cat("c2", "Lunaria")});
    // normalizedQuery drops the outer space, and "luna" is in both names. The raw "luna " is in "
    // Luna " but not in "Lunaria", where an r follows.
    model.setFilter({CatListFilter::normalizedQuery(u"luna "_qs), false});
    EXPECT_EQ(shownIds(model), (QStringList{"c1", "c2"}));
    model.setFilter({u"luna "_qs, false});  // an untrimmed query would find the padded name only
    EXPECT_EQ(shownIds(model), QStringList{"c1"});
}

TEST(CatListModel, NewDeliveryKeepsTheFilterAndUpdatesRowsInPlaceWhenTheyStay)
{
    CatListModel model;
    EXPECT_FALSE(model.hasCats());
    // An empty delivery is still a delivery: hasCats turns true although there are no rows, which
    // tells an empty cattery from a list not yet received.
    model.setCats({});
    EXPECT_TRUE(model.hasCats());
    EXPECT_EQ(model.rowCount(), 0);

    model.setCats(cattery());
    model.setFilter({u"a"_qs, false});
    ASSERT_EQ(shownIds(model), (QStringList{"c1", "c2", "c3"}));

    // The spies start after the filter is set, so they count only what later calls cause. Making
    // c2 a favourite leaves c1, c2 and c3 in place, which must give one dataChanged and no reset.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    QList<CatSummary> toggled = cattery();
    toggled[1].isFavorite = true;
    model.setCats(toggled);
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_TRUE(model.index(1).data(CatListModel::FavoriteRole).toBool());

    // With favourites only, unmarking a favourite drops its row at once.
    model.setFilter({u"a"_qs, true});
    // All three matches are favourites by now, c2 through the change above. Unmarking c1 must
    // leave c2 and c3 without another setFilter call.
    ASSERT_EQ(shownIds(model), (QStringList{"c1", "c2", "c3"}));
    toggled[0].isFavorite = false;
    model.setCats(toggled);
    EXPECT_EQ(shownIds(model), (QStringList{"c2", "c3"}));
    EXPECT_EQ(model.filter().query, u"a"_qs);
}

TEST(CatListModel, RowsShowTheTileOfEachCat)
{
    AppLocalizations::setCurrent(std::make_shared<AppLocalizationsEn>());
    // The date is passed to setCats, so the ages do not depend on the clock. On 2024-06-15 a birth
    // on 2020-06-16 gives 3 years, as the fourth birthday is a day away, and one on 2023-06-15
    // gives exactly 1.
    const QDate today(2024, 6, 15);
    const QDateTime midnight(QDate(2020, 1, 1), QTime(0, 0));
    const QList<CatSummary> cats = {
        CatSummary{.id = u"a"_qs, .registeredName = u"A"_qs, .dateOfBirth = QDateTime(today, QTime(8, 0))},
        CatSummary{.id = u"b"_qs, .registeredName = u"B"_qs, .dateOfBirth = QDateTime(QDate(2020, 6, 16), QTime(0, 0))},
        CatSummary{.id = u"c"_qs, .registeredName = u"C"_qs, .callName = u""_qs,
            .dateOfBirth = QDateTime(QDate(2023, 6, 15), QTime(0, 0)), .isFavorite = true},
        CatSummary{.id = u"d"_qs, .registeredName = u"D"_qs, .callName = u"Dot"_qs, .sex = Sex::female,
            .photoPath = u"/photos/d.jpg"_qs, .isRetired = true},
        CatSummary{.id = u"e"_qs, .registeredName = u"E"_qs, .sex = Sex::female, .dateOfBirth = midnight},
    };
    struct Row {
        const char* title;
        const char* subtitle;
        const char* avatarGlyph;
        QRgb avatarBackground;
        const char* chip;
        const char* star;
        const char* tip;
    };
    // A, B and C name no sex and are expected as male. C's empty call name falls back to the
    // registered name, while D shows its call name. D's photo removes the glyph, but the
    // background is still the one E has as a female.
    const Row expected[] = {
        {"A", "0 years", "male", 0xFF2E1450, "", "star_border", "Add to favourites"},        // born today
        {"B", "3 years", "male", 0xFF2E1450, "", "star_border", "Add to favourites"},        // birthday tomorrow
        {"C", "1 year", "male", 0xFF2E1450, "", "star", "Remove from favourites"},           // birthday today
        {"Dot", "Age unknown", "", 0xFF765010, "Retired", "star_border", "Add to favourites"},  // photo: no sign
        {"E", "4 years", "female", 0xFF765010, "", "star_border", "Add to favourites"},
    };
    CatListModel model;
    model.setCats(cats, today);
    ASSERT_EQ(model.rowCount(), 5);
    for (int row = 0; row < 5; ++row) {
        const QModelIndex i = model.index(row);
        const Row& e = expected[row];
        EXPECT_EQ(i.data(CardListDelegate::TitleRole).toString(), QString::fromUtf8(e.title)) << row;
        EXPECT_EQ(i.data(CardListDelegate::SubtitleRole).toString(), QString::fromUtf8(e.subtitle)) << row;
        EXPECT_EQ(i.data(CardListDelegate::AvatarGlyphRole).toString(), QString::fromUtf8(e.avatarGlyph)) << row;
        EXPECT_EQ(i.data(CardListDelegate::AvatarBackgroundRole).value<QColor>().rgba(), e.avatarBackground) << row;
        EXPECT_EQ(i.data(CardListDelegate::AvatarForegroundRole).value<QColor>(), QColor(Qt::white)) << row;
        EXPECT_EQ(i.data(CardListDelegate::ChipTextRole).toString(), QString::fromUtf8(e.chip)) << row;
        EXPECT_EQ(i.data(CardListDelegate::TrailingGlyphRole).toString(), QString::fromUtf8(e.star)) << row;
        EXPECT_EQ(i.data(CardListDelegate::TrailingToolTipRole).toString(), QString::fromUtf8(e.tip)) << row;
    }
    EXPECT_EQ(model.index(3).data(CardListDelegate::PhotoPathRole).toString(), u"/photos/d.jpg"_qs);

    // Texts follow the catalog at paint time.
    AppLocalizations::setCurrent(std::make_shared<AppLocalizationsFr>());
    // The model gets no call between the language switch and these reads, so the texts must be
    // looked up inside data() and not stored by setCats.
    EXPECT_EQ(model.index(3).data(CardListDelegate::ChipTextRole).toString(), AppLocalizationsFr().catsRetired());
    EXPECT_EQ(model.index(1).data(CardListDelegate::SubtitleRole).toString(), AppLocalizationsFr().catsAgeYears(3));
    // The catalog is global, so tests run later in this process would otherwise start in French.
    AppLocalizations::setCurrent(std::make_shared<AppLocalizationsEn>());
}
