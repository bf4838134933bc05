#pragma once

#include "services/backup/backup_document_writer.h"
#include "services/backup/backup_preview.h"
#include "services/backup/data_operation_lock.h"

#include <QByteArray>
#include <QFuture>
#include <QString>

class CatteryProfileAccess;
class PhotoStorageService;
class RecordBatchStore;
class RecordWriteBatch;

// Writes every record and the cattery profile into one backup document, checks a backup
// file, restores it, and deletes all records. Writes the document to where the caller
// says and takes the bytes of a file; the caller does the file dialogs and reads a
// picked file (the file-dialog service reads it with readLocalFile, under the backup
// size cap).
//
// Only one backup, restore or deletion runs at a time: while one runs, another fails at
// once with DataOperationBusyError. A restore and a deletion change the store in one
// all-or-nothing job.
class BackupService {
public:
    BackupService(CatteryProfileAccess& catteryProfile, RecordBatchStore& store, PhotoStorageService& photos,
                  DataOperationLock& lock = DataOperationLock::shared());

    // Writes the document to out as compact UTF-8 JSON text, in pieces, on the store's
    // worker: "formatVersion" 1, "appVersion", "createdAt" (now), "recordCount", "data"
    // with the twelve lists in their repositories' order, "catteryProfile". The records
    // are read a page at a time in one job of the store, so neither they nor the text
    // are held whole. Gives the document's "recordCount". Fails with BackupEncodingError
    // when a record holds a number that is not finite, with what out throws, or with the
    // store's error.
    QFuture<qint64> writeBackup(const QString& appVersion, BackupByteSink out);

    // The preview of a usable backup, read on a worker thread; fails with
    // InvalidBackupFileException otherwise.
    static QFuture<BackupPreview> validate(const QByteArray& bytes);

    // Replaces every record of the twelve kinds by the file's records, then restores the
    // cattery profile the file holds. A file that is not a usable backup, or any record
    // of which does not read, fails with InvalidBackupFileException before anything
    // changes; a failing store leaves every old record in place.
    QFuture<void> restore(const QByteArray& bytes);

    // Deletes every record of the twelve kinds in one job, then the photo copies.
    // Breeds, settings and the cattery profile stay.
    QFuture<void> deleteAllData();

private:
    static void _clearAllInDependencyOrder(RecordWriteBatch& batch);

    CatteryProfileAccess& _catteryProfile;
    RecordBatchStore& _store;
    PhotoStorageService& _photos;
    DataOperationLock& _lock;
};
