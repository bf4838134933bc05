/*
 * Checks the contract documents at three levels: the data with its blanks for missing fields, the
 * clauses chosen for a contract type, and the PDF built from both. The PDF tests fill in a
 * ContractPdfData, build it and read the result back through PdfProbe as text, fonts, images or
 * placed words. Extracted text breaks where the layout wrapped it and has a footer on each page,
 * so helpers remove these before longer passages are compared. Tests that look for a heading on a
 * line of its own use the raw text instead.
 */
#include "european_names.h"
#include "pdf_probe.h"

#include "services/contracts/build_contract_pdf.h"
#include "services/contracts/contract_clauses.h"
#include "services/contracts/contract_pdf_title.h"
#include "services/pdf/pdf_error.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

// What a contract shows for a missing value, to be filled in by hand: one line for text and one
// with a dollar sign for amounts. The amount blank has the dollar sign even though the sample
// prices are in euros.
static const QString textBlank = QString(25, QChar(u'_'));
static const QString moneyBlank = QStringLiteral("$__________");

// A contract with its parties, cat and amounts filled in. Notes are left unset, so the "Additional
// Notes" section appears only in tests that set them. Deposit and balance are the same amount
// here; a test that must tell them apart has to change them.
static ContractPdfData fullData(ContractType type)
{
    ContractPdfData data;
    data.type = type;
    data.date = QDateTime(QDate(2025, 3, 7), QTime(14, 30));
    data.catteryName = QStringLiteral("Moonpaw Cattery");
    data.breederName = QStringLiteral("Ingrid Weiß");
    data.breederAddress = QStringLiteral("Lindenstraße 4, Köln, NRW, 50667");
    data.breederPhone = QStringLiteral("+49 221 555 010");
    data.breederEmail = QStringLiteral("hello@moonpaw.example");
    data.registryLine = QStringLiteral("FIFe DE-1234");
    data.buyerName = QStringLiteral("Amélie Dubois");
    data.buyerAddress = QStringLiteral("12 rue des Lilas, Lyon");
    data.buyerPhone = QStringLiteral("+33 4 55 55 55");
    data.buyerEmail = QStringLiteral("amelie@example.org");
    data.subjectName = QStringLiteral("Moonpaw’s Étoile");
    data.breed = QStringLiteral("Maine Coon");
    data.dob = QStringLiteral("2024-12-01");
    // A German value under English labels: the text is expected in the PDF as given, as "Sex
    // Weiblich".
    data.sex = QStringLiteral("Weiblich");
    data.color = QStringLiteral("Black silver tabby");
    data.sire = QStringLiteral("Moonpaw Orion");
    data.dam = QStringLiteral("Moonpaw Luna");
    data.microchip = QStringLiteral("276098106543210");
    data.registration = QStringLiteral("DE-MCO-2024-77");
    data.price = QStringLiteral("€1,200.00");
    data.deposit = QStringLiteral("€600.00");
    data.balance = QStringLiteral("€600.00");
    data.copyrightLine = QStringLiteral("© 2025 Kestova");
    data.legalBanner = QStringLiteral("This document is a template and not legal advice.");
    return data;
}

// The build is expected to be finished when the call returns. result() rethrows a failed build's
// error, so a test that expects success fails there.
static QByteArray build(const ContractPdfData& data)
{
    QFuture<QByteArray> future = buildContractPdf(data);
    EXPECT_TRUE(future.isFinished());
    return future.result();
}

// Tests that cover all types loop over this list, so a new contract type has to be added here to
// be tested. The list of titles further down is matched to it by position, so the order matters
// too.
static const QList<ContractType> allTypes = {
    ContractType::kittenReservation, ContractType::kittenPurchaseInFull, ContractType::saleAgreement,
    ContractType::healthGuarantee,   ContractType::spayNeuterAgreement,  ContractType::studAgreement,
    ContractType::coOwnership,       ContractType::other,
};

// Positions of the needles in the text, in order, each found after the one before; -1 when missing.
static qsizetype indexAfter(const QString& text, const QString& needle, qsizetype from)
{
    return text.indexOf(needle, from);
}

// Other text may stand between the needles. Each search starts behind the end of the previous
// match, so a needle listed twice must occur twice, and needles cannot overlap. The failure names
// the first needle that was not found.
static ::testing::AssertionResult appearInOrder(const QString& text, const QStringList& needles)
{
    qsizetype at = 0;
    for (const QString& needle : needles) {
        const qsizetype found = indexAfter(text, needle, at);
        if (found < 0)
            return ::testing::AssertionFailure() << "missing or out of order: " << needle.toStdString();
        at = found + needle.size();
    }
    return ::testing::AssertionSuccess();
}

