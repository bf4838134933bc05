#pragma once

#include "services/pdf/pdf_encoding.h"
#include "services/pdf/pdf_text_style.h"

#include <array>

struct PdfEncodedText;

// Widths and vertical extent of the three document fonts, in each encoding.
class PdfFontMetrics {
public:
    // Advance widths in thousandths of the font size, indexed by byte.
    using WidthTable = std::array<double, 256>;
    // One face's widths in each encoding.
    using FaceWidths = std::array<WidthTable, pdfEncodingCount>;

    // ascent and descent in thousandths of the font size, descent below zero.
    PdfFontMetrics(const std::array<FaceWidths, 3>& widths, double ascent, double descent);

    double charWidth(PdfFont font, PdfEncoding encoding, unsigned char byte, double size) const;
    double textWidth(PdfFont font, const PdfEncodedText& text, double size) const;
    // Height of one line of text and the distance from its top to the baseline.
    double lineHeight(double size) const;
    double baseline(double size) const;

private:
    std::array<FaceWidths, 3> _widths;
    double _ascent;
    double _descent;
};
