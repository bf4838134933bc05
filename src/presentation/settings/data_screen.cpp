/*
 * Runs four actions over the backup service; each sets the page busy first and has to clear it
 * wherever it ends. Creating and exporting write the same document to a staged file and then let
 * the user choose its place; they differ only in file name and message. Restoring opens a file,
 * validates its bytes, asks, and only then writes, while deleting asks and then deletes.
 * Continuations that touch the page take it as their context, so they are dropped if it is
 * destroyed, and the question callbacks test a QPointer for the same reason.
 */
#include "presentation/settings/data_screen.h"

#include "core/data/app_context.h"
#include "core/platform/file_dialog_service.h"
#include "core/platform/folder_service.h"
#include "core/platform/package_info_service.h"
#include "core/platform/platform_service_error.h"
#include "l10n/app_localizations.h"
#include "presentation/parts/confirm_dialog.h"
#include "presentation/parts/format_date.h"
#include "presentation/parts/snack_bar.h"
#include "presentation/platform/qt_file_dialog_service.h"
#include "presentation/settings/parts/data_action_row.h"
#include "presentation/settings/parts/format_file_size.h"
#include "services/backup/backup_service.h"
#include "services/backup/cattery_profile_not_restored_error.h"
#include "services/backup/invalid_backup_file_exception.h"
#include "services/platform/local_file_io.h"

#include <QDate>
#include <QFileInfo>
#include <QPointer>
#include <QVBoxLayout>


using L = AppLocalizations;

namespace {

// "kestova-backup-2025-03-07.json"
QString proposedFileName(bool isBackup)
{
    // An export made on 2025-03-07 gets the export prefix with the same date and ending. The date
    // is the local day without a time, so two backups of one day are offered the same name.
    return (isBackup ? u"kestova-backup-"_qs : u"kestova-export-"_qs) + formatDate(QDate::currentDate()) + u".json"_qs;
}

// A backup written to its staged file, with its record count.
struct WrittenBackup {
    // Shared because the step that appends to the file and the later save step use the same
    // StagedFile, which lives until the last holder lets go.
    std::shared_ptr<const StagedFile> file;
    qint64 recordCount = 0;
};

QWidget* divider()
{
    auto* line = new QFrame;
    line->setProperty("role", u"divider"_qs);
    return line;
}

}  // namespace

// Takes the open dialog's own cap, so that the size a backup may reach and the size a restore
// accepts stay one number. It is defined here so that the header needs no include of the dialog
// service.
const qint64 DataScreen::kMaxBackupBytes = QtFileDialogService::kMaxOpenBytes;

DataScreen::DataScreen(AppContext& context, QWidget* parent, qint64 maxBackupBytes)
    : ScrollPage(context, &L::settingsDataSectionTitle, QMargins(0, 8, 0, 8), parent),
      _context(context),
      _maxBackupBytes(maxBackupBytes)
{
    // The order is fixed: the row accessors in the class, the object names and the connections
    // below all go by index, 0 for backup, 1 for restore, 2 for export and 3 for delete.
    _rows = {
        new DataActionRow(u"backup"_qs, &L::dataCreateBackup, &L::dataCreateBackupBody, false),
        new DataActionRow(u"restore_page"_qs, &L::dataRestoreBackup, &L::dataRestoreBackupBody, false),
        new DataActionRow(u"upload"_qs, &L::dataExportData, &L::dataExportDataBody, false),
        new DataActionRow(u"delete_forever"_qs, &L::dataDeleteAllData, &L::dataDeleteAllDataBody, true),
    };
    const char* names[] = {"dataBackupRow", "dataRestoreRow", "dataExportRow", "dataDeleteRow"};
    for (int i = 0; i < 4; ++i)
        _rows[i]->setObjectName(QString::fromLatin1(names[i]));
    connect(_rows[0], &QAbstractButton::clicked, this, [this] { _createBackupOrExport(true); });
    connect(_rows[1], &QAbstractButton::clicked, this, &DataScreen::_restore);
    connect(_rows[2], &QAbstractButton::clicked, this, [this] { _createBackupOrExport(false); });
    connect(_rows[3], &QAbstractButton::clicked, this, &DataScreen::_deleteAll);

    QVBoxLayout* column = this->column();
    column->addWidget(_rows[0]);
    column->addWidget(_rows[1]);
    column->addWidget(_rows[2]);
    column->addWidget(divider());
    column->addWidget(_rows[3]);
}