// pdftotext breaks lines where the layout wrapped them; compare with single spaces.
static QString flattened(QString text)
{
    // Runs of spaces shrink as well, so expected text with double spaces has to go through here
    // too. Unlike a trim, this keeps one space at either end.
    return text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
}

// The text of all pages without the page footers, which break into a paragraph
// that continues on the next page.
static QString withoutFooters(const QString& text)
{
    QStringList kept;
    for (const QString& line : text.split(u'\n')) {
        if (line != QStringLiteral("This document is a template and not legal advice.")
            && !line.startsWith(QStringLiteral("© 2025 Kestova Page ")))
            kept.append(line);
    }
    return kept.join(u'\n');
}

TEST(ContractPdfData, BlankGettersFillAbsentAndEmptyFields)
{
    using Getter = QString (ContractPdfData::*)() const;
    // Pairs a field with its getter and the blank expected from it, through pointers to members,
    // so one loop can test them all. A new field with such a getter needs a row in the table
    // below.
    struct Field {
        std::optional<QString> ContractPdfData::* member;
        Getter getter;
        QString blank;
    };
    const QList<Field> fields = {
        {&ContractPdfData::buyerName, &ContractPdfData::buyerNameOrBlank, textBlank},
        {&ContractPdfData::buyerAddress, &ContractPdfData::buyerAddressOrBlank, textBlank},
        {&ContractPdfData::subjectName, &ContractPdfData::subjectNameOrBlank, textBlank},
        {&ContractPdfData::breed, &ContractPdfData::breedOrBlank, textBlank},
        {&ContractPdfData::dob, &ContractPdfData::dobOrBlank, textBlank},
        {&ContractPdfData::sex, &ContractPdfData::sexOrBlank, textBlank},
        {&ContractPdfData::color, &ContractPdfData::colorOrBlank, textBlank},
        {&ContractPdfData::sire, &ContractPdfData::sireOrBlank, textBlank},
        {&ContractPdfData::dam, &ContractPdfData::damOrBlank, textBlank},
        {&ContractPdfData::microchip, &ContractPdfData::microchipOrBlank, textBlank},
        {&ContractPdfData::registration, &ContractPdfData::registrationOrBlank, textBlank},
        {&ContractPdfData::price, &ContractPdfData::priceOrBlank, moneyBlank},
        {&ContractPdfData::deposit, &ContractPdfData::depositOrBlank, moneyBlank},
        {&ContractPdfData::balance, &ContractPdfData::balanceOrBlank, moneyBlank},
    };
    for (qsizetype i = 0; i < fields.size(); ++i) {
        // Adds the row number to a failure, as the checks in the loop do not name the field.
        SCOPED_TRACE(i);
        const Field& field = fields[i];
        // Each row starts from a new object, where the field has no value. The field is then set
        // to an empty string, which must give the same blank, and last to " x ", which must come
        // back with its spaces: only an empty value counts as missing, and nothing is trimmed.
        ContractPdfData data;
        EXPECT_EQ((data.*field.getter)(), field.blank);
        data.*field.member = QString();
        EXPECT_EQ((data.*field.getter)(), field.blank);
        data.*field.member = QStringLiteral(" x ");
        EXPECT_EQ((data.*field.getter)(), QStringLiteral(" x "));
    }
}

// The flag decides much of the layout tested below, such as the recipient's address and the
// witness's signature, so it is checked for every type.
TEST(ContractPdfData, OnlyReservationAndPurchaseInFullAreKittenAgreements)
{
    for (ContractType type : allTypes) {
        ContractPdfData data;
        data.type = type;
        EXPECT_EQ(data.isKittenAgreement(),
                  type == ContractType::kittenReservation || type == ContractType::kittenPurchaseInFull)
            << int(type);
    }
}

// Only the type is set, so the clauses must also come out complete when names and amounts are
// missing. Adding or removing a clause means changing the count here.
TEST(ContractClauses, EachTypeHasItsClausesNumberedFromOne)
{
    const QList<std::pair<ContractType, int>> counts = {
        {ContractType::kittenReservation, 10}, {ContractType::kittenPurchaseInFull, 9},
        {ContractType::saleAgreement, 9},      {ContractType::healthGuarantee, 7},
        {ContractType::spayNeuterAgreement, 4}, {ContractType::studAgreement, 6},
        {ContractType::coOwnership, 6},        {ContractType::other, 2},
    };
    for (const auto& [type, count] : counts) {
        SCOPED_TRACE(int(type));
        ContractPdfData data;
        data.type = type;
        const QList<ContractClause> clauses = contractClausesFor(data);
        // Must stop the test on a mismatch, because the loop below indexes up to the expected
        // count.
        ASSERT_EQ(clauses.size(), count);
        for (int i = 0; i < count; ++i) {
            // The number, the full stop and the space are all part of the title: the first clause
            // starts with "1. ".
            EXPECT_TRUE(clauses[i].title.startsWith(QString::number(i + 1) + QStringLiteral(". ")))
                << clauses[i].title.toStdString();
            EXPECT_FALSE(clauses[i].paragraphs.isEmpty());
        }
    }
}

