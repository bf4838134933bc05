/*
 * Lays out a contract as a PDF, from the letterhead through the parties, the cat's description and
 * the clauses to the signatures. Elements go into one PdfDocument from top to bottom, so the order
 * of the add calls is the order on paper. Whether the contract is a kitten agreement decides the
 * addressee block, the name given to the buying party, some table rows and the signature section.
 * Optional lines such as contacts and notes are left out when empty, while fields that must keep
 * their place are read through the OrBlank getters.
 */
#include "services/contracts/build_contract_pdf.h"

#include "services/contracts/contract_clauses.h"
#include "services/contracts/contract_pdf_title.h"
#include "services/pdf/pdf_box.h"
#include "services/pdf/pdf_colors.h"
#include "services/pdf/pdf_column.h"
#include "services/pdf/pdf_document.h"
#include "services/pdf/finished_pdf_future.h"
#include "services/pdf/pdf_error.h"
#include "services/pdf/pdf_image.h"
#include "services/pdf/pdf_keep_together.h"
#include "services/pdf/pdf_paragraph.h"
#include "services/pdf/pdf_row.h"
#include "services/pdf/pdf_rule.h"
#include "services/pdf/pdf_spacer.h"
#include "services/pdf/pdf_table.h"

#include <QFile>

static const QString separator = QStringLiteral("  |  ");

static PdfTextStyle plain(double size)
{
    return PdfTextStyle{size};
}

static PdfTextStyle bold(double size)
{
    return PdfTextStyle{size, PdfFont::bold};
}

static PdfTextStyle grey(double size)
{
    return PdfTextStyle{size, PdfFont::regular, pdfDarkGrey};
}

// Pads month and day to two digits, so 5 March 2024 becomes 2024-03-05 whatever the system's
// locale.
static QString dateText(const QDate& date)
{
    return QStringLiteral("%1-%2-%3")
        .arg(date.year())
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'));
}

// Skips parts that are absent or empty, so no separator is left dangling: with a phone but no
// email the result is the phone alone. With neither it is empty, which the callers test before
// they add a line.
static QString joinPresent(const QList<std::optional<QString>>& parts)
{
    QStringList present;
    for (const std::optional<QString>& part : parts) {
        if (part && !part->isEmpty())
            present.append(*part);
    }
    return present.join(separator);
}

// One row of the description table.
static QList<PdfElementPtr> descRow(const QString& label, const QString& value)
{
    return {pdfText(label, PdfTextStyle{9, PdfFont::bold, pdfDarkGrey}), pdfText(value, plain(9))};
}

// A signature line with its role, the printed name, and a date line.
static PdfElementPtr signatureBlock(const QString& role, const QString& printedName)
{
    // Boxes without content whose bottom border is the line to write on.
    const PdfBox::Style signatureLine{0, PdfBox::Border::bottom, 0.5, pdfBlack, 0, 0, 28};
    const PdfBox::Style dateLine{0, PdfBox::Border::bottom, 0.5, pdfBlack, 0, 120, 16};
    return pdfColumn({
        pdfBox(nullptr, signatureLine),
        pdfGap(3),
        pdfText(QStringLiteral("Signature - ") + role, grey(8)),
        pdfGap(10),
        pdfText(QStringLiteral("Printed name: ") + printedName, plain(9)),
        pdfGap(10),
        pdfBox(nullptr, dateLine),
        pdfGap(3),
        pdfText(QStringLiteral("Date"), grey(8)),
    });
}

static PdfElementPtr signatureRow(const PdfElementPtr& left, const PdfElementPtr& right)
{
    return pdfRow({{left}, {right}}, 24);
}

