/*
 * Places slices on pages from top to bottom in one pass, with y as the height used on the last
 * page. Starting a page leaves the index on the slice that did not fit, so the loop tries it again
 * on the empty page.
 */
#include "services/pdf/paginate_slices.h"

// Sums may exceed the page height by this much, so rounding in added heights forces no break.
static constexpr double tolerance = 0.01;

// Height the run of linked slices starting at index needs on a fresh page.
static double linkedRunHeight(const QList<PdfSlice>& slices, qsizetype index)
{
    double height = 0;
    bool leading = true;
    for (qsizetype i = index; i < slices.size(); ++i) {
        const PdfSlice& slice = slices[i];
        // Collapsible slices at the start count nothing, as a fresh page drops them.
        if (!(leading && slice.collapsible)) {
            height += slice.height;
            leading = false;
        }
        if (!slice.keepWithNext)
            break;
    }
    return height;
}

QList<PdfPageContent> paginateSlices(const QList<PdfSlice>& slices, double pageHeight)
{
    QList<PdfPageContent> pages(1);
    double y = 0;
    const auto startPage = [&] {
        pages.append(PdfPageContent());
        y = 0;
    };

    qsizetype i = 0;
    while (i < slices.size()) {
        const PdfSlice& slice = slices[i];
        const bool pageEmpty = pages.last().isEmpty();
        if (slice.collapsible && pageEmpty) {
            ++i;
            continue;
        }
        if (slice.keepWithNext && !pageEmpty) {
            double runOnThisPage = 0;
            for (qsizetype j = i; j < slices.size(); ++j) {
                runOnThisPage += slices[j].height;
                if (!slices[j].keepWithNext)
                    break;
            }
            // With a page of 100, y at 80 and a run of 15 + 30, 125 is too much here but 45 fits a
            // fresh page, so the run moves. A run too tall for a fresh page stays and is split.
            if (y + runOnThisPage > pageHeight + tolerance
                && linkedRunHeight(slices, i) <= pageHeight + tolerance) {
                startPage();
                continue;
            }
        }
        // The test for an empty page lets an oversized slice be placed; without it the loop would
        // start pages forever.
        if (y + slice.height > pageHeight + tolerance && !pageEmpty) {
            startPage();
            if (slice.collapsible)
                ++i;
            continue;
        }
        pages.last().append(PdfPlacedSlice{slice, y});
        y += slice.height;
        ++i;
    }
    return pages;
}
