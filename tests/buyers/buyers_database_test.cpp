// The path from the buyer and contract forms to the stored rows, over a real database file.

#include "buyers_test_support.h"

#include "presentation/buyers/buyer_form_screen.h"
#include "presentation/buyers/parts/add_payment_dialog.h"
#include "presentation/contracts/contract_form_screen.h"
#include "presentation/financials/financials_screen.h"
#include "presentation/financials/parts/ledger_list.h"
#include "presentation/parts/text_field.h"
#include "services/database/open_app_database.h"
#include "services/database/sql_buyer_repository.h"
#include "services/database/sql_contract_repository.h"
#include "services/database/sql_expense_repository.h"
#include "services/database/sql_kitten_repository.h"
#include "services/database/sql_payment_repository.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Puts five SQL repositories, all over one database file, in place of the fakes in the context. A
// screen built from the context after SetUp() therefore reads and writes real rows, while the
// router and the settings still come from the base fixture.
class BuyersDatabase : public BuyersTest {
protected:
    void SetUp() override
    {
        // Runs first, so that it cannot overwrite the repository pointers set below.
        BuyersTest::SetUp();
        // A fatal failure here makes the test body be skipped, so no screen runs without a
        // database.
        ASSERT_TRUE(dir.isValid());
        db = openAppDatabase({.filePath = dir.filePath(u"kestova.sqlite"_qs)});
        sqlBuyers = std::make_unique<SqlBuyerRepository>(db);
        sqlPayments = std::make_unique<SqlPaymentRepository>(db);
        sqlKittens = std::make_unique<SqlKittenRepository>(db);
        sqlContracts = std::make_unique<SqlContractRepository>(db);
        sqlExpenses = std::make_unique<SqlExpenseRepository>(db);
        // The context gets plain pointers; the fixture's members own the repositories and must
        // outlive the screens that use them.
        context.data.buyerRepository = sqlBuyers.get();
        context.data.paymentRepository = sqlPayments.get();
        context.data.kittenRepository = sqlKittens.get();
        context.data.contractRepository = sqlContracts.get();
        context.data.expenseRepository = sqlExpenses.get();
    }

    // Members are destroyed in reverse order, so the repositories and this fixture's database
    // handle go before the directory and its file are removed.
    QTemporaryDir dir;
    std::shared_ptr<AppDatabase> db;
    std::unique_ptr<SqlBuyerRepository> sqlBuyers;
    std::unique_ptr<SqlPaymentRepository> sqlPayments;
    std::unique_ptr<SqlKittenRepository> sqlKittens;
    std::unique_ptr<SqlContractRepository> sqlContracts;
    std::unique_ptr<SqlExpenseRepository> sqlExpenses;
};

}  // namespace

TEST_F(BuyersDatabase, ABuyerItsPaymentAndAContractReachTheStoreAndTheSummary)
{
    router.push(u"/buyers/new"_qs);
    auto form = std::make_unique<BuyerFormScreen>(context, std::nullopt);
    form->show();
    QTest::keyClicks(form->nameField()->lineEdit(), u"Maria Lopez"_qs);
    form->save();
    // Waits on the real store get up to ten seconds, because writes to a file can take much longer
    // than the fakes.
    ASSERT_TRUE(waitUntil([&] { return router.currentLocation() == u"/buyers"_qs; }, 10000));
    QList<Buyer> stored;
    // The id is made when the form saves, so the test has to read it back from the store before it
    // can open the buyer again.
    Subscription all = sqlBuyers->watchAll().listen(form.get(), [&](const QList<Buyer>& list) { stored = list; });
    ASSERT_TRUE(waitUntil([&] { return stored.size() == 1; }, 10000));
    const QString id = stored.at(0).id;
    // Ends the listening before the form, which was passed to listen(), is replaced below.
    all.cancel();

    // The stored buyer opens with its payments section; a payment goes to the store.
    router.push(u"/buyers/%1/edit"_qs.arg(id));
    // The new form is built before the assignment destroys the old one, so for a moment both
    // exist.
    form = std::make_unique<BuyerFormScreen>(context, id);
    form->show();
    ASSERT_TRUE(waitUntil([&] { return !form->isLoading(); }, 10000));
    // Payments depend on a buyer that was found; without one, addPayment() opens no dialog and the
    // wait below would run out.
    ASSERT_TRUE(form->loadedBuyer());
    form->addPayment();
    AddPaymentDialog* dialog = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (dialog = form->findChild<AddPaymentDialog*>()) != nullptr; }));
    QTest::keyClicks(dialog->amountField()->lineEdit(), u"750"_qs);
    QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
    // The text appears only after the payment has been written and the form has heard of it from
    // the store.
    ASSERT_TRUE(waitUntil([&] { return form->paymentTexts().size() == 1; }, 10000));
    EXPECT_EQ(form->paymentTexts().at(0).first, u"$750.00"_qs);

    FinancialsScreen summary(context);
    summary.show();
    // The payment just made is the only ledger entry, so one row and a first total of $750.00 are
    // expected.
    ASSERT_TRUE(waitUntil([&] { return summary.model()->rowCount() == 1; }, 10000));
    EXPECT_EQ(summary.totals().at(0), u"$750.00"_qs);

    router.push(u"/contracts/new"_qs);
    // No contract id means a new contract. The buyer's id is the last argument, and the stored row
    // must carry it although nobody picks a buyer in the form.
    ContractFormScreen contract(context, std::nullopt, ContractType::kittenReservation, std::nullopt, id);
    contract.show();
    QTest::keyClicks(contract.priceField()->lineEdit(), u"1500"_qs);
    contract.save();
    QList<Contract> contracts;
    // Listening starts after save(), so the first list may or may not hold the contract yet; the
    // wait covers both.
    Subscription watch = sqlContracts->watchAll().listen(&contract, [&](const QList<Contract>& list) { contracts = list; });
    ASSERT_TRUE(waitUntil([&] { return contracts.size() == 1; }, 10000));
    EXPECT_EQ(contracts.at(0).buyerId, id);
    EXPECT_EQ(contracts.at(0).purchasePrice, 1500.0);
    EXPECT_EQ(contracts.at(0).type, ContractType::kittenReservation);
}
