/*
 * Checks contracts from the arithmetic up to the printed PDF: how a price splits, how typed prices
 * and route names are read, and how the form and the list behave on top of that. The form tests
 * share records linked by id, from buyer and kitten to litter, parents and breed, so a document
 * can be filled by following the links. open() pushes a route before it builds the form, because a
 * finished save returns to the location underneath. Results are read back from the fake
 * repositories, printer and share service.
 */
#include "buyers_test_support.h"

#include "core/settings/app_settings_controller.h"
#include "core/settings/cattery_profile_controller.h"
#include "presentation/common/app_bar.h"
#include "presentation/contracts/contract_form_screen.h"
#include "presentation/contracts/contracts_screen.h"
#include "presentation/contracts/parts/contract_price.h"
#include "presentation/parts/card_list_delegate.h"
#include "presentation/parts/date_field.h"
#include "presentation/parts/date_picker_dialog.h"
#include "presentation/parts/drop_down.h"
#include "presentation/parts/snack_bar.h"
#include "presentation/parts/text_area_field.h"
#include "presentation/parts/text_field.h"
#include "presentation/route_pages.h"
#include "l10n/app_localizations_es.h"
#include "support/page_fit.h"
#include "support/settle_watch.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

// The text of a PDF, by pdftotext, with runs of white space made single blanks.
QString pdfText(const QByteArray& pdf, const QString& keepAs = {})
{
    // Without keepAs the file lives in this temporary directory and is removed with it on return;
    // with keepAs the PDF stays behind at that path.
    QTemporaryDir dir;
    const QString file = keepAs.isEmpty() ? dir.filePath(u"c.pdf"_qs) : keepAs;
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return {};
    out.write(pdf);
    out.close();
    QProcess run;
    // A dash as the output name makes pdftotext write to standard output, which is read below.
    run.start(u"pdftotext"_qs, {file, u"-"_qs});
    // Waits for 30 seconds at the longest. If the program cannot be started, the output is empty
    // and the caller's text checks fail.
    run.waitForFinished(30000);
    return QString::fromUtf8(run.readAllStandardOutput()).simplified();
}

class Contracts : public BuyersTest {
protected:
    void SetUp() override
    {
        BuyersTest::SetUp();
        buyers.setRecords({buyer("b1", "Maria Lopez", u"maria@example.org"_qs, u"555-0101"_qs)});
        // The kitten carries no breed and no birth date of its own; both have to be found through
        // its litter l1.
        kittens.setRecords({Kitten{.id = u"k1"_qs, .litterId = u"l1"_qs, .identifier = u"Blue collar"_qs,
                                   .sex = Sex::female, .color = u"Blue tabby"_qs, .buyerId = u"b1"_qs}});
        fake.repositories.litters.setRecords({Litter{.id = u"l1"_qs, .damId = u"dam"_qs, .sireId = u"sire"_qs,
                                                     .kitteningDate = QDateTime(QDate(2026, 1, 5), QTime(0, 0))}});
        // The breed stands on the dam alone, and the sire's registered name is empty, so a
        // document has to fall back to his call name, "Bruno".
        fake.repositories.cats.setRecords({Cat{.id = u"dam"_qs, .registeredName = u"Luna of Kestova"_qs,
                                               .breedId = u"maine-coon"_qs, .sex = Sex::female},
                                           Cat{.id = u"sire"_qs, .registeredName = u""_qs, .callName = u"Bruno"_qs}});
        fake.repositories.breeds.setRecords({Breed{.id = u"maine-coon"_qs,
                                                   .name = LocalizedText{.en = u"Maine Coon"_qs, .fr = u"Maine coon"_qs}}});
    }
    // Without an id the form starts a new contract; the other arguments are handed to the form as
    // its presets.
    void open(std::optional<QString> id, std::optional<ContractType> type = std::nullopt,
              std::optional<QString> kitten = std::nullopt, std::optional<QString> buyerId = std::nullopt)
    {
        router.push(id ? u"/contracts/%1/edit"_qs.arg(*id) : u"/contracts/new"_qs);
        form = std::make_unique<ContractFormScreen>(context, id, type, kitten, buyerId);
        form->resize(520, 1000);
        form->show();
        // The buyer field has two entries once the single stored buyer has arrived. A test that
        // stores another number of buyers would time out here.
        ASSERT_TRUE(waitUntil([&] { return !form->isLoading() && form->buyerField()->items().size() == 2; }));
    }
    static void type(TextField* field, const QString& text)
    {
        // Key clicks add to what is there, so the old text has to go first.
        field->lineEdit()->clear();
        QTest::keyClicks(field->lineEdit(), text);
    }
    std::unique_ptr<ContractFormScreen> form;
};

}  // namespace

