#pragma once

#include "services/pdf/pdf_element.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

// Page size and margins in points; A4 portrait with 2 cm margins by default.
struct PdfPageFormat {
    double width = 595.28;
    double height = 841.89;
    double margin = 56.69;
};

// Builds the header or footer of one page, given its number (from 1) and the page count.
using PdfPageDecoration = std::function<PdfElementPtr(int pageNumber, int pageCount)>;

// A multi-page document: a body that flows over as many pages as it needs, an
// optional header and footer on every page, written with the standard Helvetica
// fonts and compressed streams.
class PdfDocument {
public:
    explicit PdfDocument(PdfPageFormat format = {});

    void add(PdfElementPtr element);
    // The title in the document information; the creator ("Kestova" and its version) and
    // the creation date (the moment of saving) are set on every document.
    void setTitle(const QString& title);
    void setHeader(PdfPageDecoration header);
    void setFooter(PdfPageDecoration footer);

    // Lays the document out and gives the bytes of the PDF file.
    // Throws PdfError when the PDF library fails.
    QByteArray save() const;

private:
    PdfPageFormat _format;
    QString _title;
    QList<PdfElementPtr> _body;
    PdfPageDecoration _header;
    PdfPageDecoration _footer;
};
