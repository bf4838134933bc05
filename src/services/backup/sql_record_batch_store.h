#pragma once

#include "services/backup/record_batch_store.h"

#include <memory>

class AppDatabase;

// Runs each batch as one transaction job of the record database: the statements are
// built and run on the database worker, the job rolls back when one fails, and the open
// queries hear of the changes once, after the commit.
class SqlRecordBatchStore : public RecordBatchStore {
public:
    // A read hands over rowsPerPage records a page.
    explicit SqlRecordBatchStore(std::shared_ptr<AppDatabase> database, qsizetype rowsPerPage = 128);
    ~SqlRecordBatchStore() override;

    QFuture<void> apply(std::shared_ptr<const RecordWriteBatch> batch) override;
    QFuture<void> applyProduced(std::function<void(const BatchWriter&)> produce) override;
    // The pages of a kind are read by row id in its list's order.
    QFuture<void> read(std::function<void(RecordPageReader&)> read) override;

    // The statement builders of the twelve kinds.
    struct Statements;

private:
    std::shared_ptr<AppDatabase> _database;
    std::shared_ptr<const Statements> _statements;
    qsizetype _rowsPerPage;
};
