#pragma once

#include "services/pdf/pdf_slice.h"

// A slice placed on a page, top measured from the top of the page body.
struct PdfPlacedSlice {
    PdfSlice slice;
    double top = 0;
};

using PdfPageContent = QList<PdfPlacedSlice>;

// Distributes the slices over pages whose body is pageHeight tall. A slice that
// does not fit below what stands on a page starts the next page; collapsible
// space is dropped at a break and at the top of a page; a run of slices linked
// by keepWithNext moves to the next page whole when it fits there. A slice
// taller than a page gets a page of its own. Gives at least one page.
QList<PdfPageContent> paginateSlices(const QList<PdfSlice>& slices, double pageHeight);
