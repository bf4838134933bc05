#pragma once

#include "presentation/parts/scroll_page.h"
#include "presentation/parts/ui_text.h"

#include <QByteArray>
#include <QList>

#include <memory>

class DataActionRow;
class StagedFile;
class QDialog;
struct AppContext;
struct BackupPreview;

// The "/settings/data" page: create a backup, restore one, export the data, delete all
// records. The file dialogs and the messages are the page's; the backup service does the
// JSON work. One action runs at a time: the rows are disabled until it ends.
class DataScreen : public ScrollPage {
    Q_OBJECT
public:
    // A backup larger than maxBackupBytes (what a restore reads) is refused while it is
    // written, before the save dialog opens.
    explicit DataScreen(AppContext& context, QWidget* parent = nullptr, qint64 maxBackupBytes = kMaxBackupBytes);
    static const qint64 kMaxBackupBytes;

    DataActionRow* backupRow() const { return _rows.at(0); }
    DataActionRow* restoreRow() const { return _rows.at(1); }
    DataActionRow* exportRow() const { return _rows.at(2); }
    DataActionRow* deleteRow() const { return _rows.at(3); }
    bool isBusy() const { return _busy; }

    // The restore question's label and value rows for a preview: the creation time, the
    // version, the record count and the file size.
    static QList<std::pair<UiText, QString>> previewRows(const BackupPreview& preview);

private:
    void _createBackupOrExport(bool isBackup);
    void _saveBackup(bool isBackup, std::shared_ptr<const StagedFile> file, qint64 recordCount);
    void _restore();
    void _confirmRestore(const QByteArray& bytes, const BackupPreview& preview);
    void _deleteAll();
    void _setBusy(bool busy);
    void _say(const QString& text);

    AppContext& _context;
    QList<DataActionRow*> _rows;
    const qint64 _maxBackupBytes;
    bool _busy = false;
};
