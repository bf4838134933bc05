/*
 * Drives the cat list screen through its widgets, over a fake repository and a router, and checks
 * what is shown, stored and opened. Most tests put records into the repository, call open() to
 * build the screen and wait for the list, then type or click. Filter changes are checked directly
 * after the input, while anything that passes through the repository is waited for. Where the
 * point is that nothing changes, the test waits for idle instead, as there is no new state to wait
 * for.
 */
#include "cats_test_support.h"

#include "core/routing/app_routes.h"
#include "presentation/cats/cats_screen.h"
#include "presentation/cats/parts/cat_list_model.h"
#include "presentation/common/app_bar.h"
#include "presentation/parts/card_list_delegate.h"
#include "presentation/parts/card_list_view.h"
#include "presentation/parts/empty_state.h"
#include "presentation/parts/extended_fab.h"

#include <QLineEdit>
#include "presentation/parts/busy_indicator.h"
#include "presentation/parts/filter_chip.h"
#include "support/settle_watch.h"

#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <stdexcept>

namespace {

// Creation and update lie a month apart and in the past, so a write that should renew only the
// second can be told from one that touches both.
const QDateTime kCreated(QDate(2023, 2, 1), QTime(9, 30));
const QDateTime kUpdated(QDate(2023, 3, 1), QTime(9, 30));

// Fills breed, notes, birth date and both times as well as the names, so that a write that loses a
// field is noticed.
Cat cat(const char* id, const char* registeredName, std::optional<QString> callName = std::nullopt,
        bool favorite = false)
{
    return Cat{.id = QString::fromUtf8(id), .registeredName = QString::fromUtf8(registeredName),
               .callName = std::move(callName), .breedId = u"maine-coon"_qs,
               .dateOfBirth = QDateTime(QDate(2021, 4, 2), QTime(0, 0)), .notes = u"Gentle"_qs,
               .isFavorite = favorite, .createdAt = kCreated, .updatedAt = kUpdated};
}

class CatsScreenFlow : public CatsScreenTest {
protected:
    // Records must be in the repository before this is called, because it returns only when the
    // model has cats or the wait fails.
    void open()
    {
        screen = std::make_unique<CatsScreen>(context);
        screen->resize(480, 720);
        screen->show();
        ASSERT_TRUE(waitUntil([&] { return screen->model()->hasCats(); }));
    }

