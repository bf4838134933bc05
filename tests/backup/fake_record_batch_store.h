/*
 * Replaces the database behind RecordBatchStore with lists in memory. A job copies all lists out
 * of the fake repositories, runs the batch steps on that copy and puts the copy back only at the
 * end, which gives tests the all-or-nothing behaviour of a transaction. Jobs and reads run
 * entirely inside the call, and the returned future only reports the outcome. Tests steer a job
 * through failAtWrite and holdResults before starting it and inspect the counters and kept batches
 * afterwards.
 */
#pragma once

#include "services/backup/record_batch_store.h"
#include "support/fake_repositories.h"

#include <QPromise>

#include <optional>
#include <stdexcept>

// These overloads lead from a record type to its repository. The tag argument carries only the
// type, so the generic lambdas below can pick the repository at compile time; a visited kind
// without an overload does not compile.
inline FakeCatRepository& fakeOf(FakeRepositories& r, std::type_identity<Cat>) { return r.cats; }
inline FakeHealthRecordRepository& fakeOf(FakeRepositories& r, std::type_identity<HealthRecord>) { return r.healthRecords; }
inline FakeGeneticTestRepository& fakeOf(FakeRepositories& r, std::type_identity<GeneticTest>) { return r.geneticTests; }
inline FakeBreedingRecordRepository& fakeOf(FakeRepositories& r, std::type_identity<BreedingRecord>) { return r.breedingRecords; }
inline FakeLitterRepository& fakeOf(FakeRepositories& r, std::type_identity<Litter>) { return r.litters; }
inline FakeKittenRepository& fakeOf(FakeRepositories& r, std::type_identity<Kitten>) { return r.kittens; }
inline FakeBuyerRepository& fakeOf(FakeRepositories& r, std::type_identity<Buyer>) { return r.buyers; }
inline FakePaymentRepository& fakeOf(FakeRepositories& r, std::type_identity<Payment>) { return r.payments; }
inline FakeExpenseRepository& fakeOf(FakeRepositories& r, std::type_identity<Expense>) { return r.expenses; }
inline FakeTaskRepository& fakeOf(FakeRepositories& r, std::type_identity<Task>) { return r.tasks; }
inline FakeContractRepository& fakeOf(FakeRepositories& r, std::type_identity<Contract>) { return r.contracts; }
inline FakeDocumentRepository& fakeOf(FakeRepositories& r, std::type_identity<CatDocument>) { return r.documents; }

// Every record the fakes hold, one list per kind.
inline RecordLists storedRecords(FakeRepositories& r)
{
    RecordLists lists;
    for (RecordKind kind : kAllRecordKinds)
        visitRecordKind(kind, [&]<class T>(std::type_identity<T> t) { lists.of<T>() = fakeOf(r, t).records(); });
    return lists;
}

// Goes through every kind, so a list left empty in lists is handed to its repository as well.
inline void storeRecords(FakeRepositories& r, const RecordLists& lists)
{
    for (RecordKind kind : kAllRecordKinds)
        visitRecordKind(kind, [&]<class T>(std::type_identity<T> t) { fakeOf(r, t).setRecords(lists.of<T>()); });
}

// Reads lists held in memory, pageSize records a page.
class ListPageReader : public RecordPageReader {
public:
    // Keeps a reference, so the lists must outlive the reader. pageSize must be above zero, or the
    // loop in readPages would not advance.
    ListPageReader(const RecordLists& lists, qsizetype pageSize) : _lists(lists), _pageSize(pageSize) {}

    qint64 count(RecordKind kind) override { return _lists.size(kind); }
    // Five records at a page size of 2 start pages at 0, 2 and 4, giving 2, 2 and 1 records. A
    // kind without records gets no call at all.
    void readPages(RecordKind kind, const std::function<void(RecordPage page)>& onPage) override
    {
        visitRecordKind(kind, [&]<class T>(std::type_identity<T>) {
            const QList<T>& all = _lists.of<T>();
            for (qsizetype first = 0; first < all.size(); first += _pageSize) {
                // Hands over a function that builds the page when called. It owns its slice of
                // records, and the lists it returns have only this one kind filled.
                onPage([records = all.mid(first, _pageSize)] {
                    RecordLists page;
                    page.of<T>() = records;
                    return page;
                });
            }
        });
    }

private:
    const RecordLists& _lists;
    qsizetype _pageSize;
};

// Applies batches to the fake repositories as one job: the steps run on copies of the
// tables, which replace the tables only when every step succeeded.
class FakeRecordBatchStore : public RecordBatchStore {
public:
    explicit FakeRecordBatchStore(FakeRepositories& repositories) : _repositories(repositories) {}

