#pragma once

#include "presentation/platform/file_dialog_runner.h"

#include <QByteArray>

#include <functional>
#include <memory>

class AppLocalizations;

// Asks for a path with a save dialog, then has write put the file there atomically on a
// worker thread (it throws LocalFileError when it cannot). The path, or none when
// cancelled; a failed write fails the future with a PlatformServiceError in the user's
// words, and an existing file stays as it was.
QFuture<std::optional<QString>> saveThroughDialog(const FileDialogRunner& runner, QWidget* parent,
                                                  const FileDialogRequest& request,
                                                  std::function<void(const QString& target)> write,
                                                  std::shared_ptr<const AppLocalizations> texts);
// The same for bytes held in memory.
QFuture<std::optional<QString>> saveThroughDialog(const FileDialogRunner& runner, QWidget* parent,
                                                  const FileDialogRequest& request, const QByteArray& bytes,
                                                  std::shared_ptr<const AppLocalizations> texts);
