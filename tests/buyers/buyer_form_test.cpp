/*
 * Drives the buyer form with clicks and key presses and reads the outcome from the fake tables and
 * the router. A successful save or delete leads to "/buyers", which is what the tests wait for,
 * while a failed write leaves the form open with a message. Payments go through a dialog that is a
 * child of the form, so tests find it by type and must see it gone before opening another. Linked
 * kittens and payments are shown only for a buyer that was really found.
 */
#include "buyers_test_support.h"

#include "core/settings/app_settings_controller.h"
#include "core/settings/display_settings_change_event.h"
#include "presentation/buyers/buyer_form_screen.h"
#include "presentation/buyers/parts/add_payment_dialog.h"
#include "presentation/common/app_bar.h"
#include "presentation/parts/confirm_dialog.h"
#include "presentation/parts/date_field.h"
#include "presentation/parts/date_picker_dialog.h"
#include "presentation/parts/drop_down.h"
#include "presentation/parts/snack_bar.h"
#include "presentation/parts/text_area_field.h"
#include "presentation/parts/text_field.h"
#include "support/settle_watch.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <stdexcept>

namespace {

class BuyerForm : public BuyersTest {
protected:
    // The form's own address is pushed first, so a later wait for "/buyers" cannot be satisfied
    // before the form has left.
    void open(std::optional<QString> id = std::nullopt)
    {
        router.push(id ? u"/buyers/%1/edit"_qs.arg(*id) : u"/buyers/new"_qs);
        form = std::make_unique<BuyerFormScreen>(context, id);
        form->resize(520, 900);
        form->show();
        ASSERT_TRUE(waitUntil([&] { return !form->isLoading(); }));
    }
    // Clears the field first, because key clicks insert into the existing text: without it, typing
    // over a loaded buyer would only lengthen the old value.
    static void type(TextField* field, const QString& text)
    {
        field->lineEdit()->clear();
        QTest::keyClicks(field->lineEdit(), text);
    }
    // Returns null if no dialog turned up, so callers assert on the result. EXPECT is used because
    // ASSERT needs a function that returns void.
    AddPaymentDialog* openPaymentDialog()
    {
        QTest::mouseClick(form->addPaymentButton(), Qt::LeftButton);
        AddPaymentDialog* dialog = nullptr;
        EXPECT_TRUE(waitUntil([&] { return (dialog = form->findChild<AddPaymentDialog*>()) && dialog->isVisible(); }));
        return dialog;
    }

    std::unique_ptr<BuyerFormScreen> form;
};

}  // namespace

TEST_F(BuyerForm, ANewBuyerWithOnlyANameStoresNothingElse)
{
    open();
    EXPECT_EQ(form->appBar()->title(), AppLocalizationsEn().buyersAddBuyer());
    // For a new buyer there is no delete button at all; deleteAction() is null.
    EXPECT_FALSE(form->deleteAction());
    EXPECT_FALSE(form->linkedSections()->isVisibleTo(form.get()));

    // Blanks alone are no name; an edit clears the message before the next save.
    type(form->nameField(), u"   "_qs);
    QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    EXPECT_EQ(form->nameField()->error(), AppLocalizationsEn().buyerMissingName());
    // No write was even attempted; checking only the table would miss a failed attempt.
    EXPECT_EQ(buyers.upsertCount, 0);
    // The missing name is reported at the field, not in a snack bar.
    EXPECT_FALSE(SnackBar::current(form.get()));
    QTest::keyClicks(form->nameField()->lineEdit(), u"M"_qs);
    EXPECT_FALSE(form->nameField()->hasError());

    type(form->nameField(), u"  Maria Lopez "_qs);
    // A blank optional field is stored as no value, not as an empty string, while the name above
    // loses only its outer spaces.
    type(form->emailField(), u"  "_qs);
    QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    // The second click comes before the test waits for the first save to finish. It must not write
    // again, hence the expected upsert count of 1.
    QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return router.currentLocation() == u"/buyers"_qs; }));
    ASSERT_EQ(buyers.records().size(), 1);
    EXPECT_EQ(buyers.upsertCount, 1);
    const Buyer b = buyers.records().at(0);
    EXPECT_EQ(b.name, u"Maria Lopez"_qs);
    EXPECT_EQ(b.email, std::nullopt);
    EXPECT_EQ(b.phone, std::nullopt);
    EXPECT_EQ(b.address, std::nullopt);
    EXPECT_EQ(b.notes, std::nullopt);
    // Creation and update must share one reading of the clock; two readings could differ by
    // milliseconds.
    EXPECT_EQ(b.createdAt, b.updatedAt);
}