void DataScreen::_setBusy(bool busy)
{
    // The flag stops a new action in code and the disabled rows stop clicks. Each path that ends
    // an action has to come back here with false, or the rows stay disabled.
    _busy = busy;
    for (DataActionRow* row : std::as_const(_rows))
        row->setEnabled(!busy);
}

void DataScreen::_say(const QString& text)
{
    SnackBar::showMessage(this, UiText::plain(text));
}

void DataScreen::_createBackupOrExport(bool isBackup)
{
    BackupService* backup = _context.services.backup;
    if (_busy || !backup)
        return;
    _setBusy(true);
    // The version recorded in the file: the part before the "+"; none known, empty.
    QFuture<QString> version = _context.platform.packageInfo
                                   ? _context.platform.packageInfo->packageInfo().then(
                                         [](const PackageInfo& info) { return info.version; })
                                   : QtFuture::makeReadyFuture(QString());
    // The document is written to a staged file first, which may not grow past what a
    // restore reads; the save dialog then puts it where the user wants it.
    const QString folder = _context.platform.folders ? _context.platform.folders->temporaryFolder() : QString();
    const qint64 maxBytes = _maxBackupBytes;
    // The first then() returns a future itself; unwrap() flattens it, so that the next step
    // receives the finished WrittenBackup and a failed write reaches the handlers below.
    version
        .then(this,
              [backup, folder, maxBytes](const QString& appVersion) {
                  // The appending lambda and the counting step each hold a reference, so the file
                  // outlives this function while the write runs. Both are free of the page
                  // pointer, as they have no context object to stop them when the page goes.
                  auto file = std::make_shared<StagedFile>(folder, maxBytes);
                  return backup
                      ->writeBackup(appVersion, [file](const char* data, qsizetype size) { file->append(data, size); })
                      .then([file](qint64 count) { return WrittenBackup{file, count}; });
              })
        .unwrap()
        .then(this, [this, isBackup](const WrittenBackup& written) { _saveBackup(isBackup, written.file, written.recordCount); })
        .onFailed(this,
                  [this](const LocalFileError& error) {
                      // This handler has to stand before the general one: a failure goes to the
                      // first handler that accepts its type, and the general one accepts them all.
                      _setBusy(false);
                      const L& l10n = L::of(this);
                      _say(error.reason() == LocalFileError::Reason::tooLarge ? l10n.dataBackupTooLarge()
                                                                              : l10n.dataBackupSaveFailed());
                  })
        .onFailed(this, [this] {
            // No version or no document: the action ends before any dialog.
            _setBusy(false);
        });
}

void DataScreen::_saveBackup(bool isBackup, std::shared_ptr<const StagedFile> file, qint64 recordCount)
{
    FileDialogService* dialogs = _context.platform.fileDialogs;
    if (!dialogs) {
        // The rows are still disabled from _createBackupOrExport, so this early return has to
        // release them.
        _setBusy(false);
        return;
    }
    // The file is moved into the dialog service and must not be used after this call; the record
    // count travels in the lambda instead.
    dialogs->saveJsonFile(window(), std::move(file), proposedFileName(isBackup))
        .then(this,
              [this, isBackup, recordCount](const std::optional<QString>& path) {
                  _setBusy(false);
                  const L& l10n = L::of(this);
                  if (!path)
                      _say(l10n.dataOperationCancelled());
                  else if (isBackup)
                      _say(l10n.dataBackupCreatedBody(int(recordCount), QFileInfo(*path).fileName()));
                  else
                      _say(l10n.dataExportSuccessTitle());
              })
        .onFailed(this, [this] {
            // The save service wrote nothing over the old file.
            _setBusy(false);
            _say(L::of(this).dataBackupSaveFailed());
        });
}

