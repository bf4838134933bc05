#pragma once

#include "services/pdf/pdf_text_style.h"

#include <QByteArrayView>

#include <array>

// Widths and vertical extent of the three document fonts, for WinAnsi bytes.
class PdfFontMetrics {
public:
    // Advance widths in thousandths of the font size, indexed by byte.
    using WidthTable = std::array<double, 256>;

    // ascent and descent in thousandths of the font size, descent below zero.
    PdfFontMetrics(const std::array<WidthTable, 3>& widths, double ascent, double descent);

    double charWidth(PdfFont font, unsigned char byte, double size) const;
    double textWidth(PdfFont font, QByteArrayView winAnsi, double size) const;
    // Height of one line of text and the distance from its top to the baseline.
    double lineHeight(double size) const;
    double baseline(double size) const;

private:
    std::array<WidthTable, 3> _widths;
    double _ascent;
    double _descent;
};
