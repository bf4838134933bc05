#pragma once

#include "services/database/sql_result.h"
#include "services/database/sql_row_block.h"
#include "services/database/sql_statement.h"
#include "services/database/table_change.h"

#include <functional>
#include <memory>
#include <vector>

// The open connection as the database worker lends it to one job. Used only on the
// worker thread, inside the job it was given to. Failures throw StorageError.
class SqlSession {
public:
    virtual ~SqlSession() = default;

    // Runs a statement that returns rows.
    virtual SqlResult query(const SqlStatement& statement) = 0;
    // Runs a statement that returns rows and hands them over in blocks as they are read,
    // `last` on the final one (which may be empty). A statement whose ORDER BY is left to
    // the reader (`unorderedSql`) hands them over as stored: putting them in order is the
    // caller's.
    using BlockSink = std::function<void(SqlRowBlock block, bool last)>;
    virtual void queryInBlocks(const SqlStatement& statement, const BlockSink& onBlock) = 0;
    // Runs a statement and gives the number of rows it changed; the change the
    // statement reports is recorded for the job.
    virtual int execute(const SqlStatement& statement) = 0;
    // Records a change the job made by other means.
    virtual void reportChange(const TableChange& change) = 0;
    // A read-only connection of its own to the same file, for reading on another thread
    // (one at a time) while the job runs. It reads what the job reads, as long as the job
    // has read from the file before and writes nothing while the reader is used: the
    // job's read keeps other writers out of the file. None where the file is not shared
    // that way.
    virtual std::unique_ptr<SqlSession> openReader() { return nullptr; }
};
