#include "services/backup/backup_service.h"

#include "repositories/breeding_record_repository.h"
#include "repositories/buyer_repository.h"
#include "repositories/cat_repository.h"
#include "repositories/contract_repository.h"
#include "repositories/document_repository.h"
#include "repositories/expense_repository.h"
#include "repositories/genetic_test_repository.h"
#include "repositories/health_record_repository.h"
#include "repositories/kitten_repository.h"
#include "repositories/litter_repository.h"
#include "repositories/payment_repository.h"
#include "repositories/task_repository.h"
#include "services/backup/async_operation.h"
#include "services/backup/backup_document_reader.h"
#include "services/backup/backup_document_writer.h"
#include "services/backup/cattery_profile_access.h"
#include "services/backup/data_operation_busy_error.h"
#include "services/backup/first_emission.h"
#include "services/backup/record_batch_store.h"
#include "services/backup/record_write_batch.h"
#include "services/backup/run_on_worker.h"
#include "services/backup/when_finished.h"
#include "services/photos/photo_storage_service.h"

#include <functional>

using Json = nlohmann::ordered_json;

namespace {

Observable<QList<Cat>> watchAllOf(const RecordRepositories& r, std::type_identity<Cat>) { return r.cats.watchAll(); }
Observable<QList<HealthRecord>> watchAllOf(const RecordRepositories& r, std::type_identity<HealthRecord>) { return r.healthRecords.watchAll(); }
Observable<QList<GeneticTest>> watchAllOf(const RecordRepositories& r, std::type_identity<GeneticTest>) { return r.geneticTests.watchAll(); }
Observable<QList<BreedingRecord>> watchAllOf(const RecordRepositories& r, std::type_identity<BreedingRecord>) { return r.breedingRecords.watchAll(); }
Observable<QList<Litter>> watchAllOf(const RecordRepositories& r, std::type_identity<Litter>) { return r.litters.watchAll(); }
Observable<QList<Kitten>> watchAllOf(const RecordRepositories& r, std::type_identity<Kitten>) { return r.kittens.watchAll(); }
Observable<QList<Buyer>> watchAllOf(const RecordRepositories& r, std::type_identity<Buyer>) { return r.buyers.watchAll(); }
Observable<QList<Payment>> watchAllOf(const RecordRepositories& r, std::type_identity<Payment>) { return r.payments.watchAll(); }
Observable<QList<Expense>> watchAllOf(const RecordRepositories& r, std::type_identity<Expense>) { return r.expenses.watchAll(); }
Observable<QList<Task>> watchAllOf(const RecordRepositories& r, std::type_identity<Task>) { return r.tasks.watchAll(); }
Observable<QList<Contract>> watchAllOf(const RecordRepositories& r, std::type_identity<Contract>) { return r.contracts.watchAll(); }
Observable<QList<CatDocument>> watchAllOf(const RecordRepositories& r, std::type_identity<CatDocument>) { return r.documents.watchAll(); }

// The order in which a restore writes the lists.
constexpr std::array<RecordKind, 12> kWriteOrder = {
    RecordKind::cats,     RecordKind::breedingRecords, RecordKind::litters,       RecordKind::buyers,
    RecordKind::kittens,  RecordKind::payments,        RecordKind::healthRecords, RecordKind::geneticTests,
    RecordKind::expenses, RecordKind::tasks,           RecordKind::contracts,     RecordKind::documents,
};

// Reads the current list of each kind, one after another in backup order.
void readLists(size_t next, RecordRepositories repositories, std::shared_ptr<RecordLists> lists,
               std::shared_ptr<AsyncOperation<std::shared_ptr<RecordLists>>> operation)
{
    if (next == kAllRecordKinds.size()) {
        operation->succeed(std::move(lists));
        return;
    }
    visitRecordKind(kAllRecordKinds[next], [&]<class T>(std::type_identity<T> type) {
        whenFinished(firstEmission(watchAllOf(repositories, type)), operation,
                     [next, repositories, lists, operation](QList<T> records) {
                         lists->of<T>() = std::move(records);
                         readLists(next + 1, repositories, lists, operation);
                     });
    });
}

QFuture<std::shared_ptr<RecordLists>> readAllLists(const RecordRepositories& repositories)
{
    auto operation = AsyncOperation<std::shared_ptr<RecordLists>>::start();
    readLists(0, repositories, std::make_shared<RecordLists>(), operation);
    return operation->future();
}

std::exception_ptr busy()
{
    return std::make_exception_ptr(DataOperationBusyError());
}

struct RestorePlan {
    std::shared_ptr<const RecordWriteBatch> batch;
    std::optional<CatteryProfile> catteryProfile;
};

} // namespace