TEST(ContractDeposit, DepositAndBalanceAlwaysAddUpToThePrice)
{
    // The deposit is half the price rounded up to the currency's smallest unit, and the balance is
    // the rest. 10.01 halves to 5.005, which gives 5.01 and 5.00; 1001 yen halve to 500.5, which
    // gives 501 and 500.
    const struct {
        const char* currency;
        double price;
        double deposit;
        double balance;
    } cases[] = {
        {"USD", 1500, 750, 750},       {"USD", 1001, 500.5, 500.5},   {"USD", 10.01, 5.01, 5.00},
        {"USD", 0.03, 0.02, 0.01},     {"EUR", 999.99, 500.00, 499.99}, {"EUR", 1234.57, 617.29, 617.28},
        {"JPY", 1001, 501, 500},       {"JPY", 150000, 75000, 75000}, {"JPY", 3, 2, 1},
    };
    for (const auto& c : cases) {
        const DepositSplit split = DepositSplit::of(c.price, QString::fromLatin1(c.currency));
        EXPECT_DOUBLE_EQ(split.deposit, c.deposit) << c.currency << " " << c.price;
        EXPECT_DOUBLE_EQ(split.balance, c.balance) << c.currency << " " << c.price;
        // Counted in smallest units the sum is exact: 5.01 and 5.00 dollars become 501 + 500 =
        // 1001 cents. Adding the doubles themselves could be off by a rounding error.
        const double unit = std::pow(10.0, currencyDecimals(QString::fromLatin1(c.currency)));
        EXPECT_EQ(std::llround(split.deposit * unit) + std::llround(split.balance * unit), std::llround(c.price * unit))
            << c.currency << " " << c.price;
    }
}

TEST(ContractPriceText, CommasReadAsPointsUnlessTheyMayGroupThousands)
{
    using P = ContractPrice::Problem;
    // A comma with exactly three digits after it may group thousands, so "1,500" is refused as
    // ambiguous. With one, two or four digits it reads as a decimal point: "12,5" is 12.5 and
    // "1,5000" is 1.5. "1.500,00" would end up with two points and is unreadable. Blank text is
    // neither a price nor a problem.
    const struct {
        const char* text;
        std::optional<double> value;
        P problem;
    } cases[] = {
        {"", std::nullopt, P::none},          {"  ", std::nullopt, P::none},        {"1500", 1500.0, P::none},
        {"12,5", 12.5, P::none},              {"1,5", 1.5, P::none},                {" 1499.50 ", 1499.5, P::none},
        {"12,50", 12.5, P::none},             {"1,500", std::nullopt, P::ambiguousComma},
        {"1,500.00", std::nullopt, P::ambiguousComma}, {"1.500,00", std::nullopt, P::unreadable},
        {"abc", std::nullopt, P::unreadable}, {"nan", std::nullopt, P::unreadable}, {"1,5000", 1.5, P::none},
    };
    for (const auto& c : cases) {
        const ContractPrice price = ContractPrice::read(QString::fromLatin1(c.text));
        EXPECT_EQ(price.value, c.value) << c.text;
        EXPECT_EQ(price.problem, c.problem) << c.text;
    }
}

TEST(ContractRoutes, TheTypeQueryNamesAMemberExactly)
{
    // The spelling must match to the letter: a capital at the start, an unknown name and an absent
    // query give no type, not a default one.
    EXPECT_EQ(contractTypeOf(u"kittenReservation"_qs), ContractType::kittenReservation);
    EXPECT_EQ(contractTypeOf(u"studAgreement"_qs), ContractType::studAgreement);
    EXPECT_EQ(contractTypeOf(u"KittenReservation"_qs), std::nullopt);
    EXPECT_EQ(contractTypeOf(u"nothing"_qs), std::nullopt);
    EXPECT_EQ(contractTypeOf(std::nullopt), std::nullopt);
}