// A reservation opens with three clauses of its own and a purchase in full with two. The remaining
// seven are the same in both (10 - 3 and 9 - 2) but carry on from different numbers.
TEST(ContractClauses, KittenClausesAreSharedAndContinueTheNumbering)
{
    ContractPdfData reservation;
    reservation.type = ContractType::kittenReservation;
    ContractPdfData purchase;
    purchase.type = ContractType::kittenPurchaseInFull;
    const QList<ContractClause> a = contractClausesFor(reservation).mid(3);
    const QList<ContractClause> b = contractClausesFor(purchase).mid(2);
    ASSERT_EQ(a.size(), 7);
    ASSERT_EQ(b.size(), 7);
    EXPECT_EQ(a.first().title, QStringLiteral("4. Selection of the Kitten (\"Pick of the Litter\")"));
    EXPECT_EQ(b.first().title, QStringLiteral("3. Selection of the Kitten (\"Pick of the Litter\")"));
    EXPECT_EQ(a.last().title, QStringLiteral("10. Governing Law"));
    EXPECT_EQ(b.last().title, QStringLiteral("9. Governing Law"));
    for (int i = 0; i < 7; ++i) {
        // Cuts the title at the first ". " and compares the rest, so "4. Selection" and "3.
        // Selection" count as equal.
        EXPECT_EQ(a[i].title.section(QStringLiteral(". "), 1), b[i].title.section(QStringLiteral(". "), 1));
        EXPECT_EQ(a[i].paragraphs, b[i].paragraphs);
    }
}

// Index 1 is the second clause, the one with the amounts. A reservation states three of them and a
// purchase in full only one, so without data they show three blanks and one.
TEST(ContractClauses, PriceClauseCarriesTheAmountsOrTheirBlanks)
{
    ContractPdfData data;
    data.type = ContractType::kittenReservation;
    EXPECT_EQ(contractClausesFor(data)[1].paragraphs.join(u' ').count(moneyBlank), 3);
    data.type = ContractType::kittenPurchaseInFull;
    EXPECT_EQ(contractClausesFor(data)[1].paragraphs.join(u' ').count(moneyBlank), 1);

    data = fullData(ContractType::kittenReservation);
    // Deposit and balance now differ, still adding up to €1,200.00, so swapping them would break
    // the expected order.
    data.deposit = QStringLiteral("€610.00");
    data.balance = QStringLiteral("€590.00");
    const QString clause = contractClausesFor(data)[1].paragraphs.join(u' ');
    EXPECT_TRUE(appearInOrder(clause, {QStringLiteral("€1,200.00"), QStringLiteral("€610.00"),
                                       QStringLiteral("€590.00")}));
}

// Builds each type and holds the PDF against the clauses that contractClausesFor gives for the
// same data. That proves that every clause is printed, in full and in order; it does not check the
// wording, since both sides take it from the same place.
TEST(ContractPdf, EveryTypePrintsItsTitleAndItsClausesInOrder)
{
    // In the order of allTypes, because the loop uses one index for both lists.
    const QStringList titles = {
        QStringLiteral("Kitten Reservation Agreement"), QStringLiteral("Kitten Purchase Agreement (Paid in Full)"),
        QStringLiteral("Kitten/Cat Sale Agreement"),    QStringLiteral("Health Guarantee"),
        QStringLiteral("Spay/Neuter Agreement"),        QStringLiteral("Stud Service Agreement"),
        QStringLiteral("Co-Ownership Agreement"),       QStringLiteral("Agreement"),
    };
    for (qsizetype t = 0; t < allTypes.size(); ++t) {
        const ContractType type = allTypes[t];
        SCOPED_TRACE(titles[t].toStdString());
        EXPECT_EQ(contractPdfTitle(type), titles[t]);
        const ContractPdfData data = fullData(type);
        const PdfProbe probe(build(data));
        const QString raw = probe.text();
        const QString text = flattened(withoutFooters(raw));
        // Needs the raw text: the title must end its line, so it may not wrap in the middle.
        EXPECT_TRUE(raw.contains(titles[t] + u'\n'));

        // The opening sentence repeats the title in lower case, as in "This health guarantee". The
        // date is printed without the time of day.
        QStringList expected = {QStringLiteral("This ") + titles[t].toLower()
                                    + QStringLiteral(" (\"Agreement\") is entered into as of 2025-03-07, by and between:")};
        for (const ContractClause& clause : contractClausesFor(data)) {
            expected.append(clause.title);
            // The PDF text has been flattened, so a paragraph with breaks or double spaces would
            // not be found unless it is flattened too.
            for (const QString& paragraph : clause.paragraphs)
                expected.append(flattened(paragraph));
        }
        EXPECT_TRUE(appearInOrder(text, expected));

        // Comparing with the flag checks both directions: these passages must be there in the two
        // kitten agreements and must be absent from the other types, which call the second party
        // "Buyer/Other Party".
        const bool kitten = data.isKittenAgreement();
        EXPECT_EQ(text.contains(QStringLiteral("TO: Amélie Dubois")), kitten);
        EXPECT_EQ(text.contains(QStringLiteral("Colour Black silver tabby")), kitten);
        EXPECT_EQ(text.contains(QStringLiteral("Sire Moonpaw Orion")), kitten);
        EXPECT_EQ(text.contains(QStringLiteral("Signature - Witness")), kitten);
        EXPECT_EQ(text.contains(QStringLiteral("Purchaser: Amélie Dubois, of 12 rue des Lilas, Lyon (\"Purchaser\"),")),
                  kitten);
        EXPECT_EQ(text.contains(QStringLiteral("Buyer/Other Party: Amélie Dubois, of 12 rue des Lilas, Lyon (\"Buyer\"),")),
                  !kitten);
        // Microchip and registration are printed for every type, next to each other.
        EXPECT_TRUE(text.contains(QStringLiteral("Microchip # 276098106543210 Registration # DE-MCO-2024-77")));
        // The type's number is used as an index into the list of its names, which gives each image
        // its own name.
        probe.renderFirstPage(QStringLiteral("contract-") + enumNames<ContractType>()[int(type)]);
    }
}

