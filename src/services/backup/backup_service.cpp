/*
 * Runs backup, restore and deletion as chains of asynchronous steps that end in one future for the
 * caller. Each of the three first takes the lock's hold and gives it to its operation, or returns
 * a failed future without starting. A backup turns pages from one read job into document text; a
 * restore scans the bytes on a worker, clears and refills the store inside a single job, and then
 * stores the profile. The continuations hold the store, profile and photo service by reference, so
 * these have to outlive a running operation.
 */
#include "services/backup/backup_service.h"

#include "services/async/async_operation.h"
#include "services/backup/backup_document_reader.h"
#include "services/backup/backup_document_writer.h"
#include "services/backup/cattery_profile_access.h"
#include "services/backup/cattery_profile_not_restored_error.h"
#include "services/backup/data_operation_busy_error.h"
#include "services/backup/record_batch_store.h"
#include "services/backup/record_write_batch.h"
#include "services/async/run_on_worker.h"
#include "services/async/when_finished.h"
#include "services/photos/photo_storage_service.h"

#include <functional>

namespace {

// The refusal travels inside the returned future, so a caller meets it in the same place as a
// later failure.
std::exception_ptr busy()
{
    return std::make_exception_ptr(DataOperationBusyError());
}

// Records of a restore handed to the store in batches of at most kRecordsPerBatch, so
// that what is held at once is one batch, not the file.
class BatchingReceiver : public BackupRecordReceiver {
public:
    static constexpr int kRecordsPerBatch = 500;

    // The first batch may already carry steps that must run before the records. The writer is kept
    // by reference, so the receiver must not outlive it.
    BatchingReceiver(const RecordBatchStore::BatchWriter& write, RecordWriteBatch first)
        : _write(write), _batch(std::move(first))
    {
    }

    void receive(Cat&& record) override { add(std::move(record)); }
    void receive(HealthRecord&& record) override { add(std::move(record)); }
    void receive(GeneticTest&& record) override { add(std::move(record)); }
    void receive(BreedingRecord&& record) override { add(std::move(record)); }
    void receive(Litter&& record) override { add(std::move(record)); }
    void receive(Kitten&& record) override { add(std::move(record)); }
    void receive(Buyer&& record) override { add(std::move(record)); }
    void receive(Payment&& record) override { add(std::move(record)); }
    void receive(Expense&& record) override { add(std::move(record)); }
    void receive(Task&& record) override { add(std::move(record)); }
    void receive(Contract&& record) override { add(std::move(record)); }
    void receive(CatDocument&& record) override { add(std::move(record)); }

    // Has to be called once more after the last record: with 1,200 records, add flushes at 500 and
    // at 1,000, and the other 200 wait for that call.
    void flush()
    {
        if (!_batch.isEmpty())
            _write(_batch);
        _batch = RecordWriteBatch();
        _count = 0;
    }

private:
    template <class T>
    void add(T&& record)
    {
        _batch.upsert(std::move(record));
        // Only records count towards the limit; steps the first batch came with do not.
        if (++_count >= kRecordsPerBatch)
            flush();
    }

    const RecordBatchStore::BatchWriter& _write;
    RecordWriteBatch _batch;
    int _count = 0;
};

} // namespace

BackupService::BackupService(CatteryProfileAccess& catteryProfile, RecordBatchStore& store, PhotoStorageService& photos,
                             DataOperationLock& lock)
    : _catteryProfile(catteryProfile), _store(store), _photos(photos), _lock(lock)
{
}

QFuture<qint64> BackupService::writeBackup(const QString& appVersion, BackupByteSink out)
{
    auto hold = _lock.tryAcquire();
    if (!hold)
        return failedFuture<qint64>(busy());
    auto operation = AsyncOperation<qint64>::start(std::move(hold));
    // Time and profile are taken here on the calling thread, before the read job starts, and are
    // shared unchanged with the worker.
    auto head = std::make_shared<const BackupDocumentHead>(
        BackupDocumentHead{appVersion, QDateTime::currentDateTime(), _catteryProfile.currentProfile()});
    // Set by the worker when the document is written and read only after that job has finished.
    auto recordCount = std::make_shared<qint64>(0);
    QFuture<void> written = _store.read([head, out = std::move(out), recordCount](RecordPageReader& records) {
        *recordCount = writeBackupDocument(records, *head, out);
    });
    whenFinished(written, operation, [operation, recordCount] { operation->succeed(*recordCount); });
    return operation->future();
}