TEST_F(BuyerForm, EditingKeepsTheIdAndCreationAndClearsAnEmptiedEmail)
{
    buyers.setRecords({buyer("b1", "Anna", u"anna@example.org"_qs, u"555"_qs)});
    open(u"b1"_qs);
    EXPECT_EQ(form->appBar()->title(), AppLocalizationsEn().buyersEditBuyer());
    EXPECT_EQ(form->emailField()->text(), u"anna@example.org"_qs);
    // An emptied field has to erase the stored email, while the phone, which nobody touched, stays
    // "555".
    type(form->emailField(), QString());
    QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return router.currentLocation() == u"/buyers"_qs; }));
    const Buyer b = *buyers.find(u"b1"_qs);
    EXPECT_EQ(b.email, std::nullopt);
    EXPECT_EQ(b.phone, u"555"_qs);
    // Builds the same buyer again to get its original creation time, so the helper must give the
    // same time on each call.
    EXPECT_EQ(b.createdAt, buyer("b1", "Anna").createdAt);
    EXPECT_GT(b.updatedAt, b.createdAt);
}

TEST_F(BuyerForm, AnUnknownIdOffersNoPaymentsAndSavesANewBuyer)
{
    open(u"gone"_qs);
    // The title follows the id that was passed in, even though no buyer was found for it.
    EXPECT_EQ(form->appBar()->title(), AppLocalizationsEn().buyersEditBuyer());
    EXPECT_FALSE(form->linkedSections()->isVisibleTo(form.get()));
    // Called directly, because the section with the button is hidden for this buyer.
    form->addPayment();
    // Lets pending work run out first; otherwise a dialog that opened a moment later would go
    // unnoticed.
    ASSERT_TRUE(SettleWatch::waitIdle());
    EXPECT_FALSE(form->findChild<AddPaymentDialog*>());
    // The button exists because an id was given, but with no buyer behind it there is nothing to
    // confirm.
    QTest::mouseClick(form->deleteAction(), Qt::LeftButton);
    EXPECT_FALSE(form->findChild<ConfirmDialog*>());
    type(form->nameField(), u"New Name"_qs);
    form->save();
    ASSERT_TRUE(waitUntil([&] { return buyers.records().size() == 1; }));
    // Saving makes a new buyer with its own id and does not bring the missing one back under
    // "gone".
    EXPECT_NE(buyers.records().at(0).id, u"gone"_qs);
    EXPECT_TRUE(payments.records().isEmpty());
}

