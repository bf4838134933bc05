/*
 * Wraps a file dialog in a future, so that callers need not block while it is open. The request
 * configures the dialog for opening or saving, and the shared promise is completed either when the
 * dialog finishes or when it is destroyed without having finished.
 */
#include "presentation/platform/file_dialog_runner.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPromise>

#include <memory>

QFuture<std::optional<QString>> runFileDialog(QWidget* parent, const FileDialogRequest& request)
{
    auto* dialog = new QFileDialog(parent, request.caption);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setNameFilter(request.nameFilter);
    if (request.mode == FileDialogRequest::Mode::open) {
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        dialog->setFileMode(QFileDialog::ExistingFile);
        if (!request.startPath.isEmpty())
            dialog->setDirectory(request.startPath);
    } else {
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
        dialog->setOption(QFileDialog::DontConfirmOverwrite, false);
        dialog->setDefaultSuffix(request.defaultSuffix);
        if (!request.startPath.isEmpty()) {
            // The proposed path is split: "/home/cats/list.json" starts in "/home/cats" with
            // "list.json" as the name.
            const QFileInfo proposed(request.startPath);
            dialog->setDirectory(proposed.absolutePath());
            dialog->selectFile(proposed.fileName());
        }
    }

    // Shared because both handlers below complete it and it must outlive this function.
    auto promise = std::make_shared<QPromise<std::optional<QString>>>();
    promise->start();
    QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, promise](int result) {
        const QStringList chosen = dialog->selectedFiles();
        // selectedFiles() can name a file even after a cancel, so the dialog's result decides
        // first.
        if (result == QDialog::Accepted && !chosen.isEmpty() && !chosen.first().isEmpty())
            promise->addResult(std::optional<QString>(chosen.first()));
        else
            promise->addResult(std::optional<QString>());
        promise->finish();
    });
    // A dialog torn down with its parent answers "cancelled".
    QObject::connect(dialog, &QObject::destroyed, [promise] {
        // After a normal close the dialog deletes itself and arrives here too, already answered;
        // the check prevents a second result.
        if (!promise->future().isFinished()) {
            promise->addResult(std::optional<QString>());
            promise->finish();
        }
    });
    dialog->open();
    return promise->future();
}

// Extensions come without a dot: "json" and "csv" labelled "Data" give "Data (*.json *.csv)",
// while ".json" would give "*..json".
QString fileDialogFilter(const QString& label, const QStringList& extensions)
{
    QStringList patterns;
    for (const QString& extension : extensions)
        patterns.append(u"*."_qs + extension);
    return label + u" ("_qs + patterns.join(u' ') + u')';
}
