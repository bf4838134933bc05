#pragma once

#include <QList>

#include <functional>

class PdfCanvas;

// One horizontal strip of laid-out content that is never split across pages.
struct PdfSlice {
    double height = 0;
    // Draws the strip with its top-left corner at (left, top); may be empty.
    std::function<void(PdfCanvas& canvas, double left, double top)> paint;
    // Empty space that vanishes at the top of a page and at a page break.
    bool collapsible = false;
    // Must stand on the same page as the slice after it, when that fits.
    bool keepWithNext = false;
};

double slicesHeight(const QList<PdfSlice>& slices);

// Draws the slices one under the other from (left, top).
void paintSlices(const QList<PdfSlice>& slices, PdfCanvas& canvas, double left, double top);