    QStringList shownIds() const
    {
        QStringList ids;
        for (int row = 0; row < screen->model()->rowCount(); ++row)
            ids.append(screen->model()->index(row).data(CatListModel::CatIdRole).toString());
        return ids;
    }
    // Looks the row up anew on each call, since a write or a filter can move or remove it. An
    // unknown id gives an invalid index, whose data reads as false or as an empty string.
    QModelIndex rowOf(const QString& id) const
    {
        for (int row = 0; row < screen->model()->rowCount(); ++row)
            if (screen->model()->index(row).data(CatListModel::CatIdRole).toString() == id)
                return screen->model()->index(row);
        return {};
    }
    // Item views take mouse input on their viewport, and visualRect gives its positions in the
    // same coordinates, so the point needs no mapping.
    void click(const QPoint& at)
    {
        QTest::mouseClick(screen->listView()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }
    // Asks the delegate for its own geometry, so the click follows the star if the card layout
    // changes.
    QPoint starOf(const QString& id) const
    {
        return CardListDelegate::trailingRect(screen->listView()->visualRect(rowOf(id))).center();
    }
    // A point 90 pixels in from the card's left edge and at half height, away from the star at the
    // trailing end.
    QPoint cardOf(const QString& id) const
    {
        const QRect card = CardListDelegate::cardRect(screen->listView()->visualRect(rowOf(id)));
        return {card.left() + 90, card.center().y()};
    }

    // Being a member of the derived fixture, the screen is destroyed before the members of the
    // base fixtures that it works with.
    std::unique_ptr<CatsScreen> screen;
};

}  // namespace

TEST_F(CatsScreenFlow, ProgressUntilTheListArrivesThenTheListOrThePlaceholder)
{
    cats.setRecords({cat("c1", "Aria"), cat("c2", "Bella")});
    screen = std::make_unique<CatsScreen>(context);
    EXPECT_EQ(screen->findChild<AppBar*>()->title(), u"My Cats"_qs);
    // The records are already stored, yet the constructor returns with the progress indicator up:
    // the list arrives only once events are processed.
    EXPECT_TRUE(qobject_cast<BusyIndicator*>(screen->shownContent()));
    ASSERT_TRUE(waitUntil([&] { return screen->shownContent() == screen->listView(); }));
    EXPECT_EQ(shownIds(), (QStringList{"c1", "c2"}));

    // A search that leaves none shows the same placeholder as an empty cattery.
    QTest::keyClicks(screen->searchField(), u"zz"_qs);
    // No wait is needed here, as the filter runs within the key events.
    EXPECT_EQ(screen->shownContent(), screen->emptyState());
    EXPECT_EQ(screen->emptyState()->title(), u"No cats yet"_qs);
    EXPECT_EQ(screen->emptyState()->body(), u"Add your first cat to get started."_qs);
    screen->searchField()->clear();
    EXPECT_EQ(screen->shownContent(), screen->listView());

    cats.setRecords({});
    ASSERT_TRUE(waitUntil([&] { return screen->shownContent() == screen->emptyState(); }));
}

TEST_F(CatsScreenFlow, AFailedReadKeepsWhatIsShown)
{
    // A list query that has delivered nothing yet.
    struct PendingCats : FakeCatRepository {
        // The test holds this handle and decides when a list or an error comes out of the query.
        std::shared_ptr<ObservableValue<QList<Cat>>> list = ObservableValue<QList<Cat>>::create();
        Observable<QList<Cat>> watchAll() override { return list->observable(); }
    } pending;
    // The replacement goes into the context before the screen is built, so that the screen watches
    // this query and not the fixture's.
    context.data.catRepository = &pending;
    screen = std::make_unique<CatsScreen>(context);
    const auto error = std::make_exception_ptr(std::runtime_error("disk I/O error"));

    pending.list->fail(error);
    // With no list delivered yet, the error must leave the progress indicator up, and not bring
    // the placeholder that would claim there are no cats.
    ASSERT_TRUE(SettleWatch::waitIdle());
    EXPECT_TRUE(qobject_cast<BusyIndicator*>(screen->shownContent()));

    pending.list->set({cat("c1", "Aria")});
    ASSERT_TRUE(waitUntil([&] { return screen->shownContent() == screen->listView(); }));
    // The same error after a list has arrived must not clear the rows.
    pending.list->fail(error);
    ASSERT_TRUE(SettleWatch::waitIdle());
    EXPECT_EQ(screen->shownContent(), screen->listView());
    EXPECT_EQ(shownIds(), QStringList{"c1"});
}

TEST_F(CatsScreenFlow, TypingAndTheChipNarrowTheList)
{
    cats.setRecords({cat("c1", "Aria of Kestova", u"Mimi"_qs, true), cat("c2", "Bella Notte", u""_qs),
                     cat("c3", "Mimosa Sky", std::nullopt, false), cat("c4", "Zorro", u"Mio"_qs, true)});
    open();
    // The blanks around the text and its case do not count, so this searches for "mi". It finds c1
    // by the call name Mimi, c3 by the registered name Mimosa Sky and c4 by the call name Mio;
    // Bella Notte has it nowhere.
    QTest::keyClicks(screen->searchField(), u"  MI "_qs);
    EXPECT_EQ(shownIds(), (QStringList{"c1", "c3", "c4"}));
    QTest::mouseClick(screen->favoritesChip(), Qt::LeftButton);
    EXPECT_TRUE(screen->favoritesChip()->isChecked());
    // Both conditions hold together: c3 matches the text but is no favourite.
    EXPECT_EQ(shownIds(), (QStringList{"c1", "c4"}));
    screen->searchField()->clear();
    EXPECT_EQ(shownIds(), (QStringList{"c1", "c4"}));
    QTest::mouseClick(screen->favoritesChip(), Qt::LeftButton);
    EXPECT_EQ(shownIds(), (QStringList{"c1", "c2", "c3", "c4"}));
}

TEST_F(CatsScreenFlow, AChangedFilterShowsTheListFromItsTop)
{
    QList<Cat> many;
    // Gives c00 to c39 with the even ones as favourites, so twenty rows remain under the chip. The
    // temporary byte arrays live until the append is done, which keeps the pointers passed to
    // cat() valid.
    for (int i = 0; i < 40; ++i)
        many.append(cat(QStringLiteral("c%1").arg(i, 2, 10, QLatin1Char('0')).toUtf8().constData(),
                        QStringLiteral("Cat %1").arg(i, 2, 10, QLatin1Char('0')).toUtf8().constData(), std::nullopt,
                        i % 2 == 0));
    cats.setRecords(many);
    open();
    QScrollBar* bar = screen->listView()->verticalScrollBar();
    // The changes build on each other, so their order matters. "Cat" matches all forty names, then
    // the chip leaves twenty, then all forty return, then the text goes. The list must go to its
    // top even when the set of rows stays the same.
    const std::function<void()> changes[] = {
        [&] { QTest::keyClicks(screen->searchField(), u"Cat"_qs); },
        [&] { QTest::mouseClick(screen->favoritesChip(), Qt::LeftButton); },
        [&] { QTest::mouseClick(screen->favoritesChip(), Qt::LeftButton); },
        [&] { screen->searchField()->clear(); },
    };
    for (const auto& change : changes) {
        bar->setValue(bar->maximum() / 2);
        // Without a list that is really scrolled, the check for zero below would prove nothing.
        ASSERT_GT(bar->value(), 0);
        change();
        QCoreApplication::processEvents();
        EXPECT_EQ(bar->value(), 0);
    }
}

TEST_F(CatsScreenFlow, TheStarWritesTheCatAndTheListFollowsTheWrite)
{
    cats.setRecords({cat("c1", "Aria", u"Mimi"_qs, true), cat("c2", "Bella")});
    open();
    // The bound lies one second back, so a stored time cut to whole seconds would still pass.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);

    click(starOf(u"c2"_qs));
    ASSERT_TRUE(waitUntil([&] { return rowOf(u"c2"_qs).data(CatListModel::FavoriteRole).toBool(); }));
    EXPECT_EQ(cats.upsertCount, 1);
    // The star writes a complete cat and not just the mark, so every other field must come through
    // unchanged, apart from the update time.
    const Cat stored = *cats.find(u"c2"_qs);
    EXPECT_TRUE(stored.isFavorite);
    EXPECT_GE(stored.updatedAt, before);
    EXPECT_EQ(stored.createdAt, kCreated);
    EXPECT_EQ(stored.registeredName, u"Bella"_qs);
    EXPECT_EQ(stored.breedId, u"maine-coon"_qs);
    EXPECT_EQ(stored.notes, u"Gentle"_qs);
    EXPECT_EQ(stored.dateOfBirth, QDateTime(QDate(2021, 4, 2), QTime(0, 0)));
    EXPECT_EQ(rowOf(u"c2"_qs).data(CardListDelegate::TrailingGlyphRole).toString(), u"star"_qs);
    EXPECT_EQ(rowOf(u"c2"_qs).data(CardListDelegate::TrailingToolTipRole).toString(), u"Remove from favourites"_qs);
    EXPECT_EQ(router.currentLocation(), u"/cats"_qs);  // the star does not open the cat

    // With favourites only and a search, unmarking drops the cat at once; the search stays.
    QTest::mouseClick(screen->favoritesChip(), Qt::LeftButton);
    QTest::keyClicks(screen->searchField(), u"a"_qs);
    // Both cats are favourites by now and both names contain an "a", so the next click alone
    // decides which one leaves.
    ASSERT_EQ(shownIds(), (QStringList{"c1", "c2"}));
    click(starOf(u"c1"_qs));
    ASSERT_TRUE(waitUntil([&] { return shownIds() == QStringList{"c2"}; }));
    EXPECT_FALSE(cats.find(u"c1"_qs)->isFavorite);
    EXPECT_EQ(cats.find(u"c1"_qs)->callName, u"Mimi"_qs);
    EXPECT_EQ(screen->searchField()->text(), u"a"_qs);
}

TEST_F(CatsScreenFlow, AFailedStarWriteChangesNothingShown)
{
    cats.setRecords({cat("c1", "Aria")});
    open();
    // Set only after the list is open, so that the star's write is the one that fails.
    cats.upsertError = std::make_exception_ptr(std::runtime_error("disk full"));
    click(starOf(u"c1"_qs));
    ASSERT_TRUE(SettleWatch::waitIdle());
    // The fake counts the attempt even though it fails, which shows that the click did reach the
    // repository.
    EXPECT_EQ(cats.upsertCount, 1);
    EXPECT_FALSE(rowOf(u"c1"_qs).data(CatListModel::FavoriteRole).toBool());
    EXPECT_EQ(screen->shownContent(), screen->listView());
}

TEST_F(CatsScreenFlow, TappingACardOpensThatCatsProfileAndTheButtonTheNewCatForm)
{
    const char* id = "7d1f0c9e-4b6a-4f6e-9a51-2b1c3d4e5f60";
    cats.setRecords({cat("c1", "Aria"), cat(id, "Bella")});
    open();
    click(cardOf(QString::fromUtf8(id)));
    EXPECT_EQ(router.currentLocation(), AppRoutes::catDetail(QString::fromUtf8(id)));
    EXPECT_EQ(router.currentLocation(), u"/cats/7d1f0c9e-4b6a-4f6e-9a51-2b1c3d4e5f60"_qs);
    // The profile lies on top of the list, so going back returns to it. The count of writes below
    // shows that the tap was not taken for the star.
    ASSERT_EQ(router.stack().size(), 2);
    EXPECT_EQ(cats.upsertCount, 0);

    // Back to the list first, so that the form is again the second entry and not the third.
    router.pop();
    QTest::mouseClick(screen->addButton(), Qt::LeftButton);
    EXPECT_EQ(router.currentLocation(), u"/cats/new"_qs);
    EXPECT_EQ(router.stack().size(), 2);
}

TEST_F(CatsScreenFlow, LanguageSwitchRetranslatesInPlaceAndKeepsTheSearch)
{
    cats.setRecords({cat("c1", "Aria", std::nullopt, false)});
    open();
    QTest::keyClicks(screen->searchField(), u"ar"_qs);
    // The same screen object is kept, so the typed text must survive while the title, hint, chip,
    // button and the texts supplied by the model change.
    switchToFrench(screen.get());
    const AppLocalizationsFr fr;
    EXPECT_EQ(screen->findChild<AppBar*>()->title(), fr.navCats());
    EXPECT_EQ(screen->searchField()->placeholderText(), fr.catsSearchHint());
    EXPECT_EQ(screen->favoritesChip()->text(), fr.catsFavoritesOnly());
    EXPECT_EQ(screen->addButton()->text(), fr.catsAddCat());
    EXPECT_EQ(screen->searchField()->text(), u"ar"_qs);
    EXPECT_EQ(rowOf(u"c1"_qs).data(CardListDelegate::TrailingToolTipRole).toString(), fr.catsFavorite());
}
