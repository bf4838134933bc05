#pragma once

#include "services/backup/record_lists.h"
#include "services/backup/record_write_batch.h"

#include <QFuture>

#include <functional>
#include <memory>

// A page of records of one kind as read from the store: calling it turns the page into
// its records (only that kind's list is filled). It may be called on any thread, once,
// while the read job that handed it over runs: it may still read from the store.
using RecordPage = std::function<RecordLists()>;

// The records of a read job, a page at a time. Used only inside the job, on the store's
// worker.
class RecordPageReader {
public:
    virtual ~RecordPageReader() = default;
    // The number of records of the kind.
    virtual qint64 count(RecordKind kind) = 0;
    // Every record of the kind, in the order of its repository's list of all records,
    // handed to onPage a page at a time, in order; the reader holds no page once it has
    // handed it over.
    virtual void readPages(RecordKind kind, const std::function<void(RecordPage page)>& onPage) = 0;
};

// Runs a batch of writes as one all-or-nothing job, and reads every record in one job.
class RecordBatchStore {
public:
    virtual ~RecordBatchStore() = default;

    // Applies every step in order. When any step fails nothing has changed and the result
    // fails with the store's error. Open queries hear of the changes once, after the
    // whole batch is kept.
    virtual QFuture<void> apply(std::shared_ptr<const RecordWriteBatch> batch) = 0;

    using BatchWriter = std::function<void(const RecordWriteBatch&)>;
    // One all-or-nothing job for more writes than are held at once: produce runs inside
    // the job (on the store's worker, not on the calling thread) and hands each batch it
    // makes to the writer, which applies it at once. When produce throws, or any step
    // fails, nothing has changed and the result fails with that error. Open queries hear
    // of the changes once, after the whole job is kept.
    virtual QFuture<void> applyProduced(std::function<void(const BatchWriter&)> produce) = 0;

    // One job that reads: read runs inside it, on the store's worker, and sees no write
    // that comes after the job began. When read throws, or the store fails, the result
    // fails with that error.
    virtual QFuture<void> read(std::function<void(RecordPageReader&)> read) = 0;
};
