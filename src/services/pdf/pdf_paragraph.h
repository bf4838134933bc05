#pragma once

#include "services/pdf/pdf_element.h"
#include "services/pdf/pdf_text_style.h"

#include <QString>

// Text wrapped to the width; a line break in the text starts a new line.
// Each line is a strip of its own, so a long paragraph flows onto the next page.
class PdfParagraph : public PdfElement {
public:
    PdfParagraph(QString text, PdfTextStyle style, PdfAlign align = PdfAlign::left);

    QList<PdfSlice> layout(const PdfFontMetrics& metrics, double width) const override;

private:
    QString _text;
    PdfTextStyle _style;
    PdfAlign _align;
};

PdfElementPtr pdfText(const QString& text, const PdfTextStyle& style = {}, PdfAlign align = PdfAlign::left);
