#pragma once

class QPdfDocument;
class QPrinter;

// Paints the pages of document into printer, one page image at a time, each scaled to fit
// the printer's paintable area and centred. The pages are the printer's chosen range (all
// when none is chosen); the job name is the printer's document name. Pages are rendered
// at the printer's resolution, at most kMaxPrintDpi. False when the printer cannot be
// painted on or the document has no pages.
bool printPdfPages(QPdfDocument& document, QPrinter& printer);

// 600 dpi holds an A4 page in about 140 MB; finer detail does not reach the paper.
inline constexpr int kMaxPrintDpi = 600;
