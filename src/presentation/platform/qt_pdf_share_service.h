#pragma once

#include "core/platform/pdf_share_service.h"
#include "presentation/platform/file_dialog_runner.h"

#include <QUrl>

class FolderService;

// "Save a copy…": the save dialog proposes the file name in the documents folder, the PDF
// is written atomically, and a notice then offers to open the saved file in the desktop's
// PDF viewer. The future gives the path as soon as the file is written.
class QtPdfShareService : public PdfShareService {
public:
    using UrlOpener = std::function<bool(const QUrl&)>;

    explicit QtPdfShareService(const FolderService& folders, FileDialogRunner runner = runFileDialog,
                               UrlOpener opener = {});

    QFuture<std::optional<QString>> sharePdf(QWidget* parent, const QByteArray& pdf, const QString& fileName) override;

    // The object name of the notice that offers to open the saved file.
    static constexpr const char* kSavedNoticeName = "pdfSavedNotice";

private:
    static void offerToOpen(const UrlOpener& opener, QWidget* parent, const QString& path);

    const FolderService& _folders;
    FileDialogRunner _runner;
    UrlOpener _opener;
};
