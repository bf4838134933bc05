/*
 * Drives the buyers screen against a fake buyer repository and checks what a user would see: the
 * names a search leaves, the joined subtitles, where clicks lead, and the busy and empty states.
 * The fixture's open() builds the screen from the shared context and waits until the list model
 * has buyers, so a test must fill the repository first. The placeholder test builds the screen
 * itself, because with no records that wait would time out.
 */
#include "buyers_test_support.h"

#include "presentation/buyers/buyers_screen.h"
#include "presentation/buyers/parts/buyer_list_model.h"
#include "presentation/buyers/parts/payment_category_label.h"
#include "presentation/parts/busy_indicator.h"
#include "presentation/parts/card_list_delegate.h"
#include "presentation/parts/card_list_view.h"
#include "presentation/parts/empty_state.h"
#include "presentation/parts/extended_fab.h"

#include <QLineEdit>
#include <QTest>

namespace {

class BuyersList : public BuyersTest {
protected:
    void open()
    {
        screen = std::make_unique<BuyersScreen>(context);
        screen->resize(480, 720);
        screen->show();
        // A failed ASSERT leaves only open(), so the test is marked as failed but its lines after
        // open() still run.
        ASSERT_TRUE(waitUntil([&] { return screen->model()->hasBuyers(); }));
    }
    QStringList shown(int role = CardListDelegate::TitleRole) const
    {
        QStringList out;
        for (int row = 0; row < screen->model()->rowCount(); ++row)
            out.append(screen->model()->index(row).data(role).toString());
        return out;
    }
    std::unique_ptr<BuyersScreen> screen;
};

}  // namespace

TEST_F(BuyersList, TheSearchLooksAtTheNameOnly)
{
    // "Joanne" holds "ann" in the middle, and Paul's address holds it in "hannah", so he would
    // turn up if the email were searched too.
    buyers.setRecords({buyer("b1", "Anna Berg", u"anna@example.org"_qs), buyer("b2", "Joanne Roe"),
                       buyer("b3", "Paul Smith", u"hannah@example.org"_qs), buyer("b4", "Émile ANNAUD")});
    open();
    const struct {
        const char* search;
        QStringList names;
    } cases[] = {
        {"ann", {"Anna Berg", "Joanne Roe", "Émile ANNAUD"}},
        {"  ANN  ", {"Anna Berg", "Joanne Roe", "Émile ANNAUD"}},
        {"émile", {"Émile ANNAUD"}},
        {"example", {}},
        {"", {"Anna Berg", "Joanne Roe", "Paul Smith", "Émile ANNAUD"}},
    };
    for (const auto& c : cases) {
        screen->searchField()->setText(QString::fromUtf8(c.search));
        EXPECT_EQ(shown(), c.names) << c.search;
        // Both sides must agree: the placeholder is on show for "example", which matches no name,
        // and not for the other four searches.
        EXPECT_EQ(screen->shownContent() == screen->emptyState(), c.names.isEmpty()) << c.search;
    }
}

TEST_F(BuyersList, SubtitlesJoinWhatIsThere)
{
    // The four cases are both parts, phone only, an empty email and neither. An empty email must
    // count as absent.
    buyers.setRecords({buyer("b1", "A", u"a@example.org"_qs, u"555-1"_qs), buyer("b2", "B", std::nullopt, u"555-2"_qs),
                       buyer("b3", "C", u""_qs), buyer("b4", "D")});
    open();
    EXPECT_EQ(shown(CardListDelegate::SubtitleRole),
              (QStringList{u"a@example.org · 555-1"_qs, u"555-2"_qs, QString(), QString()}));
    const QRect card = CardListDelegate::cardRect(screen->listView()->visualRect(screen->model()->index(1)));
    QTest::mouseClick(screen->listView()->viewport(), Qt::LeftButton, Qt::NoModifier, card.center());
    EXPECT_EQ(router.currentLocation(), u"/buyers/b2/edit"_qs);
    // Takes the edit location off the stack again before the add button is tried.
    router.pop();
    QTest::mouseClick(screen->addButton(), Qt::LeftButton);
    EXPECT_EQ(router.currentLocation(), u"/buyers/new"_qs);
}

TEST_F(BuyersList, ProgressThenThePlaceholder)
{
    screen = std::make_unique<BuyersScreen>(context);
    // Nothing waits between construction and this check, so it sees the state before the load has
    // ended.
    EXPECT_TRUE(qobject_cast<BusyIndicator*>(screen->shownContent()));
    ASSERT_TRUE(waitUntil([&] { return screen->shownContent() == screen->emptyState(); }));
    EXPECT_EQ(screen->emptyState()->title(), AppLocalizationsEn().buyersEmptyTitle());
}

TEST(PaymentCategoryLabels, EveryCategoryHasItsText)
{
    const AppLocalizationsEn en;
    EXPECT_EQ(paymentCategoryLabel(en, PaymentCategory::deposit), u"Deposit"_qs);
    EXPECT_EQ(paymentCategoryLabel(en, PaymentCategory::balance), u"Balance"_qs);
    EXPECT_EQ(paymentCategoryLabel(en, PaymentCategory::fullPrice), u"Full price"_qs);
    EXPECT_EQ(paymentCategoryLabel(en, PaymentCategory::other), u"Other"_qs);
}
