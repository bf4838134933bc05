/*
 * Turns widths and vertical extents held in thousandths of the font size into lengths at a given
 * size, looking widths up by face, then encoding, then byte.
 */
#include "services/pdf/pdf_font_metrics.h"

#include "services/pdf/pdf_encoded_text.h"

PdfFontMetrics::PdfFontMetrics(const std::array<FaceWidths, 3>& widths, double ascent, double descent)
    : _widths(widths)
    , _ascent(ascent)
    , _descent(descent)
{
}

double PdfFontMetrics::charWidth(PdfFont font, PdfEncoding encoding, unsigned char byte, double size) const
{
    return _widths[static_cast<size_t>(font)][static_cast<size_t>(encoding)][byte] * size / 1000.0;
}

double PdfFontMetrics::textWidth(PdfFont font, const PdfEncodedText& text, double size) const
{
    const FaceWidths& face = _widths[static_cast<size_t>(font)];
    double units = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        units += face[static_cast<size_t>(text.encodingAt(i))][text.byteAt(i)];
    // Scaled once after summing: bytes of 500 and 250 units at size 12 give 750 * 12 / 1000 = 9.
    return units * size / 1000.0;
}

double PdfFontMetrics::lineHeight(double size) const
{
    // The descent is below zero, so subtracting it adds the part under the baseline.
    return (_ascent - _descent) * size / 1000.0;
}

double PdfFontMetrics::baseline(double size) const
{
    return _ascent * size / 1000.0;
}