QFuture<BackupPreview> BackupService::validate(const QByteArray& bytes)
{
    // Takes no hold, as it reads only the bytes and leaves the store alone.
    return runOnWorker([bytes] { return readBackupPreview(bytes); });
}

QFuture<void> BackupService::restore(const QByteArray& bytes)
{
    auto hold = _lock.tryAcquire();
    if (!hold)
        return failedFuture<void>(busy());
    auto operation = AsyncOperation<void>::start(std::move(hold));
    RecordBatchStore& store = _store;
    CatteryProfileAccess& profile = _catteryProfile;

    // The file's checks before the store is touched; its records are then read, converted
    // and written batch by batch inside the one job, which an unreadable record rolls back.
    QFuture<std::shared_ptr<const BackupScan>> scanned =
        runOnWorker([bytes] { return std::make_shared<const BackupScan>(scanBackup(bytes)); });

    whenFinished(scanned, operation, [operation, &store, &profile, bytes](std::shared_ptr<const BackupScan> scan) {
        // Carries the file's profile out of the store job to the continuation that stores it.
        auto restoredProfile = std::make_shared<std::optional<CatteryProfile>>();
        QFuture<void> written = store.applyProduced([bytes, scan, restoredProfile](const RecordBatchStore::BatchWriter& write) {
            RecordWriteBatch clearing;
            // The clearing steps lead the first batch, so old records go before new ones arrive,
            // and both belong to the job that is rolled back on failure.
            _clearAllInDependencyOrder(clearing);
            BatchingReceiver receiver(write, std::move(clearing));
            *restoredProfile = readBackupRecords(bytes, *scan, receiver);
            receiver.flush();
        });
        whenFinished(written, operation, [operation, &profile, restoredProfile] {
            // The profile follows the records only once they are kept; when it cannot be
            // stored, the records stay restored and the failure says so.
            const auto notRestored = [operation] {
                // Call this only from inside a catch block; elsewhere current_exception is null
                // and the cause would be lost.
                operation->fail(std::make_exception_ptr(CatteryProfileNotRestoredError(std::current_exception())));
            };
            QFuture<void> stored;
            // The call itself may throw before it gives a future; that ends the same way as a
            // future that fails.
            try {
                stored = profile.restoreFromBackup(*restoredProfile);
            } catch (...) {
                notRestored();
                return;
            }
            // A continuation that takes the future itself also runs after a failure, and the
            // application object as context puts it on that object's thread.
            stored.then(QCoreApplication::instance(), [operation, notRestored](QFuture<void> done) {
                try {
                    // Rethrows the failure the future holds, which brings it to the catch block.
                    done.waitForFinished();
                    operation->succeed();
                } catch (...) {
                    notRestored();
                }
            });
        });
    });
    return operation->future();
}

QFuture<void> BackupService::deleteAllData()
{
    auto hold = _lock.tryAcquire();
    if (!hold)
        return failedFuture<void>(busy());
    auto operation = AsyncOperation<void>::start(std::move(hold));
    auto batch = std::make_shared<RecordWriteBatch>();
    _clearAllInDependencyOrder(*batch);
    PhotoStorageService& photos = _photos;
    // The photo copies go after the records' job, so when deleting them fails the records are
    // already gone.
    whenFinished(_store.apply(batch), operation, [operation, &photos] {
        whenFinished(photos.deleteAllPhotos(), operation, [operation] { operation->succeed(); });
    });
    return operation->future();
}

void BackupService::_clearAllInDependencyOrder(RecordWriteBatch& batch)
{
    // The store applies steps in this order, which is not the file order of kAllRecordKinds:
    // contracts go first and cats last. A new kind has to be added here by hand, or its old
    // records would survive a restore or deletion.
    for (RecordKind kind : {RecordKind::contracts, RecordKind::payments, RecordKind::documents, RecordKind::kittens,
                            RecordKind::buyers, RecordKind::expenses, RecordKind::tasks, RecordKind::litters,
                            RecordKind::breedingRecords, RecordKind::healthRecords, RecordKind::geneticTests,
                            RecordKind::cats})
        batch.clearAll(kind);
}
