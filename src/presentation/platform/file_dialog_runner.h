#pragma once

#include <QFuture>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

// One open or save dialog for a single file.
struct FileDialogRequest {
    enum class Mode { open, save };
    Mode mode = Mode::open;
    QString caption;
    // The folder to start in (open), or the proposed file's full path (save).
    QString startPath;
    // One filter, e.g. "JSON files (*.json)".
    QString nameFilter;
    // Appended by the save dialog when the typed name has no suffix; empty for none.
    QString defaultSuffix;
};

// Shows the dialog and gives the chosen path, or none when cancelled. The save dialog
// asks before an existing file is replaced.
using FileDialogRunner = std::function<QFuture<std::optional<QString>>(QWidget* parent, const FileDialogRequest&)>;

// The platform's file dialog (the desktop's own where the platform has one), window-modal
// over parent; the future finishes when it closes.
QFuture<std::optional<QString>> runFileDialog(QWidget* parent, const FileDialogRequest& request);

// "<label> (*.a *.b)".
QString fileDialogFilter(const QString& label, const QStringList& extensions);
