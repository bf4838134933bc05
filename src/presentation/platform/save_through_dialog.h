#pragma once

#include "presentation/platform/file_dialog_runner.h"

#include <QByteArray>

#include <memory>

class AppLocalizations;

// Asks for a path with a save dialog, then writes bytes there atomically on a worker
// thread. The path, or none when cancelled; a failed write fails the future with a
// PlatformServiceError in the user's words, and an existing file stays as it was.
QFuture<std::optional<QString>> saveThroughDialog(const FileDialogRunner& runner, QWidget* parent,
                                                  const FileDialogRequest& request, const QByteArray& bytes,
                                                  std::shared_ptr<const AppLocalizations> texts);