TEST(ContractPdf, HealthGuaranteeVoidOnlyWithoutTheExaminationAndClaimsNeedAWrittenFinding)
{
    // Footers are removed first, so one between the lines of the clause could not break the match.
    // Title and sentences are matched as one run, so nothing may be inserted between them.
    const QString text = flattened(withoutFooters(PdfProbe(build(fullData(ContractType::healthGuarantee))).text()));
    EXPECT_TRUE(text.contains(QStringLiteral(
        "2. Veterinary Examination Buyer shall have the Cat examined by a licensed veterinarian within 72 hours of "
        "delivery. This Guarantee is void without that examination. A claim under this Guarantee requires a "
        "licensed veterinarian's written finding of a covered condition.")))
        << text.toStdString();
    // Guards against a phrase that must not appear anywhere in the document, not just in this
    // clause.
    EXPECT_FALSE(text.contains(QStringLiteral("finds no covered condition")));
}

TEST(ContractPdf, DocumentInformationNamesTitleCreatorAndCreationDate)
{
    // The title in the file's properties has to be the one for its type, so every type is built.
    for (const ContractType type : allTypes) {
        const PdfProbe probe(build(fullData(type)));
        EXPECT_EQ(probe.infoField(QStringLiteral("Title")), contractPdfTitle(type));
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^Kestova \\d+\\.\\d+")).match(probe.infoField(QStringLiteral("Creator"))).hasMatch())
                << probe.info().toStdString();
        EXPECT_TRUE(probe.infoField(QStringLiteral("CreationDate")).contains(QString::number(QDate::currentDate().year())))
                << probe.info().toStdString();
    }
}

// Follows one reservation from the letterhead to the footer: breeder, title, recipient, parties,
// table of the cat, last clause, notes, signatures. Only landmarks are listed, as text between
// them is allowed.
TEST(ContractPdf, TheWholeDocumentReadsInOrder)
{
    ContractPdfData data = fullData(ContractType::kittenReservation);
    data.notes = QStringLiteral("Pick of the litter agreed: first choice of the females.");
    // The footers stay in this time, because the last two needles are the footer that must follow
    // the signatures.
    const QString text = flattened(PdfProbe(build(data)).text());
    EXPECT_TRUE(appearInOrder(
        text, {QStringLiteral("Moonpaw Cattery"), QStringLiteral("Ingrid Weiß"),
               QStringLiteral("Lindenstraße 4, Köln, NRW, 50667"),
               QStringLiteral("+49 221 555 010 | hello@moonpaw.example"), QStringLiteral("FIFe DE-1234"),
               QStringLiteral("Kitten Reservation Agreement"), QStringLiteral("TO: Amélie Dubois"),
               QStringLiteral("12 rue des Lilas, Lyon"), QStringLiteral("+33 4 55 55 55 | amelie@example.org"),
               QStringLiteral("Breeder/Cattery: Moonpaw Cattery (Ingrid Weiß), of Lindenstraße 4, Köln, NRW, 50667 "
                              "(\"Breeder\"), and"),
               QStringLiteral("regarding the cat described below (\"the Cat\"):"),
               QStringLiteral("Name Moonpaw’s Étoile"), QStringLiteral("Breed Maine Coon"),
               QStringLiteral("Date of birth 2024-12-01"), QStringLiteral("Sex Weiblich"), QStringLiteral("Dam Moonpaw Luna"),
               QStringLiteral("10. Governing Law"), QStringLiteral("Additional Notes"),
               QStringLiteral("Pick of the litter agreed: first choice of the females."),
               QStringLiteral("IN WITNESS WHEREOF"), QStringLiteral("Signature - Purchaser"),
               QStringLiteral("Printed name: Amélie Dubois"), QStringLiteral("Signature - Co-Purchaser (if any)"),
               QStringLiteral("Signature - Breeder"), QStringLiteral("Printed name: Ingrid Weiß"),
               QStringLiteral("Signature - Witness"), QStringLiteral("This document is a template and not legal advice."),
               QStringLiteral("© 2025 Kestova")}));
}

