#pragma once

#include "core/platform/print_service.h"
#include "presentation/platform/pdf_preview_dialog.h"

class PdfShareService;

// Opens the print preview of a PDF, window-modal over the caller; "Save as PDF…" in it goes
// through saver. Damaged bytes are reported in a message instead, and the future then fails.
class QtPrintService : public PrintService {
public:
    explicit QtPrintService(PdfShareService* saver, PdfPreviewDialog::PrinterChooser chooser = {});

    QFuture<void> printPdf(QWidget* parent, const QByteArray& pdf, const QString& documentName = {}) override;

    // The object name of the message about damaged bytes.
    static constexpr const char* kDamagedNoticeName = "pdfDamagedNotice";

private:
    PdfShareService* _saver;
    PdfPreviewDialog::PrinterChooser _chooser;
};
