#pragma once

#include "services/pdf/pdf_text_style.h"

#include <QByteArray>
#include <QList>

class PdfFontMetrics;

// Breaks one line of WinAnsi text into lines no wider than maxWidth, at spaces
// where possible. A word wider than a line is broken between characters; every
// line holds at least one character, so the text always comes to an end.
// Spaces at a break are dropped. Empty text gives one empty line.
QList<QByteArray> wrapText(const PdfFontMetrics& metrics, PdfFont font, double size, const QByteArray& text,
                           double maxWidth);
