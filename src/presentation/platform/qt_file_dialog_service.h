#pragma once

#include "core/platform/file_dialog_service.h"
#include "presentation/platform/file_dialog_runner.h"
#include "services/backup/backup_document_reader.h"

class FolderService;

// The open and save dialogs for backup files, filtered to "json". The open side reads
// only a regular local file of at most maxBytes (the backup cap by default).
class QtFileDialogService : public FileDialogService {
public:
    static constexpr qint64 kMaxOpenBytes = kMaxBackupFileBytes;

    explicit QtFileDialogService(const FolderService& folders, FileDialogRunner runner = runFileDialog,
                                 qint64 maxBytes = kMaxOpenBytes);

    QFuture<std::optional<OpenedFile>> openJsonFile(QWidget* parent) override;
    QFuture<std::optional<QString>> saveJsonFile(QWidget* parent, std::shared_ptr<const StagedFile> file,
                                                 const QString& proposedName) override;

private:
    const FolderService& _folders;
    FileDialogRunner _runner;
    qint64 _maxBytes;
};
