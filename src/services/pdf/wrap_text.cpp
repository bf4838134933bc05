/*
 * Wraps greedily: each pass fills one line from start, remembering the last space, and on overflow
 * cuts at that space or else before the character that did not fit.
 */
#include "services/pdf/wrap_text.h"

#include "services/pdf/pdf_font_metrics.h"

static PdfEncodedText withoutTrailingSpaces(PdfEncodedText line)
{
    qsizetype length = line.size();
    while (length > 0 && line.byteAt(length - 1) == ' ')
        --length;
    return length == line.size() ? line : line.mid(0, length);
}

QList<PdfEncodedText> wrapText(const PdfFontMetrics& metrics, PdfFont font, double size, const PdfEncodedText& text,
                        double maxWidth)
{
    // Absorbs rounding in the summed widths, so text exactly as wide as the line stays whole.
    constexpr double tolerance = 0.001;
    QList<PdfEncodedText> lines;
    const qsizetype length = text.size();
    qsizetype start = 0;
    while (start < length) {
        double width = 0;
        qsizetype lastSpace = -1;
        qsizetype end = start;
        while (end < length) {
            const unsigned char c = text.byteAt(end);
            const double advance = metrics.charWidth(font, text.encodingAt(end), c, size);
            if (c != ' ' && end > start && width + advance > maxWidth + tolerance)
                break;
            if (c == ' ')
                lastSpace = end;
            width += advance;
            ++end;
        }
        if (end == length) {
            lines.append(withoutTrailingSpaces(text.mid(start)));
            break;
        }
        // With room for five equally wide characters, "ab cdef" stops at end 5 with lastSpace 2
        // and gives "ab", then "cdef". A space at start is no break point, as cutting there would
        // give an empty line.
        const qsizetype breakAt = lastSpace > start ? lastSpace : end;
        lines.append(withoutTrailingSpaces(text.mid(start, breakAt - start)));
        start = breakAt;
        while (start < length && text.byteAt(start) == ' ')
            ++start;
    }
    if (lines.isEmpty())
        lines.append(PdfEncodedText());
    return lines;
}
