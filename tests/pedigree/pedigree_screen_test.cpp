/*
 * Drives the list of cats from which a pedigree is opened, against fake repositories and a router.
 * Each test stores its records first, then opens the screen and waits for the content it expects,
 * because the list loads asynchronously. Results are read from the model through its roles, while
 * the tap goes through the real view, so the hit area of a card and the route it opens are tested
 * together.
 */
#include "pedigree_test_support.h"

#include "core/routing/app_routes.h"
#include "presentation/common/app_bar.h"
#include "presentation/parts/busy_indicator.h"
#include "presentation/parts/card_list_delegate.h"
#include "presentation/parts/card_list_view.h"
#include "presentation/parts/empty_state.h"
#include "presentation/pedigree/parts/pedigree_list_model.h"
#include "presentation/pedigree/pedigree_screen.h"

#include <QTest>

namespace {

class PedigreeListFlow : public PedigreeScreenTest {
protected:
    void open()
    {
        screen = std::make_unique<PedigreeScreen>(context);
        screen->resize(480, 720);
        screen->show();
    }
    // Collects one role from every row in display order, so that order and content can be compared
    // as a single list.
    QStringList rows(int role) const
    {
        QStringList out;
        for (int row = 0; row < screen->model()->rowCount(); ++row)
            out.append(screen->model()->index(row).data(role).toString());
        return out;
    }
    // Belongs to the derived fixture, so it is destroyed before the context and the repositories
    // of the base class, which the screen uses.
    std::unique_ptr<PedigreeScreen> screen;
};

}  // namespace

TEST_F(PedigreeListFlow, ProgressThenThePlaceholderOfAnEmptyCattery)
{
    open();
    EXPECT_EQ(screen->findChild<AppBar*>()->title(), u"Pedigree"_qs);
    // The empty state can't be expected right after open(), since the screen first has to learn
    // that there are no cats.
    ASSERT_TRUE(waitUntil([&] { return screen->shownContent() == screen->emptyState(); }));
    EXPECT_EQ(screen->emptyState()->title(), AppLocalizationsEn().pedigreePickerEmptyTitle());
    EXPECT_EQ(screen->emptyState()->body(), AppLocalizationsEn().pedigreePickerEmptyBody());
}

TEST_F(PedigreeListFlow, CatsByRegisteredNameInCodeUnitOrderWithTheNoParentsSubtitle)
{
    // One recorded parent, of either sex, is enough to lose the "no parents" subtitle, so there is
    // a cat with just a dam and one with just a sire.
    Cat onlyDam = pedigreeCat("dam-only", nullptr, "M");
    onlyDam.registeredName = u"Zora"_qs;
    Cat both = pedigreeCat("both", "S", "D", Sex::male);
    both.registeredName = u"Bruno"_qs;
    both.callName = u"Bru"_qs;
    Cat none = pedigreeCat("none");
    none.registeredName = u"anna"_qs;  // lower case sorts after upper case
    Cat onlySire = pedigreeCat("sire-only", "S");
    onlySire.registeredName = u"Émile"_qs;
    // Beyond the basic plane: its surrogates sort before U+FF21 by code units, after it by bytes.
    Cat wide = pedigreeCat("wide");
    wide.registeredName = u"\U0001F431 Neko"_qs;
    Cat fullWidth = pedigreeCat("full-width");
    fullWidth.registeredName = u"\uFF21ki"_qs;
    cats.setRecords({onlyDam, both, none, onlySire, wide, fullWidth});
    open();
    ASSERT_TRUE(waitUntil([&] { return screen->shownContent() == screen->listView(); }));
    // The first code units decide: B 0x42, Z 0x5A, a 0x61, É 0xC9, then the surrogate 0xD83D of
    // the cat emoji and last 0xFF21. The records were stored in another order, so the list has to
    // sort them.
    EXPECT_EQ(rows(PedigreeListModel::CatIdRole),
              (QStringList{u"both"_qs, u"dam-only"_qs, u"none"_qs, u"sire-only"_qs, u"wide"_qs, u"full-width"_qs}));
    // The title prefers the call name, although the row is sorted by the registered name "Bruno".
    EXPECT_EQ(rows(CardListDelegate::TitleRole).first(), u"Bru"_qs);
    const QString noParents = AppLocalizationsEn().pedigreePickerNoParentsRecorded();
    EXPECT_EQ(rows(CardListDelegate::SubtitleRole),
              (QStringList{QString(), QString(), noParents, QString(), noParents, noParents}));
    const QModelIndex first = screen->model()->index(0);
    EXPECT_EQ(first.data(CardListDelegate::AvatarGlyphRole).toString(), u"male"_qs);
    // The avatar colour depends on the sex: this row is the male, the next is a female by
    // pedigreeCat's default.
    EXPECT_EQ(first.data(CardListDelegate::AvatarBackgroundRole).value<QColor>(), QColor::fromRgba(0xFF2E1450));
    EXPECT_EQ(screen->model()->index(1).data(CardListDelegate::AvatarBackgroundRole).value<QColor>(),
              QColor::fromRgba(0xFF765010));
    EXPECT_EQ(first.data(CardListDelegate::TrailingGlyphRole).toString(), u"chevron_right"_qs);
}

TEST_F(PedigreeListFlow, ATapOpensThatCatsPedigree)
{
    cats.setRecords({pedigreeCat("a"), pedigreeCat("b")});
    open();
    ASSERT_TRUE(waitUntil([&] { return screen->shownContent() == screen->listView(); }));
    // visualRect answers in viewport coordinates, so the click has to go to the viewport and not
    // to the list view. It aims at the centre of the card, which is laid out inside the row.
    const QRect row = screen->listView()->visualRect(screen->model()->index(1));
    QTest::mouseClick(screen->listView()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      CardListDelegate::cardRect(row).center());
    EXPECT_EQ(router.currentLocation(), AppRoutes::catPedigree(u"b"_qs));
}
