#pragma once

#include "services/backup/record_write_batch.h"

#include <QFuture>

#include <memory>

// Runs a batch of writes as one all-or-nothing job.
class RecordBatchStore {
public:
    virtual ~RecordBatchStore() = default;

    // Applies every step in order. When any step fails nothing has changed and the result
    // fails with the store's error. Open queries hear of the changes once, after the
    // whole batch is kept.
    virtual QFuture<void> apply(std::shared_ptr<const RecordWriteBatch> batch) = 0;
};
