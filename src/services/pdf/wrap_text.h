#pragma once

#include "services/pdf/pdf_encoded_text.h"
#include "services/pdf/pdf_text_style.h"

#include <QList>

class PdfFontMetrics;

// Breaks one line of text into lines no wider than maxWidth, at spaces where
// possible, measuring each character in the font and encoding it is drawn with. A
// word wider than a line is broken between characters; every line holds at least
// one character, so the text always comes to an end. Spaces at a break are
// dropped. Empty text gives one empty line.
QList<PdfEncodedText> wrapText(const PdfFontMetrics& metrics, PdfFont font, double size, const PdfEncodedText& text,
                        double maxWidth);