TEST_F(BuyerForm, LinkedKittensAndPaymentsFollowTheirTables)
{
    buyers.setRecords({buyer("b1", "Anna")});
    // The second kitten belongs to another buyer and must not be listed.
    kittens.setRecords({Kitten{.id = u"k1"_qs, .litterId = u"l"_qs, .identifier = u"Blue collar"_qs, .buyerId = u"b1"_qs},
                        Kitten{.id = u"k2"_qs, .litterId = u"l"_qs, .identifier = u"Red collar"_qs, .buyerId = u"b9"_qs}});
    payments.setRecords({Payment{.id = u"p1"_qs, .buyerId = u"b1"_qs, .category = PaymentCategory::deposit,
                                 .amount = 750, .date = QDateTime(QDate(2026, 3, 14), QTime(10, 0))}});
    open(u"b1"_qs);
    ASSERT_TRUE(form->linkedSections()->isVisibleTo(form.get()));
    ASSERT_TRUE(waitUntil([&] { return form->paymentTexts().size() == 1; }));
    EXPECT_EQ(form->linkedKittenTexts(), QStringList{u"Blue collar"_qs});
    using Row = std::pair<QString, QString>;
    EXPECT_EQ(form->paymentTexts(), (QList<Row>{{u"$750.00"_qs, u"Deposit · 2026-03-14"_qs}}));

    // The currency follows the settings, for stored payments too.
    fake.settings.setCurrencyCode(u"EUR"_qs);
    DisplaySettingsChangeEvent change;
    // sendEvent() returns only after the form has handled the event, so the texts are compared
    // without a wait. The amount is relabelled and not converted: 750 stays 750.
    QCoreApplication::sendEvent(form.get(), &change);
    EXPECT_EQ(form->paymentTexts(), (QList<Row>{{u"€750.00"_qs, u"Deposit · 2026-03-14"_qs}}));
}

TEST_F(BuyerForm, ThePaymentDialogReadsAmountsStrictly)
{
    buyers.setRecords({buyer("b1", "Anna")});
    open(u"b1"_qs);
    const AppLocalizationsEn en;
    const QString unreadable = en.errorNumberUnreadable();
    const QString notPositive = en.paymentMissingAmount();
    // A case with a value in stored expects a payment; one without expects the message and no
    // payment. A comma is refused both as decimal sign ("12,50") and as grouping ("1,500"), so
    // neither is misread. Blank text counts as a missing amount, "-5" is readable but not
    // positive, and "nan" is unreadable.
    const struct {
        const char* text;
        std::optional<double> stored;
        QString message;  // when nothing is stored
    } cases[] = {
        {"12.50", 12.5, {}}, {"1e3", 1000.0, {}}, {" 7 ", 7.0, {}},
        {"12,50", std::nullopt, unreadable}, {"abc", std::nullopt, unreadable}, {"", std::nullopt, notPositive},
        {"   ", std::nullopt, notPositive}, {"0", std::nullopt, notPositive}, {"-5", std::nullopt, notPositive},
        {"nan", std::nullopt, unreadable}, {"1,500", std::nullopt, unreadable},
    };
    for (const auto& c : cases) {
        AddPaymentDialog* dialog = openPaymentDialog();
        ASSERT_TRUE(dialog);
        QTest::keyClicks(dialog->amountField()->lineEdit(), QString::fromLatin1(c.text));
        // Copied before the click, so that the new payment can later be told from the old ones by
        // its id.
        const QList<Payment> earlier = payments.records();
        const qsizetype before = earlier.size();
        QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
        if (c.stored) {
            ASSERT_TRUE(waitUntil([&] { return payments.records().size() == before + 1; })) << c.text;
            // The new payment is the one whose id was not there before: the list orders by the second only.
            const QList<Payment> now = payments.records();
            const auto added = std::find_if(now.cbegin(), now.cend(), [&](const Payment& n) {
                return std::none_of(earlier.cbegin(), earlier.cend(), [&](const Payment& e) { return e.id == n.id; });
            });
            ASSERT_NE(added, now.cend()) << c.text;
            const Payment p = *added;
            // Exact comparison works here because 12.5, 1000 and 7 have exact binary values.
            EXPECT_EQ(p.amount, *c.stored) << c.text;
            EXPECT_EQ(p.buyerId, u"b1"_qs);
            EXPECT_EQ(p.category, PaymentCategory::deposit);
        } else {
            EXPECT_EQ(dialog->amountField()->error(), c.message) << c.text;
            EXPECT_TRUE(dialog->isVisible()) << c.text;
            // A refused amount must also cause no late write, so the count is compared only once
            // everything has settled.
            ASSERT_TRUE(SettleWatch::waitIdle());
            EXPECT_EQ(payments.records().size(), before) << c.text;
            QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
        }
        // If the old dialog were still a child of the form, the next search by type could return
        // it instead of the new one.
        ASSERT_TRUE(waitUntil([&] { return !form->findChild<AddPaymentDialog*>(); }));
    }
}