TEST_F(Contracts, APresetReservationShowsItsPriceLineAndStoresThePrice)
{
    open(std::nullopt, ContractType::kittenReservation, u"k1"_qs, u"b1"_qs);
    EXPECT_EQ(form->appBar()->title(), AppLocalizationsEn().contractFormTitleNew());
    EXPECT_TRUE(form->priceField()->isVisibleTo(form.get()));
    EXPECT_EQ(form->buyerField()->value(), u"b1"_qs);
    EXPECT_TRUE(form->kittenField()->showsValue());
    type(form->priceField(), u"1001"_qs);
    const AppLocalizationsEn en;
    EXPECT_EQ(form->priceField()->helper(), en.contractFormDepositBalance(u"$500.50"_qs, u"$500.50"_qs));
    fake.settings.setCurrencyCode(u"JPY"_qs);
    // The same digits are typed again so that the line is worked out in the new currency. Yen have
    // no decimals, so 1001 can no longer be split evenly.
    type(form->priceField(), u"1001"_qs);
    EXPECT_EQ(form->priceField()->helper(), en.contractFormDepositBalance(u"¥501"_qs, u"¥500"_qs));

    // Another type hides the field but keeps what it holds.
    form->typeField()->setValue(u"saleAgreement"_qs);
    // The signal is sent by hand, so that the form hears of the choice as it would from a user's
    // pick.
    emit form->typeField()->picked(u"saleAgreement"_qs);
    EXPECT_FALSE(form->priceField()->isVisibleTo(form.get()));
    // Two saves with no wait between them must write one record; upsertCount is checked for that
    // at the end.
    form->save();
    form->save();
    // The form was pushed on top of "/buyers", so arriving there shows that the save has closed
    // it.
    ASSERT_TRUE(waitUntil([&] { return router.currentLocation() == u"/buyers"_qs; }));
    ASSERT_EQ(fake.repositories.contracts.records().size(), 1);
    const Contract c = fake.repositories.contracts.records().at(0);
    EXPECT_EQ(c.type, ContractType::saleAgreement);
    EXPECT_EQ(c.purchasePrice, 1001.0);
    EXPECT_EQ(c.buyerId, u"b1"_qs);
    EXPECT_EQ(c.kittenId, u"k1"_qs);
    EXPECT_EQ(fake.repositories.contracts.upsertCount, 1);
}

TEST_F(Contracts, AnUnclearPriceIsAFieldMessageAndStoresNothing)
{
    open(std::nullopt, ContractType::kittenPurchaseInFull);
    const AppLocalizationsEn en;
    const struct {
        const char* text;
        QString message;
    } cases[] = {
        {"1,500", en.contractFormPriceAmbiguous()},
        {"1.500,00", en.contractFormPriceUnreadable()},
        {"abc", en.contractFormPriceUnreadable()},
    };
    for (const auto& c : cases) {
        type(form->priceField(), QString::fromLatin1(c.text));
        // An unclear text gets no deposit or total line while it is typed; its message comes with
        // save().
        EXPECT_TRUE(form->priceField()->helper().isEmpty()) << c.text;
        form->save();
        EXPECT_EQ(form->priceField()->error(), c.message) << c.text;
        // Printing must be refused as well. Waiting until work has settled gives a wrongly started
        // print time to reach the fake before its calls are counted.
        form->print();
        ASSERT_TRUE(SettleWatch::waitIdle());
        EXPECT_TRUE(fake.platform.print.calls.isEmpty()) << c.text;
    }
    EXPECT_EQ(fake.repositories.contracts.upsertCount, 0);
    // A readable price takes the message away as it is typed, without another save.
    type(form->priceField(), u"1200"_qs);
    EXPECT_FALSE(form->priceField()->hasError());
    EXPECT_EQ(form->priceField()->helper(), en.contractFormPaidInFull(u"$1,200.00"_qs));
}

TEST_F(Contracts, ALoadedContractKeepsAnUnknownBuyerAndShowsItsPrice)
{
    // The stored buyer id names nobody in the repository. The form cannot show it but has to write
    // it back unchanged, or opening and saving an old contract would lose the link.
    fake.repositories.contracts.setRecords(
        {Contract{.id = u"c1"_qs, .type = ContractType::kittenReservation, .date = QDateTime(QDate(2025, 3, 14), QTime(0, 0)),
                  .buyerId = u"deleted-buyer"_qs, .purchasePrice = 1499.5,
                  .createdAt = QDateTime(QDate(2025, 3, 14), QTime(9, 0))}});
    open(u"c1"_qs);
    EXPECT_EQ(form->appBar()->title(), AppLocalizationsEn().contractFormTitleEdit());
    EXPECT_EQ(form->priceField()->text(), u"1499.50"_qs);
    EXPECT_FALSE(form->buyerField()->showsValue());
    form->save();
    ASSERT_TRUE(waitUntil([&] { return fake.repositories.contracts.upsertCount == 1; }));
    EXPECT_EQ(fake.repositories.contracts.records().at(0).buyerId, u"deleted-buyer"_qs);

    // The list names no buyer for it.
    router.go(u"/contracts"_qs);
    ContractsScreen list(context);
    list.show();
    ASSERT_TRUE(waitUntil([&] { return list.model()->rowCount() == 1; }));
    // With no buyer to name, the date is followed directly by the status, with one separator
    // between them.
    EXPECT_EQ(list.model()->index(0).data(CardListDelegate::SubtitleRole).toString(),
              u"2025-03-14 · "_qs + AppLocalizationsEn().contractsPending());
}

