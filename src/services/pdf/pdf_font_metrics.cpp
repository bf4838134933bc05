#include "services/pdf/pdf_font_metrics.h"

PdfFontMetrics::PdfFontMetrics(const std::array<WidthTable, 3>& widths, double ascent, double descent)
    : _widths(widths)
    , _ascent(ascent)
    , _descent(descent)
{
}

double PdfFontMetrics::charWidth(PdfFont font, unsigned char byte, double size) const
{
    return _widths[static_cast<size_t>(font)][byte] * size / 1000.0;
}

double PdfFontMetrics::textWidth(PdfFont font, QByteArrayView winAnsi, double size) const
{
    const WidthTable& table = _widths[static_cast<size_t>(font)];
    double units = 0;
    for (char c : winAnsi)
        units += table[static_cast<unsigned char>(c)];
    return units * size / 1000.0;
}

double PdfFontMetrics::lineHeight(double size) const
{
    return (_ascent - _descent) * size / 1000.0;
}

double PdfFontMetrics::baseline(double size) const
{
    return _ascent * size / 1000.0;
}
