/*
 * Runs a save in two asynchronous steps behind one future: the file dialog, then the write on a
 * worker thread. A cancelled dialog succeeds with an empty optional and writes nothing; a finished
 * write succeeds with the chosen path.
 */
#include "presentation/platform/save_through_dialog.h"

#include "core/platform/platform_service_error.h"
#include "l10n/app_localizations.h"
#include "presentation/platform/platform_error_text.h"
#include "services/async/async_operation.h"
#include "services/async/run_on_worker.h"
#include "services/async/when_finished.h"
#include "services/platform/local_file_io.h"

QFuture<std::optional<QString>> saveThroughDialog(const FileDialogRunner& runner, QWidget* parent,
                                                  const FileDialogRequest& request,
                                                  std::function<void(const QString& target)> write,
                                                  std::shared_ptr<const AppLocalizations> texts)
{
    auto operation = AsyncOperation<std::optional<QString>>::start();
    whenFinished(runner(parent, request), operation, [operation, texts, write](std::optional<QString> path) {
        if (!path) {
            operation->succeed(std::optional<QString>());
            return;
        }
        const QString target = *path;
        // Writing on a worker keeps a slow disk from freezing the window. The lambda holds its own
        // copies, since the caller's arguments may be gone by then.
        whenFinished(runOnWorker([target, write, texts] {
                         try {
                             write(target);
                         } catch (const LocalFileError& error) {
                             // Translated here, where the target path is known, using the texts
                             // the caller passed in at the start.
                             throw PlatformServiceError(localFileErrorText(*texts, error, target));
                         }
                     }),
                     operation, [operation, target] { operation->succeed(std::optional<QString>(target)); });
    });
    return operation->future();
}

QFuture<std::optional<QString>> saveThroughDialog(const FileDialogRunner& runner, QWidget* parent,
                                                  const FileDialogRequest& request, const QByteArray& bytes,
                                                  std::shared_ptr<const AppLocalizations> texts)
{
    // Capturing the QByteArray by value shares its data without a deep copy and keeps it alive
    // until the worker has written it.
    return saveThroughDialog(
        runner, parent, request, [bytes](const QString& target) { writeFileAtomically(target, bytes); },
        std::move(texts));
}