BackupService::BackupService(RecordRepositories repositories, CatteryProfileAccess& catteryProfile,
                             RecordBatchStore& store, PhotoStorageService& photos, DataOperationLock& lock)
    : _repositories(repositories), _catteryProfile(catteryProfile), _store(store), _photos(photos), _lock(lock)
{
}

QFuture<Json> BackupService::buildBackupDocument(const QString& appVersion)
{
    auto hold = _lock.tryAcquire();
    if (!hold)
        return failedFuture<Json>(busy());
    auto operation = AsyncOperation<Json>::start(std::move(hold));
    CatteryProfileAccess& profile = _catteryProfile;
    whenFinished(readAllLists(_repositories), operation, [operation, &profile, appVersion](std::shared_ptr<RecordLists> lists) {
        const QDateTime createdAt = QDateTime::currentDateTime();
        const CatteryProfile current = profile.currentProfile();
        whenFinished(runOnWorker([lists, appVersion, createdAt, current] {
                         return std::make_shared<Json>(backupDocument(*lists, appVersion, createdAt, current));
                     }),
                     operation, [operation](std::shared_ptr<Json> document) { operation->succeed(std::move(*document)); });
    });
    return operation->future();
}

QFuture<QByteArray> BackupService::buildBackupJsonString(const QString& appVersion)
{
    auto hold = _lock.tryAcquire();
    if (!hold)
        return failedFuture<QByteArray>(busy());
    auto operation = AsyncOperation<QByteArray>::start(std::move(hold));
    CatteryProfileAccess& profile = _catteryProfile;
    whenFinished(readAllLists(_repositories), operation, [operation, &profile, appVersion](std::shared_ptr<RecordLists> lists) {
        const QDateTime createdAt = QDateTime::currentDateTime();
        const CatteryProfile current = profile.currentProfile();
        whenFinished(runOnWorker([lists, appVersion, createdAt, current] {
                         return backupJsonText(*lists, appVersion, createdAt, current);
                     }),
                     operation, [operation](QByteArray text) { operation->succeed(std::move(text)); });
    });
    return operation->future();
}

QFuture<BackupPreview> BackupService::validate(const QByteArray& bytes)
{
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

    // Every record is read before the store is touched.
    QFuture<std::shared_ptr<RestorePlan>> planned = runOnWorker([bytes] {
        BackupContents contents = readBackupContents(bytes);
        auto batch = std::make_shared<RecordWriteBatch>();
        _clearAllInDependencyOrder(*batch);
        for (RecordKind kind : kWriteOrder)
            visitRecordKind(kind, [&]<class T>(std::type_identity<T>) {
                batch->upsertAll(std::move(contents.records.of<T>()));
            });
        return std::make_shared<RestorePlan>(RestorePlan{std::move(batch), std::move(contents.catteryProfile)});
    });

    whenFinished(planned, operation, [operation, &store, &profile](std::shared_ptr<RestorePlan> plan) {
        whenFinished(store.apply(plan->batch), operation, [operation, &profile, plan] {
            // The profile follows the records only once they are kept.
            whenFinished(profile.restoreFromBackup(plan->catteryProfile), operation,
                         [operation] { operation->succeed(); });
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
    whenFinished(_store.apply(batch), operation, [operation, &photos] {
        whenFinished(photos.deleteAllPhotos(), operation, [operation] { operation->succeed(); });
    });
    return operation->future();
}

void BackupService::_clearAllInDependencyOrder(RecordWriteBatch& batch)
{
    for (RecordKind kind : {RecordKind::contracts, RecordKind::payments, RecordKind::documents, RecordKind::kittens,
                            RecordKind::buyers, RecordKind::expenses, RecordKind::tasks, RecordKind::litters,
                            RecordKind::breedingRecords, RecordKind::healthRecords, RecordKind::geneticTests,
                            RecordKind::cats})
        batch.clearAll(kind);
}