static PdfElementPtr letterhead(const ContractPdfData& data, const QByteArray& icon)
{
    QList<PdfElementPtr> details = {pdfText(data.catteryName, bold(16))};
    if (!data.breederName.isEmpty())
        details.append(pdfText(data.breederName, plain(10)));
    if (!data.breederAddress.isEmpty())
        details.append(pdfText(data.breederAddress, grey(9)));
    if (const QString contact = joinPresent({data.breederPhone, data.breederEmail}); !contact.isEmpty())
        details.append(pdfText(contact, grey(9)));
    if (data.registryLine && !data.registryLine->isEmpty())
        details.append(pdfText(*data.registryLine, grey(9)));
    // The icon's cell is given the image's own width of 56, and the text cell names no width.
    return pdfRow({{pdfImage(icon, 56, 56), 56}, {pdfColumn(details)}}, 14, PdfVerticalAlign::center);
}

static PdfElementPtr footer(const ContractPdfData& data, int page, int pageCount)
{
    const PdfTextStyle small{7.5, PdfFont::regular, pdfMidGrey};
    return pdfColumn({
        pdfRule(0.5, pdfLightGrey, 10),
        pdfText(data.legalBanner, PdfTextStyle{7.5, PdfFont::italic, pdfDarkGrey}),
        pdfGap(2),
        pdfRow({{pdfText(data.copyrightLine, small)},
                {pdfText(QStringLiteral("Page %1 of %2").arg(page).arg(pageCount), small, PdfAlign::right)}}),
    });
}

