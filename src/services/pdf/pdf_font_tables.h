#pragma once

#include "services/pdf/pdf_encoding.h"
#include "services/pdf/pdf_font_metrics.h"

#include <QHash>
#include <QString>

#include <array>

// What the PDF library knows of the document fonts: the standard Helvetica faces for
// WinAnsi text, the embedded Liberation Sans faces for the other encodings.
struct PdfFontTables {
    // Per character, its byte in each encoding; 0 where the encoding or the faces
    // drawing it lack the character.
    QHash<char32_t, std::array<unsigned char, pdfEncodingCount>> bytes;
    // Per encoding, the character of each byte.
    std::array<std::array<char16_t, 256>, pdfEncodingCount> characters;
    PdfFontMetrics metrics;
};

// Read from the library once; throws PdfError when the library fails.
const PdfFontTables& pdfFontTables();

// The embedded faces (regular, bold, italic) as files, which the library reads them
// from; written out of the resources when first asked for, and again once they are gone.
std::array<QString, 3> embeddedFontFiles();
