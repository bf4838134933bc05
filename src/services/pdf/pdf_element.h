#pragma once

#include "services/pdf/pdf_slice.h"

#include <memory>

class PdfFontMetrics;

// A building block of a document body.
class PdfElement {
public:
    virtual ~PdfElement() = default;

    // The element laid out at the given width, as strips from top to bottom.
    virtual QList<PdfSlice> layout(const PdfFontMetrics& metrics, double width) const = 0;
};

using PdfElementPtr = std::shared_ptr<const PdfElement>;