void DataScreen::_restore()
{
    FileDialogService* dialogs = _context.platform.fileDialogs;
    if (_busy || !dialogs || !_context.services.backup)
        return;
    _setBusy(true);
    dialogs->openJsonFile(window())
        .then(this,
              [this](const std::optional<OpenedFile>& file) {
                  if (!file) {
                      _setBusy(false);  // cancelled: nothing to say
                      return;
                  }
                  // Kept by value, as the bytes are needed until the user has answered, long after
                  // this callback has returned. QByteArray shares its data, so the copies in the
                  // lambdas are cheap.
                  const QByteArray bytes = file->bytes;
                  // This inner chain is not returned to the outer one, so a failure in the
                  // validation future does not reach the handlers further down and needs its own.
                  BackupService::validate(bytes)
                      .then(this, [this, bytes](const BackupPreview& preview) { _confirmRestore(bytes, preview); })
                      .onFailed(this, [this] {
                          _setBusy(false);
                          _say(L::of(this).dataRestoreInvalidFile());
                      });
              })
        .onFailed(this,
                  [this](const PlatformServiceError& error) {
                      // A file that is not a regular file under the size cap, or unreadable.
                      _setBusy(false);
                      _say(error.message());
                  })
        .onFailed(this, [this] { _setBusy(false); });
}

QList<std::pair<UiText, QString>> DataScreen::previewRows(const BackupPreview& preview)
{
    // The creation time has a fixed pattern in every language and drops the seconds: 14:05:59 on 7
    // March 2025 shows as "2025-03-07 14:05". The labels stay UiText, while the values are
    // finished strings.
    return {
        {&L::dataRestorePreviewDate, preview.createdAt.toString(u"yyyy-MM-dd HH:mm"_qs)},
        {&L::dataRestorePreviewAppVersion, preview.appVersion},
        {&L::dataRestorePreviewRecordCount, QString::number(preview.recordCount)},
        {&L::dataRestorePreviewFileSize, formatFileSize(preview.sizeBytes)},
    };
}

void DataScreen::_confirmRestore(const QByteArray& bytes, const BackupPreview& preview)
{
    // The rows stay disabled while the question is open. The callback holds a QPointer because the
    // page may be destroyed before the answer comes.
    QPointer<DataScreen> self = this;
    auto* dialog = ConfirmDialog::ask(
        this, &L::dataRestorePreviewTitle, &L::dataRestorePreviewWarning, &L::dataRestoreConfirm,
        ConfirmDialog::ConfirmLook::filledError, [self, bytes](bool yes) {
            if (!self)
                return;
            if (!yes) {
                self->_setBusy(false);
                self->_say(L::of(self).dataOperationCancelled());
                return;
            }
            BackupService* backup = self->_context.services.backup;
            // The steps below use self without a test: with the page as their context they do not
            // run once it is destroyed. The profile error is handled first, because the general
            // handler would take it too and report the whole restore as failed.
            backup->restore(bytes)
                .then(self.data(),
                      [self] {
                          self->_setBusy(false);
                          self->_say(L::of(self).dataRestoreSuccessTitle());
                      })
                .onFailed(self.data(),
                          [self](const CatteryProfileNotRestoredError&) {
                              // The records are back; only the profile kept its old values.
                              self->_setBusy(false);
                              self->_say(L::of(self).dataRestoreProfileNotSaved());
                          })
                .onFailed(self.data(), [self] {
                    self->_setBusy(false);
                    self->_say(L::of(self).dataRestoreFailed());
                });
        });
    for (const auto& [label, value] : previewRows(preview))
        dialog->addDetailRow(label, value);
    dialog->setObjectName(u"dataRestorePreview"_qs);
}

void DataScreen::_deleteAll()
{
    if (_busy || !_context.services.backup)
        return;
    _setBusy(true);
    QPointer<DataScreen> self = this;
    auto* dialog = ConfirmDialog::ask(this, &L::dataDeleteAllConfirmTitle, &L::dataDeleteAllConfirmBody,
                                      &L::dataDeleteAllConfirmButton, ConfirmDialog::ConfirmLook::filledError,
                                      [self](bool yes) {
                                          if (!self)
                                              return;
                                          if (!yes) {
                                              self->_setBusy(false);
                                              self->_say(L::of(self).dataOperationCancelled());
                                              return;
                                          }
                                          // Reached only after a yes. The rows stay disabled from
                                          // the click on the row until the delete has finished or
                                          // failed.
                                          self->_context.services.backup->deleteAllData()
                                              .then(self.data(),
                                                    [self] {
                                                        self->_setBusy(false);
                                                        self->_say(L::of(self).dataDeleteAllSuccessTitle());
                                                    })
                                              .onFailed(self.data(), [self] { self->_setBusy(false); });
                                      });
    dialog->setObjectName(u"dataDeleteAllConfirm"_qs);
}
