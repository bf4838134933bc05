#pragma once

#include "services/reports/breeding_compatibility_report_data.h"

#include <QByteArray>
#include <QFuture>
#include <QRgb>

// The compatibility report as a PDF document: the parents, the litter's
// coefficient of inbreeding, relatedness and common ancestors, pedigree
// diversity, one framed block per shared gene (red where offspring may be
// affected) and the closing notes. Built on the calling thread; the future is
// finished when returned, holding the bytes or the PdfError.
QFuture<QByteArray> buildBreedingCompatibilityPdf(const BreedingCompatibilityReportData& data);

// Frame colours of a gene block.
inline constexpr QRgb compatibilityWarningFrame = 0xFFE57373;
inline constexpr QRgb compatibilityPlainFrame = 0xFFE0E0E0;
