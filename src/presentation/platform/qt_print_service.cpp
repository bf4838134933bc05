/*
 * Shows a PDF in a preview dialog and ties the returned future to the life of the window shown. A
 * readable PDF finishes it normally once the preview is destroyed, whether or not anything was
 * printed; an unreadable one shows a warning and fails it once that is gone.
 */
#include "presentation/platform/qt_print_service.h"

#include "core/platform/platform_service_error.h"
#include "l10n/app_localizations.h"
#include "presentation/platform/save_through_dialog.h"

#include <QMessageBox>
#include <QPromise>

#include <memory>

QtPrintService::QtPrintService(PdfShareService* saver, PdfPreviewDialog::PrinterChooser chooser)
    : _saver(saver), _chooser(std::move(chooser))
{
}

QFuture<void> QtPrintService::printPdf(QWidget* parent, const QByteArray& pdf, const QString& documentName)
{
    // QPromise can only be moved, so it is shared to let the callback be copied into signal
    // connections.
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    QFuture<void> future = promise->future();
    auto finishOnce = [promise](std::exception_ptr error) {
        // Finishes the promise at most once; a later call does nothing.
        if (promise->future().isFinished())
            return;
        if (error)
            promise->setException(error);
        promise->finish();
    };

    auto* preview = new PdfPreviewDialog(pdf, documentName, _saver, parent);
    preview->setAttribute(Qt::WA_DeleteOnClose);
    // An empty chooser leaves the dialog's own default in place.
    if (_chooser)
        preview->setPrinterChooser(_chooser);
    if (!preview->isValid()) {
        // Taken as a copy before the delete, because documentName() returns a reference into the
        // preview.
        const QString title = preview->documentName();
        delete preview;
        const auto texts = AppLocalizations::current();
        const QString message = texts->platformPdfDamaged();
        auto* box = new QMessageBox(QMessageBox::Warning, title, message, QMessageBox::Ok, parent);
        box->setObjectName(QString::fromLatin1(kDamagedNoticeName));
        box->setTextFormat(Qt::PlainText);
        box->setAttribute(Qt::WA_DeleteOnClose);
        const auto error = std::make_exception_ptr(PlatformServiceError(message));
        // destroyed covers both the user closing the box and its parent being deleted, so the
        // future cannot be left pending by either.
        QObject::connect(box, &QObject::destroyed, [finishOnce, error] { finishOnce(error); });
        box->open();
        return future;
    }
    // Closing the preview, or its parent going away, finishes the future.
    QObject::connect(preview, &QObject::destroyed, [finishOnce] { finishOnce(nullptr); });
    preview->open();
    return future;
}
