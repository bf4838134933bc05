#pragma once

#include "services/backup/data_operation_lock.h"
#include "services/cats/cat_deletion_impact.h"

#include <QFuture>
#include <QString>

class BreedingRecordRepository;
class CatRepository;
class GeneticTestRepository;
class HealthRecordRepository;
class LitterRepository;
class RecordBatchStore;

// Decides whether a cat may be deleted, and deletes it with its links undone.
class CatDeletionService {
public:
    CatDeletionService(CatRepository& cats, HealthRecordRepository& healthRecords,
                       GeneticTestRepository& geneticTests, BreedingRecordRepository& breedingRecords,
                       LitterRepository& litters, RecordBatchStore& store,
                       DataOperationLock& lock = DataOperationLock::shared());

    QFuture<CatDeletionImpact> computeImpact(const QString& catId);

    // In one all-or-nothing job: clears the sire and dam links other cats hold to the
    // cat (with a fresh updatedAt), deletes its health records and genetic test results,
    // then the cat. Call only when computeImpact found nothing blocking; this does not
    // check again. Photo copies, documents, tasks and expenses stay. Fails with
    // DataOperationBusyError while a backup, restore or deletion runs.
    QFuture<void> deleteCat(const QString& catId);

private:
    CatRepository& _cats;
    HealthRecordRepository& _healthRecords;
    GeneticTestRepository& _geneticTests;
    BreedingRecordRepository& _breedingRecords;
    LitterRepository& _litters;
    RecordBatchStore& _store;
    DataOperationLock& _lock;
};
