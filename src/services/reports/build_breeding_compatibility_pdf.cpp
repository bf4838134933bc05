/*
 * Lays out the compatibility report from top to bottom as one flat run of elements in a
 * PdfDocument and returns the saved bytes. The public function copies the data into a lambda and
 * hands it to finishedPdfFuture, which makes the finished future of it. Each gene section goes
 * through a helper that gives back a single framed element, so the layout treats it like any other
 * line. The texts are placed as they come; the layout itself adds just the colons after the parent
 * labels and a dash under an empty list.
 */
#include "services/reports/build_breeding_compatibility_pdf.h"

#include "services/pdf/finished_pdf_future.h"
#include "services/pdf/pdf_box.h"
#include "services/pdf/pdf_bullet.h"
#include "services/pdf/pdf_colors.h"
#include "services/pdf/pdf_column.h"
#include "services/pdf/pdf_document.h"
#include "services/pdf/pdf_heading.h"
#include "services/pdf/pdf_paragraph.h"
#include "services/pdf/pdf_spacer.h"

// Shared by the three disclaimers so that they look alike wherever they stand.
static const PdfTextStyle note{9, PdfFont::italic};
static const PdfTextStyle figure{18, PdfFont::bold};

// Stacks the bold title and the lines in one column and frames the column as a whole, so a section
// without lines still gives a framed title.
static PdfElementPtr geneBlock(const GeneticMatchSection& section)
{
    QList<PdfElementPtr> content = {pdfText(section.title, PdfTextStyle{12, PdfFont::bold})};
    for (const QString& line : section.lines)
        content.append(pdfText(line));
    PdfBox::Style frame;
    frame.padding = 8;
    frame.border = PdfBox::Border::all;
    frame.borderWidth = 1;
    // The frame colour is the sole mark of a warning here; title and lines are styled the same
    // either way.
    frame.borderColor = section.warning ? compatibilityWarningFrame : compatibilityPlainFrame;
    frame.cornerRadius = 4;
    return pdfBox(pdfColumn(content), frame);
}

static QByteArray layOutCompatibility(const BreedingCompatibilityReportData& data)
{
    const QString dash = QStringLiteral("-");
    PdfDocument document;
    document.setTitle(data.title);
    document.add(pdfHeading(data.title, 0));
    document.add(pdfText(data.generatedOn, PdfTextStyle{9, PdfFont::regular, pdfDarkGrey}));
    document.add(pdfGap(12));
    document.add(pdfText(data.sireLabel + QStringLiteral(": ") + data.sireName));
    document.add(pdfText(data.damLabel + QStringLiteral(": ") + data.damName));
    document.add(pdfGap(16));

    document.add(pdfHeading(data.coiLabel, 1));
    document.add(pdfText(data.coiValue, figure));
    document.add(pdfText(data.coiDisclaimer, note));
    document.add(pdfGap(12));

    document.add(pdfHeading(data.relatednessLabel, 1));
    document.add(pdfText(data.relatednessValue, figure));
    document.add(pdfGap(8));
    document.add(pdfText(data.commonAncestorsLabel, PdfTextStyle{12, PdfFont::bold}));
    for (const QString& ancestor : data.commonAncestors)
        document.add(pdfBullet(ancestor));
    // The loop adds nothing for an empty list, and the dash keeps the label from standing over a
    // blank.
    if (data.commonAncestors.isEmpty())
        document.add(pdfText(dash));
    document.add(pdfGap(16));

    document.add(pdfHeading(data.diversityLabel, 1));
    document.add(pdfText(data.sireDiversity));
    document.add(pdfText(data.damDiversity));
    document.add(pdfText(data.diversityDisclaimer, note));
    document.add(pdfGap(16));

    document.add(pdfHeading(data.geneticRiskLabel, 1));
    for (const GeneticMatchSection& section : data.geneticSections) {
        document.add(geneBlock(section));
        // Follows the last block too, so the gap of 8 below adds to it: 18 before the closing
        // disclaimer after a block, 8 after the dash.
        document.add(pdfGap(10));
    }
    if (data.geneticSections.isEmpty())
        document.add(pdfText(dash));

    document.add(pdfGap(8));
    document.add(pdfText(data.calculatorDisclaimer, note));
    document.add(pdfGap(24));
    document.add(pdfText(data.footer, PdfTextStyle{8, PdfFont::regular, pdfMidGrey}));
    return document.save();
}

QFuture<QByteArray> buildBreedingCompatibilityPdf(const BreedingCompatibilityReportData& data)
{
    return finishedPdfFuture([data] { return layOutCompatibility(data); });
}
