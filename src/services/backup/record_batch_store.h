#pragma once

#include "services/backup/record_write_batch.h"

#include <QFuture>

#include <functional>
#include <memory>

// Runs a batch of writes as one all-or-nothing job.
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
};