TEST_F(Contracts, PrintAndSaveACopyCarryTheContractDocumentUnderItsFileName)
{
    CatteryProfile profile;
    // The city is the only part of the address set here, so the breeder's address in the document
    // is just "Lyon".
    profile.city = u"Lyon"_qs;
    profile.ownerName = u"Claire Martin"_qs;
    fake.catteryProfile.save(profile);
    open(std::nullopt, ContractType::studAgreement, u"k1"_qs, u"b1"_qs);
    // A fixed day makes the file name predictable: 14 March 2025 ends it in "2025-03-14.pdf".
    form->dateField()->openPicker();
    form->dateField()->picker()->setSelectedDate(QDate(2025, 3, 14));
    form->dateField()->picker()->accept();
    // The form was opened as a stud agreement. The document and its file name must follow the type
    // chosen now, not the preset.
    form->typeField()->setValue(u"kittenReservation"_qs);
    emit form->typeField()->picked(u"kittenReservation"_qs);
    type(form->priceField(), u"1500"_qs);

    ContractPdfData data;
    // The data arrives later. A default ContractPdfData has no cattery name, so a filled one is
    // the sign that the answer is there.
    form->pdfData().then([&](const ContractPdfData& d) { data = d; });
    ASSERT_TRUE(waitUntil([&] { return !data.catteryName.isEmpty(); }));
    EXPECT_EQ(data.catteryName, u"Kestova"_qs);
    EXPECT_EQ(data.breederAddress, u"Lyon"_qs);
    EXPECT_EQ(data.buyerName, u"Maria Lopez"_qs);
    EXPECT_EQ(data.subjectName, u"Blue collar"_qs);
    EXPECT_EQ(data.breed, u"Maine Coon"_qs);
    // This is the kittening date of the litter, written as year, month and day.
    EXPECT_EQ(data.dob, u"2026-01-05"_qs);
    EXPECT_EQ(data.sire, u"Bruno"_qs);
    EXPECT_EQ(data.dam, u"Luna of Kestova"_qs);
    EXPECT_EQ(data.price, u"$1,500.00"_qs);
    EXPECT_EQ(data.deposit, u"$750.00"_qs);
    EXPECT_EQ(data.balance, u"$750.00"_qs);

    QTest::mouseClick(form->printButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return fake.platform.print.calls.size() == 1; }));
    const auto call = fake.platform.print.calls.at(0);
    EXPECT_EQ(call.documentName, u"contract-kittenReservation-2025-03-14.pdf"_qs);
    // The macro must be a string literal, as it is joined to "/screens" at compile time. The
    // folder is made first because pdfText() returns an empty text when it cannot open its file.
    const QString output = QStringLiteral(KESTOVA_TEST_OUTPUT_DIR "/screens");
    QDir().mkpath(output);
    const QString text = pdfText(call.pdf, output + u"/contract-kittenReservation-2025-03-14.pdf"_qs);
    EXPECT_TRUE(text.contains(u"Maria Lopez"_qs)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Blue collar"_qs));
    EXPECT_TRUE(text.contains(u"$1,500.00"_qs));

    QTest::mouseClick(form->saveCopyButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return fake.platform.pdfShare.calls.size() == 1; }));
    EXPECT_EQ(fake.platform.pdfShare.calls.at(0).fileName, u"contract-kittenReservation-2025-03-14.pdf"_qs);
    // A PDF file begins with this signature.
    EXPECT_TRUE(fake.platform.pdfShare.calls.at(0).pdf.startsWith("%PDF"));
    // Printing writes no record.
    EXPECT_EQ(fake.repositories.contracts.upsertCount, 0);
}

TEST_F(Contracts, AtPhoneWidthInSpanishTheFormFitsAndThePdfButtonsStack)
{
    // The language is set before open(), so the form is built with Spanish texts from the start.
    AppLocalizations::setCurrent(std::make_shared<AppLocalizationsEs>());
    open(std::nullopt, ContractType::kittenReservation, u"k1"_qs, u"b1"_qs);
    form->resize(400, 700);
    // The layout follows a resize only when its events are handled; positions read earlier would
    // be the old ones.
    QCoreApplication::processEvents();
    EXPECT_EQ(widgetsPastRightEdge(form.get()), QStringList());
    auto* print = form->findChild<QPushButton*>(u"contractFormPrint"_qs);
    auto* share = form->findChild<QPushButton*>(u"contractFormSaveCopy"_qs);
    ASSERT_TRUE(print && share);
    // Both points are in the form's coordinates: the top of the copy button must lie at or below
    // the bottom edge of the print button.
    EXPECT_GE(share->mapTo(form.get(), QPoint(0, 0)).y(), print->mapTo(form.get(), QPoint(0, print->height())).y())
        << "one under the other where they do not fit side by side";
    EXPECT_EQ(form->typeField()->width(), form->priceField()->width()) << "the fields keep the page's width";

    // With room they sit side by side again.
    form->resize(900, 700);
    QCoreApplication::processEvents();
    EXPECT_EQ(share->mapTo(form.get(), QPoint(0, 0)).y(), print->mapTo(form.get(), QPoint(0, 0)).y());
}
