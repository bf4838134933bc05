/*
 * Opens and saves JSON backup files through an injected dialog runner and answers with futures.
 * Opening chains the dialog and a size-capped read into one AsyncOperation, which succeeds with an
 * empty optional on cancel and fails with a PlatformServiceError in the user's language when the
 * read fails. Saving only builds the request and leaves the sequence to saveThroughDialog.
 */
#include "presentation/platform/qt_file_dialog_service.h"

#include "core/platform/folder_service.h"
#include "core/platform/platform_service_error.h"
#include "l10n/app_localizations.h"
#include "presentation/platform/platform_error_text.h"
#include "presentation/platform/save_through_dialog.h"
#include "services/async/async_operation.h"
#include "services/async/when_finished.h"
#include "services/platform/local_file_io.h"

#include <QCoreApplication>
#include <QDir>

namespace {

QString jsonFilter(const AppLocalizations& texts)
{
    return fileDialogFilter(texts.platformJsonFilter(), {u"json"_qs});
}

}  // namespace

QtFileDialogService::QtFileDialogService(const FolderService& folders, FileDialogRunner runner, qint64 maxBytes)
    : _folders(folders), _runner(std::move(runner)), _maxBytes(maxBytes)
{
}

QFuture<std::optional<OpenedFile>> QtFileDialogService::openJsonFile(QWidget* parent)
{
    auto texts = AppLocalizations::current();
    FileDialogRequest request{FileDialogRequest::Mode::open, texts->platformOpenBackupTitle(),
                              _folders.documentsFolder(), jsonFilter(*texts), {}};
    auto operation = AsyncOperation<std::optional<OpenedFile>>::start();
    // Copied so that the callbacks need no this and do not depend on the service still existing
    // when the dialog closes.
    const qint64 maxBytes = _maxBytes;
    whenFinished(_runner(parent, request), operation, [operation, texts, maxBytes](std::optional<QString> path) {
        if (!path) {
            // Cancelling is a normal outcome, told apart from a failure by the missing value.
            operation->succeed(std::optional<OpenedFile>());
            return;
        }
        readLocalFile(*path, maxBytes)
            .then(QCoreApplication::instance(), [operation, texts, path](QFuture<QByteArray> done) {
                try {
                    // result() rethrows a failed read, so it has to stay inside the try block.
                    operation->succeed(std::optional<OpenedFile>(OpenedFile{*path, done.result()}));
                } catch (const LocalFileError& error) {
                    operation->fail(std::make_exception_ptr(PlatformServiceError(localFileErrorText(*texts, error, *path))));
                } catch (...) {
                    // Anything other than a LocalFileError has no reason to translate and gets the
                    // general unreadable text.
                    operation->fail(std::make_exception_ptr(PlatformServiceError(texts->platformFileUnreadable())));
                }
            });
    });
    return operation->future();
}

QFuture<std::optional<QString>> QtFileDialogService::saveJsonFile(QWidget* parent,
                                                                  std::shared_ptr<const StagedFile> file,
                                                                  const QString& proposedName)
{
    auto texts = AppLocalizations::current();
    const QString folder = _folders.documentsFolder();
    FileDialogRequest request{FileDialogRequest::Mode::save, texts->platformSaveBackupTitle(),
                              folder.isEmpty() ? proposedName : QDir(folder).filePath(proposedName),
                              jsonFilter(*texts), u"json"_qs};
    return saveThroughDialog(_runner, parent, request,
                             [file](const QString& target) { writeFileAtomically(target, *file); }, texts);
}
