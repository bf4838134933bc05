#pragma once

#include "services/pdf/pdf_element.h"
#include "services/pdf/pdf_text_style.h"

#include <QString>

// A bulleted line: a filled black dot 5.67 pt across, 14.17 pt from the left
// edge and 4.25 pt below the top of the first line, then 5.67 pt of space and
// the text, wrapped with 5 pt between lines; 5.67 pt of space follow.
class PdfBullet : public PdfElement {
public:
    explicit PdfBullet(QString text, PdfTextStyle style = {12, PdfFont::regular, 0xFF000000, 5});

    QList<PdfSlice> layout(const PdfFontMetrics& metrics, double width) const override;

private:
    QString _text;
    PdfTextStyle _style;
};

PdfElementPtr pdfBullet(const QString& text);