TEST_F(BuyerForm, ThePaymentDateIsTheOpeningMomentOrThePickedDay)
{
    buyers.setRecords({buyer("b1", "Anna")});
    open(u"b1"_qs);
    // One second of slack allows for a stored date cut to whole seconds: opened at 10:00:00.700
    // and kept as 10:00:00, it still lies after 09:59:59.700.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    AddPaymentDialog* dialog = openPaymentDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->dateField()->firstDate(), QDate(2000, 1, 1));
    EXPECT_EQ(dialog->dateField()->lastDate(), QDate::currentDate().addDays(365));
    QTest::keyClicks(dialog->amountField()->lineEdit(), u"100"_qs);
    dialog->categoryField()->setValue(u"balance"_qs);
    QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return payments.records().size() == 1; }));
    EXPECT_GE(payments.records().at(0).date, before);
    EXPECT_EQ(payments.records().at(0).category, PaymentCategory::balance);
    ASSERT_TRUE(waitUntil([&] { return !form->findChild<AddPaymentDialog*>(); }));

    dialog = openPaymentDialog();
    ASSERT_TRUE(dialog);
    QTest::keyClicks(dialog->amountField()->lineEdit(), u"50"_qs);
    dialog->dateField()->openPicker();
    // A picked day carries no time, so the payment is expected at midnight of 2025-06-01.
    dialog->dateField()->picker()->setSelectedDate(QDate(2025, 6, 1));
    dialog->dateField()->picker()->accept();
    QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return payments.records().size() == 2; }));
    // Newest first: the picked day lies in the past.
    EXPECT_EQ(payments.records().at(1).date, QDateTime(QDate(2025, 6, 1), QTime(0, 0)));
    // The open form has to show both payments as well, not just the table.
    ASSERT_TRUE(waitUntil([&] { return form->paymentTexts().size() == 2; }));
}

TEST_F(BuyerForm, DeleteAsksWithTheBuyersWordsAndAFailedWriteKeepsTheForm)
{
    buyers.setRecords({buyer("b1", "Anna")});
    open(u"b1"_qs);
    // Only upserts fail from here on. The setting stays in place, and the delete further down
    // still succeeds because it does not go through upsert.
    buyers.upsertError = std::make_exception_ptr(std::runtime_error("disk full"));
    form->save();
    ASSERT_TRUE(waitUntil([&] { return SnackBar::current(form.get()); }));
    EXPECT_EQ(SnackBar::current(form.get())->text(), AppLocalizationsEn().buyerWriteFailed());
    // The pending state must end with a failure too, not only with a success.
    EXPECT_FALSE(form->isWritePending());

    // Goes on with the same form, which shows that it is still usable after the failed save.
    QTest::mouseClick(form->deleteAction(), Qt::LeftButton);
    ConfirmDialog* dialog = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (dialog = form->findChild<ConfirmDialog*>()) && dialog->isVisible(); }));
    EXPECT_EQ(dialog->title(), AppLocalizationsEn().buyerFormDeleteConfirmTitle());
    EXPECT_EQ(dialog->confirmButton()->text(), AppLocalizationsEn().buyerFormDelete());
    EXPECT_EQ(dialog->confirmLook(), ConfirmDialog::ConfirmLook::filled);
    QTest::mouseClick(dialog->confirmButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return router.currentLocation() == u"/buyers"_qs; }));
    EXPECT_TRUE(buyers.records().isEmpty());
}
