#pragma once

#include <QByteArray>
#include <QFuture>
#include <QString>

#include <memory>
#include <optional>

class QWidget;
class StagedFile;

// A file the user picked to open, read whole.
struct OpenedFile {
    QString path;
    QByteArray bytes;
};

// The open and save dialogs for backup files ("json").
class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    // None when cancelled; a file that is not a regular local file under the backup size
    // cap, or that cannot be read, fails the future with a message for the user.
    virtual QFuture<std::optional<OpenedFile>> openJsonFile(QWidget* parent) = 0;
    // Asks before replacing, then writes the staged file's bytes there atomically. The
    // chosen path, or none when cancelled; a failed write fails the future (an existing
    // file stays as it was).
    virtual QFuture<std::optional<QString>> saveJsonFile(QWidget* parent, std::shared_ptr<const StagedFile> file,
                                                         const QString& proposedName) = 0;
};
