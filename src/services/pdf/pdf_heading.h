#pragma once

#include "services/pdf/pdf_element.h"

#include <QString>

// A heading that also enters the document outline, nested by level.
// Level 0: 24 pt text, a 1 pt black rule 2.83 pt below it, 14.17 pt after.
// Level 1: 8.5 pt before, 18 pt text, a 0.2 pt black rule directly below, 14.17 pt after.
// A heading stays on the page of the line that follows it.
class PdfHeading : public PdfElement {
public:
    PdfHeading(QString text, int level);

    QList<PdfSlice> layout(const PdfFontMetrics& metrics, double width) const override;

private:
    QString _text;
    int _level;
};

PdfElementPtr pdfHeading(const QString& text, int level);