static QByteArray layOutContract(const ContractPdfData& data, const QByteArray& icon)
{
    const QString title = contractPdfTitle(data.type);
    const bool kitten = data.isKittenAgreement();

    PdfDocument document;
    document.setTitle(title);
    // The footer is a callback because its page number and page count come from the document. It
    // holds its own copy of the data.
    document.setFooter([data](int page, int pageCount) { return footer(data, page, pageCount); });

    document.add(letterhead(data, icon));
    document.add(pdfRule(1, pdfLightGrey, 20));
    document.add(pdfText(title, bold(18), PdfAlign::center));
    document.add(pdfGap(12));

    if (kitten) {
        document.add(pdfText(QStringLiteral("TO:  ") + data.buyerNameOrBlank(), bold(10)));
        QList<PdfElementPtr> addressee = {pdfText(data.buyerAddressOrBlank(), plain(10))};
        if (const QString contact = joinPresent({data.buyerPhone, data.buyerEmail}); !contact.isEmpty())
            addressee.append(pdfText(contact, plain(10)));
        // An empty first cell 26 wide indents the address and contacts beneath the TO line.
        document.add(pdfRow({{nullptr, 26}, {pdfColumn(addressee)}}));
        document.add(pdfGap(10));
    }

    document.add(pdfText(QStringLiteral("This %1 (\"Agreement\") is entered into as of %2, by and between:")
                             .arg(title.toLower(), dateText(data.date.date())),
                         plain(10)));
    document.add(pdfGap(8));
    // All values go into one arg call, which fills the markers in a single pass. With chained
    // calls, a %2 typed in a name or address would itself be taken for a marker and replaced.
    document.add(pdfText(QStringLiteral("Breeder/Cattery: %1 (%2), of %3 (\"Breeder\"), and")
                             .arg(data.catteryName, data.breederName, data.breederAddress),
                         plain(10)));
    if (kitten) {
        // Ends in a comma because the sentence runs on into the "regarding" line that both forms
        // share.
        document.add(pdfText(QStringLiteral("Purchaser: %1, of %2 (\"Purchaser\"),")
                                 .arg(data.buyerNameOrBlank(), data.buyerAddressOrBlank()),
                             plain(10)));
    } else {
        document.add(pdfText(QStringLiteral("Buyer/Other Party: %1, of %2 (\"Buyer\"),")
                                 .arg(data.buyerNameOrBlank(), data.buyerAddressOrBlank()),
                             plain(10)));
    }
    document.add(pdfGap(8));
    document.add(pdfText(QStringLiteral("regarding the cat described below (\"the Cat\"):"), plain(10)));
    document.add(pdfGap(10));

    QList<QList<PdfElementPtr>> rows = {
        descRow(QStringLiteral("Name"), data.subjectNameOrBlank()),
        descRow(QStringLiteral("Breed"), data.breedOrBlank()),
        descRow(QStringLiteral("Date of birth"), data.dobOrBlank()),
        descRow(QStringLiteral("Sex"), data.sexOrBlank()),
    };
    // Added here, before the microchip row, because rows print in list order. A kitten agreement
    // gets 4 + 3 + 2 = 9 rows, other contracts 6.
    if (kitten) {
        rows.append(descRow(QStringLiteral("Colour"), data.colorOrBlank()));
        rows.append(descRow(QStringLiteral("Sire"), data.sireOrBlank()));
        rows.append(descRow(QStringLiteral("Dam"), data.damOrBlank()));
    }
    rows.append(descRow(QStringLiteral("Microchip #"), data.microchipOrBlank()));
    rows.append(descRow(QStringLiteral("Registration #"), data.registrationOrBlank()));
    document.add(pdfTable({1, 2}, rows, PdfTable::Style{0.5, pdfLightGrey, 4}));
    document.add(pdfGap(16));

    // A clause heading never stands alone at the foot of a page.
    const auto addSection = [&document](const QString& heading, const QStringList& paragraphs) {
        // The heading is held back until there is a first paragraph to bind it to. With three
        // paragraphs, the heading and the first form one block that stays together, and the other
        // two are added separately, so a page can break between them.
        QList<PdfElementPtr> first = {pdfText(heading, bold(11))};
        for (qsizetype i = 0; i < paragraphs.size(); ++i) {
            // The gaps add up between paragraphs: 6 after one and 3 before the next leave 9, while
            // only 3 separate the heading from its text.
            const QList<PdfElementPtr> paragraph = {pdfGap(3), pdfText(paragraphs[i], plain(9.5)), pdfGap(6)};
            if (i == 0) {
                first.append(paragraph);
                document.add(pdfKeepTogether(pdfColumn(first)));
            } else {
                document.add(pdfColumn(paragraph));
            }
        }
        // The loop adds the heading only along with a first paragraph, so a clause without any
        // would otherwise lose its title.
        if (paragraphs.isEmpty())
            document.add(first.first());
    };
    for (const ContractClause& clause : contractClausesFor(data))
        addSection(clause.title, clause.paragraphs);
    // The notes count as one paragraph however long they are, so all of their text goes into the
    // block kept with the heading.
    if (data.notes && !data.notes->isEmpty())
        addSection(QStringLiteral("Additional Notes"), {*data.notes});

    document.add(pdfGap(24));
    if (kitten) {
        // The closing statement and both signature rows form one block, so that the signatures are
        // not parted from the words they confirm.
        document.add(pdfKeepTogether(pdfColumn({
            pdfText(QStringLiteral("IN WITNESS WHEREOF, the parties have executed this Agreement on the dates "
                                   "written below. Each party acknowledges having read and understood this "
                                   "Agreement in its entirety."),
                    plain(9.5)),
            pdfGap(16),
            signatureRow(signatureBlock(QStringLiteral("Purchaser"), data.buyerNameOrBlank()),
                         signatureBlock(QStringLiteral("Co-Purchaser (if any)"), contractTextBlank())),
            pdfGap(18),
            signatureRow(signatureBlock(QStringLiteral("Breeder"), data.breederName),
                         signatureBlock(QStringLiteral("Witness"), contractTextBlank())),
        })));
    } else {
        // This form has a single row with two signatures and no closing statement, so there is
        // nothing to bind it to.
        document.add(signatureRow(signatureBlock(QStringLiteral("Buyer"), data.buyerNameOrBlank()),
                                  signatureBlock(QStringLiteral("Breeder / Cattery Representative"),
                                                 data.breederName)));
    }
    return document.save();
}

QFuture<QByteArray> buildContractPdf(const ContractPdfData& data)
{
    // Captures a copy, so the job does not depend on how long the caller's data lives.
    return finishedPdfFuture([data] {
        QFile iconFile(QString::fromLatin1(contractLetterheadIcon));
        // Checked before any layout starts: a contract is not produced without its letterhead
        // icon.
        if (!iconFile.open(QIODevice::ReadOnly))
            throw PdfError(QStringLiteral("The letterhead icon cannot be read."));
        return layOutContract(data, iconFile.readAll());
    });
}