// The patterns tie each font name to the start of a line and want white space after it, so
// "Helvetica-Bold" cannot pass for "Helvetica" and a name with a prefix does not match. Plain
// Western text must not bring in a TrueType font.
TEST(ContractPdf, FontsAreHelveticaType1AndStreamsCompressed)
{
    const PdfProbe probe(build(fullData(ContractType::saleAgreement)));
    const QString fonts = probe.fonts();
    EXPECT_TRUE(fonts.contains(QRegularExpression(QStringLiteral("\\nHelvetica\\s+Type 1\\s+WinAnsi"))));
    EXPECT_TRUE(fonts.contains(QRegularExpression(QStringLiteral("\\nHelvetica-Bold\\s+Type 1\\s+WinAnsi"))));
    EXPECT_TRUE(fonts.contains(QRegularExpression(QStringLiteral("\\nHelvetica-Oblique\\s+Type 1\\s+WinAnsi"))));
    EXPECT_FALSE(fonts.contains(QStringLiteral("TrueType")));
    EXPECT_TRUE(probe.allStreamsCompressed());
    // The letterhead icon is drawn.
    EXPECT_TRUE(probe.images().contains(QRegularExpression(QStringLiteral("\\n\\s*1\\s+0\\s+image\\s"))));
}

// The type with two clauses fits on one page, while the sale agreement with its nine takes two.
// The page count is asserted first, as the expected footers depend on it; longer clauses may
// therefore break this test without any fault in the footer.
TEST(ContractPdf, FooterCountsThePagesOfAOneAndATwoPageContract)
{
    const PdfProbe short_(build(fullData(ContractType::other)));
    ASSERT_EQ(short_.pageCount(), 1);
    EXPECT_TRUE(short_.pageText(1).contains(QStringLiteral("Page 1 of 1")));

    ContractPdfData data = fullData(ContractType::saleAgreement);
    const PdfProbe twoPages(build(data));
    ASSERT_EQ(twoPages.pageCount(), 2);
    for (int n = 1; n <= 2; ++n) {
        const QString page = twoPages.pageText(n);
        // Page 1 must already name the total, so the footer depends on the number of pages in the
        // whole contract.
        EXPECT_TRUE(page.contains(QStringLiteral("Page %1 of 2").arg(n))) << n;
        EXPECT_TRUE(page.contains(QStringLiteral("This document is a template and not legal advice."))) << n;
        EXPECT_TRUE(page.contains(QStringLiteral("© 2025 Kestova"))) << n;
    }
}

// Sets only type, date and cattery name. Each missing value must leave a blank in its place, so
// that the sentences and the table keep their shape and can be filled in by hand.
TEST(ContractPdf, MissingBuyerKittenAndPriceGiveBlanks)
{
    ContractPdfData data;
    data.type = ContractType::kittenReservation;
    data.date = QDateTime(QDate(2025, 1, 2), QTime(9, 0));
    data.catteryName = QStringLiteral("Moonpaw Cattery");
    const PdfProbe probe(build(data));
    probe.renderFirstPage(QStringLiteral("contract-blanks"));
    // Kept next to the flattened text because the check for the notes heading needs line breaks.
    const QString raw = probe.text();
    const QString text = flattened(raw);
    EXPECT_TRUE(text.contains(QStringLiteral("TO: ") + textBlank));
    // The placeholder occurs twice and one arg call fills both, for the name and the address.
    EXPECT_TRUE(text.contains(QStringLiteral("Purchaser: %1, of %1 (\"Purchaser\"),").arg(textBlank)));
    for (const char* label : {"Name", "Breed", "Date of birth", "Sex", "Colour", "Sire", "Dam", "Microchip #",
                              "Registration #"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(label) + u' ' + textBlank)) << label;
    // Ties each amount's blank to the words in front of it, so three blanks in the wrong places
    // would not pass.
    EXPECT_TRUE(appearInOrder(text, {QStringLiteral("is ") + moneyBlank, QStringLiteral("namely ") + moneyBlank,
                                     QStringLiteral("balance of ") + moneyBlank}));
    // Empty breeder name: no letterhead line, empty parentheses, empty printed name.
    EXPECT_TRUE(text.contains(QStringLiteral("Breeder/Cattery: Moonpaw Cattery (), of (\"Breeder\"), and")));
    // The date label follows directly on the printed name, which shows that no underscores are put
    // in for a missing breeder name.
    EXPECT_TRUE(text.contains(QStringLiteral("Signature - Breeder Printed name: Date")));
    // The breaks around the heading make sure that only a line of its own counts.
    EXPECT_FALSE(raw.contains(QStringLiteral("\nAdditional Notes\n")));
}

