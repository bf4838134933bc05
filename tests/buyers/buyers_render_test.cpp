// A printed contract's first page as a picture, for looking at the print layout.

#include "buyers_test_support.h"

#include "presentation/buyers/buyer_form_screen.h"
#include "presentation/buyers/buyers_screen.h"
#include "presentation/buyers/parts/buyer_list_model.h"
#include "presentation/contracts/contract_form_screen.h"
#include "presentation/contracts/contracts_screen.h"
#include "presentation/financials/financials_screen.h"
#include "presentation/financials/parts/ledger_list.h"
#include "presentation/parts/busy_indicator.h"
#include "presentation/parts/drop_down.h"
#include "presentation/parts/text_field.h"

#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QTest>

namespace {

// Read once, so that all sample dates are counted from the same moment. They move with the day of
// the run, and the printed dates move with them.
const QDateTime kNow = QDateTime::currentDateTime();

// Sample data for pictures: a very long name, buyers lacking an email, a phone or both, and
// entries with and without notes, so that a layout meets its awkward cases.
class BuyersRender : public BuyersTest {
protected:
    void SetUp() override
    {
        BuyersTest::SetUp();
        // Creates missing parent directories too, and an existing directory is no error.
        QDir().mkpath(outputDir());
        buyers.setRecords({buyer("b1", "Maria Lopez", u"maria@example.org"_qs, u"+34 600 123 456"_qs),
                           buyer("b2", "Jonathan Alexander Worthington-Smythe", u"jaws@example.co.uk"_qs),
                           buyer("b3", "Aiko Tanaka", std::nullopt, u"090-1234-5678"_qs), buyer("b4", "Pierre")});
        kittens.setRecords({Kitten{.id = u"k1"_qs, .litterId = u"l1"_qs, .identifier = u"Blue collar"_qs, .buyerId = u"b1"_qs},
                            Kitten{.id = u"k2"_qs, .litterId = u"l1"_qs, .identifier = u"Green collar"_qs, .buyerId = u"b1"_qs}});
        // The two payments of 750 add up to the 1500 of contract c1. The third names a buyer that
        // is not stored.
        payments.setRecords(
            {Payment{.id = u"p1"_qs, .buyerId = u"b1"_qs, .category = PaymentCategory::deposit, .amount = 750,
                     .date = kNow.addDays(-40)},
             Payment{.id = u"p2"_qs, .buyerId = u"b1"_qs, .category = PaymentCategory::balance, .amount = 750,
                     .date = kNow.addDays(-2), .notes = u"Paid at pick-up"_qs},
             Payment{.id = u"p3"_qs, .buyerId = u"gone"_qs, .category = PaymentCategory::fullPrice, .amount = 1800,
                     .date = kNow.addDays(-90)}});
        expenses.setRecords({Expense{.id = u"e1"_qs, .category = ExpenseCategory::veterinary, .amount = 240.5,
                                     .date = kNow.addDays(-10), .notes = u"Vaccinations, litter A"_qs},
                             Expense{.id = u"e2"_qs, .category = ExpenseCategory::food, .amount = 89.9, .date = kNow.addDays(-20)}});
        // The reservation has a kitten and a price but is not marked as signed; the guarantee is
        // signed and has neither.
        fake.repositories.contracts.setRecords(
            {Contract{.id = u"c1"_qs, .type = ContractType::kittenReservation, .date = kNow.addDays(-40),
                      .buyerId = u"b1"_qs, .kittenId = u"k1"_qs, .purchasePrice = 1500},
             Contract{.id = u"c2"_qs, .type = ContractType::healthGuarantee, .date = kNow.addDays(-60), .buyerId = u"b3"_qs,
                      .isSigned = true}});
    }
    // The macro must be a string literal supplied by the build, because it is joined with
    // "/screens" at compile time.
    static QString outputDir() { return QStringLiteral(KESTOVA_TEST_OUTPUT_DIR "/screens"); }
};

}  // namespace

TEST_F(BuyersRender, ContractsAndAPrintedContract)
{
    router.push(u"/contracts/c1/edit"_qs);
    // Set before the form is built, so the form starts out in the light theme.
    applyAppTheme(AppTheme::light());
    ContractFormScreen form(context, u"c1"_qs);
    form.show();
    // A loaded contract is not enough: the kitten's name comes from another table, and printing
    // waits until the field shows it.
    ASSERT_TRUE(waitUntil([&] { return !form.isLoading() && form.kittenField()->showsValue(); }));
    form.print();
    // The fake print service keeps the PDF bytes of each call, so no printer or dialog is
    // involved.
    ASSERT_TRUE(waitUntil([&] { return fake.platform.print.calls.size() == 1; }));
    const QString pdf = outputDir() + u"/contract_printed.pdf"_qs;
    QFile out(pdf);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(fake.platform.print.calls.at(0).pdf);
    // Closing writes out what is still buffered; the converter, a separate process, could
    // otherwise read an incomplete file.
    out.close();
    QProcess pdftoppm;
    // Converts page 1 only, at 60 dpi. The output name is given without an ending because the tool
    // adds ".png", and -singlefile keeps it from adding a page number, so the file has exactly the
    // name checked below.
    pdftoppm.start(u"pdftoppm"_qs, {u"-png"_qs, u"-r"_qs, u"60"_qs, u"-f"_qs, u"1"_qs, u"-l"_qs, u"1"_qs, u"-singlefile"_qs, pdf,
                                    outputDir() + u"/contract_printed_page1"_qs});
    // Also false when the program could not be started, so this test needs pdftoppm on the
    // machine.
    ASSERT_TRUE(pdftoppm.waitForFinished(30000));
    EXPECT_TRUE(QFile::exists(outputDir() + u"/contract_printed_page1.png"_qs));
}
