#pragma once

#include <QRgb>

enum class PdfFont { regular, bold, italic };

enum class PdfAlign { left, center, right };

// Size in points, face, colour and the extra space between wrapped lines.
struct PdfTextStyle {
    double size = 12;
    PdfFont font = PdfFont::regular;
    QRgb color = 0xFF000000;
    double lineSpacing = 0;
};