// Phone and e-mail share one line with a bar between them. The bar may appear only when both are
// given, and with neither the whole line is dropped. An empty phone number counts as none.
TEST(ContractPdf, LetterheadContactLineShowsWhatIsGiven)
{
    struct Case {
        std::optional<QString> phone;
        std::optional<QString> email;
        QString line; // empty: no contact line
    };
    const QList<Case> cases = {
        {std::nullopt, QStringLiteral("only@mail.example"), QStringLiteral("only@mail.example")},
        {QStringLiteral(""), QStringLiteral("only@mail.example"), QStringLiteral("only@mail.example")},
        {QStringLiteral("0123 456"), std::nullopt, QStringLiteral("0123 456")},
        {QStringLiteral("0123 456"), QStringLiteral("a@b.example"), QStringLiteral("0123 456  |  a@b.example")},
        {std::nullopt, std::nullopt, QString()},
    };
    for (const Case& c : cases) {
        ContractPdfData data = fullData(ContractType::saleAgreement);
        data.breederPhone = c.phone;
        data.breederEmail = c.email;
        // Without the registry line, the title comes straight after the contact line, so the check
        // can expect one right behind the other.
        data.registryLine = std::nullopt;
        const QString text = flattened(PdfProbe(build(data)).pageText(1));
        // Everything behind the first occurrence of the address. The address occurs again in the
        // paragraph on the parties, but section keeps that later part, since no end field is
        // given.
        const QString afterAddress = text.section(QStringLiteral("Lindenstraße 4, Köln, NRW, 50667 "), 1);
        if (c.line.isEmpty())
            EXPECT_TRUE(afterAddress.startsWith(QStringLiteral("Kitten/Cat Sale Agreement"))) << afterAddress.left(80).toStdString();
        else
            EXPECT_TRUE(afterAddress.startsWith(flattened(c.line) + QStringLiteral(" Kitten/Cat Sale Agreement")))
                << afterAddress.left(80).toStdString();
        // Counts the bars on the whole page, so a stray one elsewhere is found too: one when both
        // are given, otherwise none.
        EXPECT_EQ(text.count(u'|'), c.line.count(u'|'));
    }
}

// Notes that are absent and notes that are empty must both leave out the heading. Given notes
// belong between the last clause and the signatures.
TEST(ContractPdf, NotesPrintUnderAdditionalNotesOnlyWhenGiven)
{
    for (const std::optional<QString>& notes : {std::optional<QString>(), std::optional<QString>(QString())}) {
        ContractPdfData data = fullData(ContractType::coOwnership);
        data.notes = notes;
        EXPECT_FALSE(PdfProbe(build(data)).text().contains(QStringLiteral("\nAdditional Notes\n")));
    }
    ContractPdfData data = fullData(ContractType::coOwnership);
    // The line break in the notes turns into a space when the text is flattened, hence the single
    // line expected below.
    data.notes = QStringLiteral("Shares: 50/50.\nThe Cat lives with the Breeder.");
    EXPECT_TRUE(appearInOrder(flattened(PdfProbe(build(data)).text()),
                              {QStringLiteral("6. Dispute Resolution"), QStringLiteral("Additional Notes"),
                               QStringLiteral("Shares: 50/50. The Cat lives with the Breeder."),
                               QStringLiteral("Signature - Buyer")}));
}

// The data does contain price, deposit and balance, so this shows that they are left out and not
// merely missing. The digits are searched without the currency sign to catch an amount in another
// notation, and the blank must not appear in their place either.
TEST(ContractPdf, SaleAgreementNeverPrintsAnAmount)
{
    const QString text = PdfProbe(build(fullData(ContractType::saleAgreement))).text();
    EXPECT_FALSE(text.contains(QStringLiteral("1,200")));
    EXPECT_FALSE(text.contains(QStringLiteral("600.00")));
    EXPECT_FALSE(text.contains(moneyBlank));
}