    // While set, the job fails when it reaches this row write (0 is the first; clearing a
    // table counts as one write).
    std::optional<int> failAtWrite;
    // While set, apply() hands back a future that this test finishes by hand.
    bool holdResults = false;

    // Counts jobs as they start, failed ones included; committedJobCount rises only after the
    // tables were stored.
    int jobCount = 0;
    int committedJobCount = 0;
    // Writes completed by the last job. A job stopped by failAtWrite = 2 leaves 2 here, for writes
    // 0 and 1.
    int lastJobWrites = 0;
    // Set before the batch's steps run, so it also shows a batch that failed. A job that produces
    // no batch leaves the earlier value in place.
    std::shared_ptr<const RecordWriteBatch> lastBatch;
    // Every batch of the last job, in order.
    QList<std::shared_ptr<const RecordWriteBatch>> lastJobBatches;

    // A single batch takes the same path as a produced job. The lambda shares ownership of the
    // batch, which keeps it alive while the job runs.
    QFuture<void> apply(std::shared_ptr<const RecordWriteBatch> batch) override
    {
        return applyProduced([batch](const BatchWriter& write) { write(*batch); });
    }

    QFuture<void> applyProduced(std::function<void(const BatchWriter&)> produce) override
    {
        ++jobCount;
        lastJobBatches.clear();
        RecordLists tables = storedRecords(_repositories);
        int writes = 0;
        QPromise<void> promise;
        promise.start();
        try {
            produce([&](const RecordWriteBatch& produced) {
                // The producer's batch is only borrowed for this call, so a copy is kept for tests
                // to inspect later.
                auto batch = std::make_shared<const RecordWriteBatch>(produced);
                lastBatch = batch;
                lastJobBatches.append(batch);
                for (const RecordWriteBatch::Step& step : batch->steps())
                    visitRecordKind(step.kind, [&]<class T>(std::type_identity<T>) { run<T>(step, *batch, tables.of<T>(), writes); });
            });
            // Reached only if no step and no producer threw; otherwise the changed copy is dropped
            // and the repositories stay as they were.
            storeRecords(_repositories, tables);
            ++committedJobCount;
        } catch (...) {
            promise.setException(std::current_exception());
        }
        lastJobWrites = writes;
        // Only the end of the future is held back. The tables were already stored, or the failure
        // recorded, by this point.
        if (holdResults) {
            _held = std::move(promise);
            return _held->future();
        }
        promise.finish();
        return promise.future();
    }

    // Reads the fakes' records in their list orders, two records a page.
    QFuture<void> read(std::function<void(RecordPageReader&)> read) override
    {
        // The reader works on this snapshot, which lives until the callback has returned. With two
        // records a page, a list of three already spans two pages.
        const RecordLists tables = storedRecords(_repositories);
        ListPageReader reader(tables, 2);
        QPromise<void> promise;
        promise.start();
        try {
            read(reader);
        } catch (...) {
            promise.setException(std::current_exception());
        }
        promise.finish();
        return promise.future();
    }

    // Does nothing when no result is held, so it may be called more than once.
    void releaseHeldResult()
    {
        if (_held) {
            _held->finish();
            _held.reset();
        }
    }

private:
    // Checks before counting, so the failing write is neither applied nor included in the total.
    void countWrite(int& writes)
    {
        if (failAtWrite && writes == *failAtWrite)
            throw std::runtime_error("disk I/O error");
        ++writes;
    }

    // table is the job's working copy, not the repository's own list.
    template <class T>
    void run(const RecordWriteBatch::Step& step, const RecordWriteBatch& batch, QList<T>& table, int& writes)
    {
        switch (step.action) {
        case RecordWriteBatch::Action::clearAll:
            countWrite(writes);
            table.clear();
            break;
        case RecordWriteBatch::Action::remove:
            // Counts as a write even if no row has this id.
            countWrite(writes);
            table.removeIf([&](const T& r) { return r.id == step.id; });
            break;
        case RecordWriteBatch::Action::upsert:
            // A step covers a slice of the batch's records of this type: first 2 and count 3
            // writes records 2, 3 and 4, each counted separately.
            for (qsizetype i = step.first; i < step.first + step.count; ++i) {
                countWrite(writes);
                const T& record = batch.records<T>().at(i);
                auto it = std::find_if(table.begin(), table.end(), [&](const T& r) { return r.id == record.id; });
                // A known id is replaced in place and a new one goes to the end, so the list order
                // stays stable. If an id occurs twice, the later record wins.
                if (it != table.end())
                    *it = record;
                else
                    table.append(record);
            }
            break;
        }
    }

    FakeRepositories& _repositories;
    // Room for one promise: a second held job takes the place of the first.
    std::optional<QPromise<void>> _held;
};
