#pragma once

#include "services/reports/simple_report_data.h"

#include <QByteArray>
#include <QFuture>

// The report as a PDF document: title, subtitle, generated-on line, the
// sections (rows before bullets, then the note) and the closing line once at
// the end. Built on the calling thread; the future is finished when returned,
// holding the bytes or the PdfError.
QFuture<QByteArray> buildSimpleReportPdf(const SimpleReportData& data);