// Builds 21 contracts with 0 to 40 lines of notes. In each, the opening words of the signature
// area and its last block, the witness, must be on the same page.
TEST(ContractPdf, KittenSignatureAreaIsNeverSplitAcrossPages)
{
    // Notes of growing length push the signature area towards and over a page break.
    bool sawAreaOnLaterPage = false;
    for (int lines = 0; lines <= 40; lines += 2) {
        ContractPdfData data = fullData(ContractType::kittenPurchaseInFull);
        QStringList noteLines;
        for (int i = 0; i < lines; ++i)
            noteLines.append(QStringLiteral("Note line %1.").arg(i + 1));
        data.notes = noteLines.join(u'\n');
        const PdfProbe probe(build(data));
        int witnessPage = 0, lastBlockPage = 0;
        for (int n = 1; n <= probe.pageCount(); ++n) {
            const QString page = probe.pageText(n);
            if (page.contains(QStringLiteral("IN WITNESS WHEREOF")))
                witnessPage = n;
            if (page.contains(QStringLiteral("Signature - Witness")))
                lastBlockPage = n;
            // Notes end on this page, the signature area has not begun up to here and another page
            // follows: the area was moved on as a whole. The check must come after witnessPage has
            // been updated for this page.
            if (!noteLines.isEmpty() && page.contains(noteLines.last() + u'\n') && witnessPage == 0
                && n < probe.pageCount())
                sawAreaOnLaterPage = true;
        }
        // Both page numbers start at 0, so without this a contract lacking the whole area would
        // pass the comparison below.
        ASSERT_GT(witnessPage, 0) << lines;
        EXPECT_EQ(witnessPage, lastBlockPage) << lines << " note lines";
    }
    // Proves that the loop really reached a page break. If the layout changes so that none of the
    // lengths does, the range of lines has to be adjusted.
    EXPECT_TRUE(sawAreaOnLaterPage);
}

// Accents, typographic quotes, dashes and Cyrillic must come back unchanged, while characters that
// cannot be shown become question marks.
TEST(ContractPdf, TextInFiveLanguagesAndOtherScriptsSurvives)
{
    ContractPdfData data = fullData(ContractType::kittenReservation);
    data.subjectName = QStringLiteral("Барсик 小雪 😺");
    data.breed = QStringLiteral("Ragdoll – « chat » „Katze“ … ‘gatto’ — ©");
    data.sex = QStringLiteral("Hembra");
    data.color = QStringLiteral("Crème écaille, niño, città");
    data.notes = QStringLiteral("Übergabe am 1. Juni — “bitte pünktlich” … ¿Sí? È così.");
    const PdfProbe probe(build(data));
    const QString text = flattened(probe.text());
    // One question mark per character: two for the two Chinese ones, and a single one for the
    // emoji, although it takes up two units in a QString.
    EXPECT_TRUE(text.contains(QStringLiteral("Name Барсик ?? ?")));
    EXPECT_TRUE(text.contains(QStringLiteral("Breed Ragdoll – « chat » „Katze“ … ‘gatto’ — ©")));
    EXPECT_TRUE(text.contains(QStringLiteral("Colour Crème écaille, niño, città")));
    EXPECT_TRUE(text.contains(QStringLiteral("Übergabe am 1. Juni — “bitte pünktlich” … ¿Sí? È così.")));
    EXPECT_TRUE(text.contains(QStringLiteral("€1,200.00")));
    EXPECT_GE(probe.pageCount(), 1);
}

// Takes the resource with the icon away for one build. The error must arrive through the future,
// not as an exception from the call itself.
TEST(ContractPdf, MissingLetterheadIconFailsTheBuild)
{
    Q_CLEANUP_RESOURCE(branding);
    QFuture<QByteArray> future = buildContractPdf(fullData(ContractType::other));
    // Put back before the first assertion, since a failing ASSERT_TRUE would return and leave the
    // later tests without the icon. The build has finished by then, so this cannot change its
    // outcome.
    Q_INIT_RESOURCE(branding);
    ASSERT_TRUE(future.isFinished());
    EXPECT_THROW(future.result(), PdfError);
    // Shows that the resource is registered again and that the failure does not stick to later
    // builds.
    EXPECT_NO_THROW(buildContractPdf(fullData(ContractType::other)).result());
}

