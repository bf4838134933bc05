/*
 * Checks the money screen: payments and expenses go into the fakes, and the totals, their colours
 * and the ledger rows are read back from the screen. The three totals are money in, money out and
 * the net, in that order. Records are dated in days from one fixed noon, which lets a test lay out
 * the order of the ledger. The screen must also follow records that change while it is open.
 */
#include "buyers_test_support.h"

#include "core/settings/app_settings_controller.h"
#include "core/settings/display_settings_change_event.h"
#include "presentation/financials/financials_screen.h"
#include "presentation/financials/parts/ledger_list.h"
#include "presentation/parts/busy_indicator.h"
#include "presentation/parts/empty_state.h"

#include <QCoreApplication>

namespace {

const QDateTime kDay(QDate(2026, 4, 1), QTime(12, 0));

Payment payment(const char* id, double amount, int day, std::optional<QString> buyerId = std::nullopt,
                std::optional<QString> notes = std::nullopt)
{
    // The day counts from kDay and may be negative: -3 gives 29 March 2026.
    return Payment{.id = QString::fromLatin1(id), .buyerId = std::move(buyerId), .category = PaymentCategory::fullPrice,
                   .amount = amount, .date = kDay.addDays(day), .notes = std::move(notes)};
}

Expense expense(const char* id, double amount, int day, std::optional<QString> notes = std::nullopt)
{
    return Expense{.id = QString::fromLatin1(id), .category = ExpenseCategory::food, .amount = amount,
                   .date = kDay.addDays(day), .notes = std::move(notes)};
}

class Financials : public BuyersTest {
protected:
    void open()
    {
        screen = std::make_unique<FinancialsScreen>(context);
        screen->resize(600, 800);
        screen->show();
        // The wait ends with the ledger or with the placeholder, so open() works with and without
        // records.
        ASSERT_TRUE(waitUntil([&] { return !qobject_cast<BusyIndicator*>(screen->shownContent()); }));
    }
    QStringList rows(int role) const
    {
        QStringList out;
        for (int row = 0; row < screen->model()->rowCount(); ++row)
            out.append(screen->model()->index(row).data(role).toString());
        return out;
    }
    std::unique_ptr<FinancialsScreen> screen;
};

}  // namespace

TEST_F(Financials, NothingRecordedShowsThePlaceholderWithoutTotals)
{
    open();
    EXPECT_EQ(screen->shownContent(), screen->emptyState());
    EXPECT_EQ(screen->emptyState()->title(), AppLocalizationsEn().financialsEmptyTitle());
}

TEST_F(Financials, TotalsColoursAndTheLedgerNewestFirst)
{
    buyers.setRecords({buyer("b1", "Anna")});
    // Money in is 1500 + 200 + 50 = 1750, money out 400 + 99.5 = 499.5, and the net 1250.5. p2
    // names a buyer who is not stored, but its amount still counts.
    payments.setRecords({payment("p1", 1500, 0, u"b1"_qs, u"Kitten Blue"_qs), payment("p2", 200, -3, u"deleted"_qs),
                         payment("p3", 50, -1)});
    expenses.setRecords({expense("e1", 400, -2, u""_qs), expense("e2", 99.5, 1)});
    open();
    EXPECT_EQ(screen->totals(), (QStringList{u"$1,750.00"_qs, u"$499.50"_qs, u"$1,250.50"_qs}));
    EXPECT_EQ(screen->totalColors(),
              (QList<QColor>{QColor(kMoneyPositive), QColor(kMoneyNegative), QColor(kMoneyPositive)}));
    // The day offsets 1, 0, -1, -2 and -3 put the records in the order e2, p1, p3, e1, p2.
    EXPECT_EQ(rows(LedgerModel::AmountTextRole),
              (QStringList{u"-$99.50"_qs, u"$1,500.00"_qs, u"$50.00"_qs, u"-$400.00"_qs, u"$200.00"_qs}));
    EXPECT_EQ(rows(Qt::DisplayRole), (QStringList{u"Food"_qs, u"Full price"_qs, u"Full price"_qs, u"Food"_qs, u"Full price"_qs}));
    // An unknown or absent buyer adds no name and no doubled separator; empty notes add nothing.
    EXPECT_EQ(rows(LedgerModel::SubtitleRole),
              (QStringList{u"2026-04-02"_qs, u"2026-04-01 · Anna · Kitten Blue"_qs, u"2026-03-31"_qs, u"2026-03-30"_qs,
                           u"2026-03-29"_qs}));

    // New records and a new currency redraw the figures.
    payments.upsert(payment("p4", 10, 2));
    ASSERT_TRUE(waitUntil([&] { return screen->model()->rowCount() == 6; }));
    fake.settings.setCurrencyCode(u"JPY"_qs);
    DisplaySettingsChangeEvent change;
    QCoreApplication::sendEvent(screen.get(), &change);
    // The new payment makes it 1750 + 10 = 1760, and yen are shown without decimals.
    EXPECT_EQ(screen->totals().at(0), u"¥1,760"_qs);
}

TEST_F(Financials, ExpensesOnlyGiveARedNetAndAnEvenNetIsGreen)
{
    expenses.setRecords({expense("e1", 80, 0)});
    open();
    EXPECT_EQ(screen->totals(), (QStringList{u"$0.00"_qs, u"$80.00"_qs, u"-$80.00"_qs}));
    EXPECT_EQ(screen->totalColors().at(2), QColor(kMoneyNegative));
    // The role holds a truth value, which rows() turns into the word "true" or "false".
    EXPECT_EQ(rows(LedgerModel::PositiveRole), QStringList{u"false"_qs});

    payments.setRecords({payment("p1", 80, 0)});
    ASSERT_TRUE(waitUntil([&] { return screen->model()->rowCount() == 2; }));
    // 80 - 80 leaves zero, which takes the positive colour and no minus sign.
    EXPECT_EQ(screen->totals().at(2), u"$0.00"_qs);
    EXPECT_EQ(screen->totalColors().at(2), QColor(kMoneyPositive));
}

TEST_F(Financials, AnExpenseIsShownAsMoneyOutWhateverItsAmount)
{
    // Each line on its own day, so that the ledger's order is known: newest first.
    payments.setRecords({payment("p-zero", 0, 0), payment("p-some", 25, -1)});
    expenses.setRecords({expense("e-zero", 0, -2), expense("e-refund", -5, -3), expense("e-some", 12, -4)});
    open();
    // The expected order is p-zero, p-some, e-zero, e-refund, e-some. The sign of an expense is
    // turned round for display, so 12 reads -$12.00 and -5 reads $5.00, while zero must not become
    // -$0.00.
    EXPECT_EQ(rows(LedgerModel::AmountTextRole),
              (QStringList{u"$0.00"_qs, u"$25.00"_qs, u"$0.00"_qs, u"$5.00"_qs, u"-$12.00"_qs}));
    // The flag follows the kind of record and not the sign of the text: the refund reads $5.00 and
    // is still money out.
    EXPECT_EQ(rows(LedgerModel::PositiveRole),
              (QStringList{u"true"_qs, u"true"_qs, u"false"_qs, u"false"_qs, u"false"_qs}));
}
