#include "services/pdf/wrap_text.h"

#include "services/pdf/pdf_font_metrics.h"

static QByteArray withoutTrailingSpaces(QByteArray line)
{
    while (line.endsWith(' '))
        line.chop(1);
    return line;
}

QList<QByteArray> wrapText(const PdfFontMetrics& metrics, PdfFont font, double size, const QByteArray& text,
                           double maxWidth)
{
    constexpr double tolerance = 0.001;
    QList<QByteArray> lines;
    const qsizetype length = text.size();
    qsizetype start = 0;
    while (start < length) {
        double width = 0;
        qsizetype lastSpace = -1;
        qsizetype end = start;
        while (end < length) {
            const unsigned char c = static_cast<unsigned char>(text[end]);
            const double advance = metrics.charWidth(font, c, size);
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
        const qsizetype breakAt = lastSpace > start ? lastSpace : end;
        lines.append(withoutTrailingSpaces(text.mid(start, breakAt - start)));
        start = breakAt;
        while (start < length && text[start] == ' ')
            ++start;
    }
    if (lines.isEmpty())
        lines.append(QByteArray());
    return lines;
}