// Puts names with special letters into the letterhead, the parties, the table and the notes of
// every type, since each of these is set in its own place in the document.
TEST(ContractPdf, EuropeanNamesReadBackAsTypedInEveryType)
{
    QStringList notes;
    for (const EuropeanName& name : europeanNames())
        notes.append(name.name);
    for (const ContractType type : allTypes) {
        SCOPED_TRACE(int(type));
        ContractPdfData data = fullData(type);
        data.catteryName = QStringLiteral("Kočičí Dvůr Łódź");
        data.breederName = QStringLiteral("Jiří Novák");
        data.breederAddress = QStringLiteral("Škrétova 7, Plzeň");
        data.buyerName = QStringLiteral("Ğülşen Işık");
        data.buyerAddress = QStringLiteral("Ķēniņu iela 3, Rīga");
        data.subjectName = QStringLiteral("Řeřich");
        data.sire = QStringLiteral("Łucja Őszi Dáma");
        data.dam = QStringLiteral("Elsa Łódź-ř");
        data.breed = QStringLiteral("Mačka Ėglė");
        data.notes = notes.join(u'\n');
        const PdfProbe probe(build(data));
        // The notes have one name per line and can run over a page end. With the footers gone,
        // they read as one run of names joined by spaces.
        const QString text = flattened(withoutFooters(probe.text()));
        QStringList expected = {QStringLiteral("Kočičí Dvůr Łódź"), QStringLiteral("Jiří Novák"),
                                QStringLiteral("Breeder/Cattery: Kočičí Dvůr Łódź (Jiří Novák), of Škrétova 7, Plzeň"),
                                QStringLiteral("Ğülşen Işık, of Ķēniņu iela 3, Rīga"), QStringLiteral("Name Řeřich"),
                                QStringLiteral("Breed Mačka Ėglė"), QStringLiteral("Additional Notes ") + notes.join(u' ')};
        // The other types do not print the parents, so these two lines are expected in the kitten
        // agreements only.
        if (type == ContractType::kittenReservation || type == ContractType::kittenPurchaseInFull)
            expected += {QStringLiteral("Sire Łucja Őszi Dáma"), QStringLiteral("Dam Elsa Łódź-ř")};
        for (const QString& needle : expected)
            EXPECT_TRUE(text.contains(needle)) << needle.toStdString() << "\n" << text.toStdString();
        // Text that reads back correctly is not enough; the probe must report no problem with the
        // file.
        EXPECT_EQ(probe.problems(), QString());
    }
}

// Gives the name cell far more text than fits on a line and then checks the position of every
// word: inside the value column from side to side, and above the row that follows.
TEST(ContractPdf, TableCellOfNamesWrapsInsideItsCellAndPushesTheNextRowDown)
{
    QStringList all;
    for (const EuropeanName& name : europeanNames())
        all.append(name.name);
    ContractPdfData data = fullData(ContractType::saleAgreement);
    data.subjectName = all.join(u' ');
    const PdfProbe probe(build(data));
    EXPECT_TRUE(flattened(probe.text()).contains(QStringLiteral("Name ") + all.join(u' ')));

    // The value column is the right two thirds of the width, with an inset of 4.
    const double left = 56.69, width = 595.28 - 2 * left;
    // With these numbers the width is 481.90, a third of it 160.63, and the cell's text runs from
    // about 221.32 to 534.59.
    const double cellLeft = left + width / 3 + 4, cellRight = left + width - 4;
    const QList<PdfWord> words = probe.words();
    qsizetype first = -1;
    for (qsizetype i = 0; i < words.size(); ++i) {
        // The label alone could match another "Name" in the document, so the first sample word has
        // to follow it. The search keeps the index of that word, where the cell's text begins.
        if (words[i].text == QStringLiteral("Name") && i + 1 < words.size() && words[i + 1].text == QStringLiteral("Jiří")) {
            first = i + 1;
            break;
        }
    }
    ASSERT_GE(first, 0);
    double lastBottom = 0;
    int lines = 0;
    double lineTop = -1;
    // Split at each space, because a name can have several words and the probe lists words one by
    // one.
    const QStringList expectedWords = all.join(u' ').split(u' ');
    for (qsizetype k = 0; k < expectedWords.size(); ++k) {
        const PdfWord& word = words[first + k];
        // Stops at the first difference, as all later positions would be compared with the wrong
        // words.
        ASSERT_EQ(word.text, expectedWords[k]);
        // A word may stick out by no more than 0.3 on either side.
        EXPECT_GE(word.left, cellLeft - 0.3) << word.text.toStdString();
        EXPECT_LE(word.right, cellRight + 0.3) << word.text.toStdString();
        // A new top edge means a new line. The start value of -1 makes the first word count as
        // line one.
        if (word.top != lineTop) {
            ++lines;
            lineTop = word.top;
        }
        // Positions grow down the page, so the largest bottom edge is the lower end of the cell's
        // text.
        lastBottom = std::max(lastBottom, word.bottom);
    }
    // Makes sure that the text really wrapped; on a single line the checks above would prove
    // little.
    EXPECT_GT(lines, 5);
    // The next row ("Breed") starts below the last line of the cell.
    const PdfWord& breed = words[first + expectedWords.size()];
    // The word right after the last name must be the next row's label, which also shows that no
    // part of the names was printed twice.
    ASSERT_EQ(breed.text, QStringLiteral("Breed"));
    EXPECT_GT(breed.top, lastBottom);
}
