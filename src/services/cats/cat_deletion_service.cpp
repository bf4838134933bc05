/*
 * Counts the records that stand in the way of deleting a cat, and deletes one by gathering the
 * changes into a single batch for the store. Both methods are chains of callbacks, each waiting
 * for the first emission of a repository's list, and every chain completes one shared operation
 * whose future the caller already holds. deleteCat writes nothing until its last read has arrived,
 * so the tables stay untouched up to that point.
 */
#include "services/cats/cat_deletion_service.h"

#include "repositories/breeding_record_repository.h"
#include "repositories/cat_repository.h"
#include "repositories/genetic_test_repository.h"
#include "repositories/health_record_repository.h"
#include "repositories/litter_repository.h"
#include "services/async/async_operation.h"
#include "services/backup/data_operation_busy_error.h"
#include "services/async/first_emission.h"
#include "services/backup/record_batch_store.h"
#include "services/async/when_finished.h"

CatDeletionService::CatDeletionService(CatRepository& cats, HealthRecordRepository& healthRecords,
                                       GeneticTestRepository& geneticTests,
                                       BreedingRecordRepository& breedingRecords, LitterRepository& litters,
                                       RecordBatchStore& store, DataOperationLock& lock)
    : _cats(cats),
      _healthRecords(healthRecords),
      _geneticTests(geneticTests),
      _breedingRecords(breedingRecords),
      _litters(litters),
      _store(store),
      _lock(lock)
{
}

QFuture<CatDeletionImpact> CatDeletionService::computeImpact(const QString& catId)
{
    auto operation = AsyncOperation<CatDeletionImpact>::start();
    // The callbacks capture this reference rather than the service, so the repository must live
    // until the operation ends.
    LitterRepository& litterRepository = _litters;
    whenFinished(firstEmission(_breedingRecords.watchAll()), operation,
                 [operation, &litterRepository, catId](QList<BreedingRecord> records) {
                     CatDeletionImpact impact;
                     // A record that names the cat as both sire and dam counts once.
                     for (const BreedingRecord& r : records)
                         if (r.sireId == catId || r.damId == catId)
                             ++impact.breedingRecordCount;
                     whenFinished(firstEmission(litterRepository.watchAll()), operation,
                                  [operation, impact, catId](QList<Litter> litters) mutable {
                                      for (const Litter& l : litters)
                                          if (l.damId == catId || l.sireId == catId)
                                              ++impact.litterCount;
                                      operation->succeed(impact);
                                  });
                 });
    return operation->future();
}

QFuture<void> CatDeletionService::deleteCat(const QString& catId)
{
    // Taken before the first read, so a competing operation is refused here and not after lists
    // have been gathered.
    auto hold = _lock.tryAcquire();
    if (!hold)
        return failedFuture<void>(std::make_exception_ptr(DataOperationBusyError()));
    // The hold moves into the operation because this function returns while the callbacks are
    // still to come.
    auto operation = AsyncOperation<void>::start(std::move(hold));
    // The nested lambdas copy the pointer, not the batch, so all of them add to the same list of
    // steps.
    auto batch = std::make_shared<RecordWriteBatch>();
    HealthRecordRepository& healthRecords = _healthRecords;
    GeneticTestRepository& geneticTests = _geneticTests;
    RecordBatchStore& store = _store;

    whenFinished(firstEmission(_cats.watchAll()), operation, [=, &healthRecords, &geneticTests, &store](QList<Cat> cats) {
        // One time for the whole list gives all cats changed by this deletion the same updatedAt.
        const QDateTime now = QDateTime::currentDateTime();
        for (const Cat& cat : cats) {
            // Both checks work on one copy, so a cat linked through sire and dam loses both links
            // in a single upsert.
            Cat changed = cat;
            bool isChanged = false;
            if (changed.sireId == catId) {
                changed = changed.copyWith({.updatedAt = now, .sireId = std::nullopt});
                isChanged = true;
            }
            if (changed.damId == catId) {
                changed = changed.copyWith({.updatedAt = now, .damId = std::nullopt});
                isChanged = true;
            }
            if (isChanged)
                batch->upsert(changed);
        }
        whenFinished(firstEmission(healthRecords.watchForCat(catId)), operation, [=, &geneticTests, &store](QList<HealthRecord> records) {
            for (const HealthRecord& r : records)
                batch->remove(RecordKind::healthRecords, r.id);
            whenFinished(firstEmission(geneticTests.watchForCat(catId)), operation, [=, &store](QList<GeneticTest> tests) {
                for (const GeneticTest& t : tests)
                    batch->remove(RecordKind::geneticTests, t.id);
                // Batch steps run in the order added, so the cat goes last, after the links to it
                // and its own records.
                batch->remove(RecordKind::cats, catId);
                whenFinished(store.apply(batch), operation, [operation] { operation->succeed(); });
            });
        });
    });
    return operation->future();
}
