/*
 * Lays out a title block, then the sections in their given order, then the footer, and returns the
 * saved bytes. The public function copies the data into a lambda and passes it to
 * finishedPdfFuture. A section may lack rows, bullets or a note; what is lacking adds no element.
 */
#include "services/reports/build_simple_report_pdf.h"

#include "services/pdf/finished_pdf_future.h"
#include "services/pdf/pdf_bullet.h"
#include "services/pdf/pdf_colors.h"
#include "services/pdf/pdf_document.h"
#include "services/pdf/pdf_heading.h"
#include "services/pdf/pdf_paragraph.h"
#include "services/pdf/pdf_row.h"
#include "services/pdf/pdf_spacer.h"

static QByteArray layOutReport(const SimpleReportData& data)
{
    PdfDocument document;
    document.setTitle(data.title);
    document.add(pdfHeading(data.title, 0));
    document.add(pdfText(data.subtitle, PdfTextStyle{14, PdfFont::bold}));
    document.add(pdfText(data.generatedOn, PdfTextStyle{9, PdfFont::regular, pdfDarkGrey}));
    document.add(pdfGap(16));

    for (const ReportSection& section : data.sections) {
        document.add(pdfHeading(section.title, 1));
        for (const auto& [label, value] : section.rows) {
            // The label cell is given the same width of 140 in each row, so the values line up in
            // a column.
            document.add(pdfRow({{pdfText(label, PdfTextStyle{10, PdfFont::regular, pdfDarkGrey}), 140},
                                 {pdfText(value, PdfTextStyle{10})}},
                                0, PdfVerticalAlign::center));
            document.add(pdfGap(2));
        }
        for (const QString& bullet : section.bullets)
            document.add(pdfBullet(bullet));
        // An absent note adds neither gap nor text, while one that is present but empty still adds
        // both.
        if (section.note) {
            document.add(pdfGap(4));
            document.add(pdfText(*section.note, PdfTextStyle{9, PdfFont::italic}));
        }
        document.add(pdfGap(14));
    }

    document.add(pdfGap(10));
    document.add(pdfText(data.footer, PdfTextStyle{8, PdfFont::regular, pdfMidGrey}));
    return document.save();
}

QFuture<QByteArray> buildSimpleReportPdf(const SimpleReportData& data)
{
    return finishedPdfFuture([data] { return layOutReport(data); });
}
