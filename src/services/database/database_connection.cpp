#include "services/database/database_connection.h"
#include "services/database/result_order.h"

#include "services/database/storage_error.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>

#include <sqlite3.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

namespace {

// fold_case(text): the text with Unicode case folding, for comparisons that ignore letter
// case beyond the 26 ASCII letters that SQLite's own lower() and LIKE know.
void foldCase(sqlite3_context* context, int, sqlite3_value** values)
{
    if (sqlite3_value_type(values[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(values[0]));
    const QByteArray folded = QString::fromUtf8(text, sqlite3_value_bytes(values[0])).toCaseFolded().toUtf8();
    sqlite3_result_text(context, folded.constData(), int(folded.size()), SQLITE_TRANSIENT);
}

// sqlite3_temp_directory is process-wide; it is set once, before the first file opens.
void setSqliteTemporaryDirectoryOnce()
{
    static std::mutex mutex;
    static bool done = false;
    std::lock_guard<std::mutex> lock(mutex);
    if (done)
        return;
    done = true;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    if (folder.isEmpty())
        return;
    const QByteArray utf8 = QDir::toNativeSeparators(folder).toUtf8();
    char* copy = sqlite3_mprintf("%s", utf8.constData());
    if (!copy)
        return;
    sqlite3_free(sqlite3_temp_directory);
    sqlite3_temp_directory = copy;
}

StorageError sqliteError(sqlite3* db, int rc, const QString& context)
{
    const int code = db ? sqlite3_extended_errcode(db) : rc;
    const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
    return StorageError(StorageError::Kind::sqlite, context.isEmpty() ? message : message + QStringLiteral(" (") + context + QLatin1Char(')'), code);
}

// Opens the file with flags, set up as every connection to it is. Throws StorageError.
sqlite3* openConnection(const QString& path, int flags)
{
    sqlite3* opened = nullptr;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &opened, flags, nullptr);
    if (rc != SQLITE_OK) {
        StorageError error = sqliteError(opened, rc, path);
        sqlite3_close(opened);
        throw error;
    }
    sqlite3_extended_result_codes(opened, 1);
    sqlite3_create_function_v2(opened, "fold_case", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, &foldCase, nullptr,
                               nullptr, nullptr);
    // Sorts of large lists stay in memory instead of spilling to temporary files.
    sqlite3_exec(opened, "PRAGMA temp_store = MEMORY;", nullptr, nullptr, nullptr);
    return opened;
}

thread_local const std::atomic<bool>* currentReadStop = nullptr;

// A result of this many rows leaves enough freed memory behind to hand back.
constexpr qsizetype kLargeResultRows = 2000;
// Rows read are handed over in blocks of this many, when the reader asks for blocks.
constexpr qsizetype kRowsPerBlock = 256;

// The cells of a result, filled as a block is.
struct ResultCells {
    SqlResult* result;
    void appendNull() { result->appendCell(SqlValue()); }
    void appendInteger(qint64 value) { result->appendCell(value); }
    void appendReal(double value) { result->appendCell(value); }
    void appendText(const char* utf8, qsizetype bytes) { result->appendCell(QString::fromUtf8(utf8, bytes)); }
};

// The current row of a statement, appended to cells (a ResultCells or an SqlRowBlock).
template <class Cells>
void appendRow(sqlite3_stmt* s, int columns, Cells& cells)
{
    for (int c = 0; c < columns; ++c) {
        switch (sqlite3_column_type(s, c)) {
        case SQLITE_INTEGER: cells.appendInteger(qint64(sqlite3_column_int64(s, c))); break;
        case SQLITE_FLOAT: cells.appendReal(sqlite3_column_double(s, c)); break;
        case SQLITE_NULL: cells.appendNull(); break;
        default: {
            // The text first, then its length, as SQLite asks.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, c));
            cells.appendText(text, sqlite3_column_bytes(s, c));
            break;
        }
        }
    }
}

void finalizeStatements(QHash<QString, sqlite3_stmt*>& statements)
{
    for (sqlite3_stmt* s : std::as_const(statements))
        sqlite3_finalize(s);
    statements.clear();
}

sqlite3_stmt* preparedStatement(sqlite3* db, QHash<QString, sqlite3_stmt*>& statements, const QString& sql)
{
    if (sqlite3_stmt* cached = statements.value(sql))
        return cached;
    if (statements.size() >= 256)
        finalizeStatements(statements);
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_stmt* statement = nullptr;
    const int rc = sqlite3_prepare_v3(db, utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(statement);
        throw sqliteError(db, rc, sql);
    }
    statements.insert(sql, statement);
    return statement;
}

// Runs a statement on db, kept prepared in statements; rows are appended to result when
// given, or handed to sink in blocks. readLargeResult, when given, is set when many rows
// were read.
int stepStatement(sqlite3* db, QHash<QString, sqlite3_stmt*>& statements, const SqlStatement& statement,
                  SqlResult* result, const SqlSession::BlockSink* sink, bool* readLargeResult = nullptr)
{
    const bool orderAfterRead = (result || sink) && !statement.unorderedSql.isEmpty();
    sqlite3_stmt* s = preparedStatement(db, statements, orderAfterRead ? statement.unorderedSql : statement.sql);
    struct Reset {
        sqlite3_stmt* s;
        ~Reset()
        {
            sqlite3_reset(s);
            sqlite3_clear_bindings(s);
        }
    } reset{s};

    for (int i = 0; i < statement.arguments.size(); ++i) {
        const SqlValue& v = statement.arguments.at(i);
        int rc = SQLITE_OK;
        if (const auto* n = std::get_if<qint64>(&v)) {
            rc = sqlite3_bind_int64(s, i + 1, *n);
        } else if (const auto* d = std::get_if<double>(&v)) {
            rc = sqlite3_bind_double(s, i + 1, *d);
        } else if (const auto* t = std::get_if<QString>(&v)) {
            const QByteArray utf8 = t->toUtf8();
            rc = sqlite3_bind_text(s, i + 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        } else {
            rc = sqlite3_bind_null(s, i + 1);
        }
        if (rc != SQLITE_OK)
            throw sqliteError(db, rc, statement.sql);
    }

    const int columns = sqlite3_column_count(s);
    QStringList names;
    if ((result || sink) && columns > 0) {
        for (int c = 0; c < columns; ++c)
            names.append(QString::fromUtf8(sqlite3_column_name(s, c)));
    }
    if (result && columns > 0 && result->columns().isEmpty())
        *result = SqlResult(names);
    // Blocks only take the bytes read: turning them into values is left to the sink's
    // side, so that this thread goes on reading.
    SqlRowBlock block;
    if (sink)
        block = SqlRowBlock(names, kRowsPerBlock);
    ResultCells cells{result};
    qsizetype rows = 0;
    for (;;) {
        const int rc = sqlite3_step(s);
        if (rc == SQLITE_DONE)
            break;
        if (rc != SQLITE_ROW)
            throw sqliteError(db, rc, statement.sql);
        if (!result && !sink)
            continue;
        if (++rows == kLargeResultRows && readLargeResult)
            *readLargeResult = true;
        if (!sink) {
            appendRow(s, columns, cells);
            continue;
        }
        appendRow(s, columns, block);
        if (block.rowCount() == kRowsPerBlock) {
            (*sink)(std::move(block), false);
            block = SqlRowBlock(names, kRowsPerBlock);
        }
    }
    if (sink) {
        (*sink)(std::move(block), true);
        return sqlite3_changes(db);
    }
    if (orderAfterRead)
        orderResultRows(*result, statement.order);
    return sqlite3_changes(db);
}

} // namespace

bool databaseReadStopped()
{
    return currentReadStop && currentReadStop->load(std::memory_order_relaxed);
}

const std::atomic<bool>* databaseReadStopFlag()
{
    return currentReadStop;
}

void adoptDatabaseReadStopFlag(const std::atomic<bool>* flag)
{
    currentReadStop = flag;
}

struct DatabaseConnection::Worker {
    explicit Worker(DatabaseConnectionOptions o) : options(std::move(o)) {}

    DatabaseConnectionOptions options;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<WorkerJob> queue;
    bool stopping = false;
    // Under mutex: the job running is one that closing may stop.
    bool runningDroppable = false;
    std::atomic<bool> readStop{false};
    std::thread thread;
    // Worker thread only: a read since the last release returned many rows.
    bool readLargeResult = false;
    // Under mutex: the work of jobs that ran, until the owning thread takes it.
    std::vector<std::function<void(SqlSession&)>> finishedWork;

    // Worker thread only.
    QString path;
    sqlite3* db = nullptr;
    std::exception_ptr fatal;
    QHash<QString, sqlite3_stmt*> statements;

    void run();
    void prepare();
    void releaseFreedMemory();
    void runJob(WorkerJob& job);
    void handBack(std::function<void(SqlSession&)>& work)
    {
        if (!work)
            return;
        std::lock_guard<std::mutex> lock(mutex);
        finishedWork.push_back(std::move(work));
        work = nullptr;
    }
    void ensureOpen();
    void closeFile();
    void observe(const QString& sql)
    {
        if (options.statementObserver)
            options.statementObserver(sql);
    }
    // Runs a statement; rows are appended to result when given, or handed to sink in
    // blocks.
    int step(const SqlStatement& statement, SqlResult* result, const SqlSession::BlockSink* sink = nullptr);
    void executePlain(const QString& sql);
    int readUserVersion();
    std::unique_ptr<SqlSession> openReader();
    void createIndexes();
};

// A connection of its own, opened read-only beside the worker's, for one thread at a time.
class ReaderSession : public SqlSession {
public:
    explicit ReaderSession(sqlite3* db) : _db(db) {}
    ~ReaderSession() override
    {
        finalizeStatements(_statements);
        sqlite3_close(_db);
    }

    SqlResult query(const SqlStatement& statement) override
    {
        SqlResult result;
        stepStatement(_db, _statements, statement, &result, nullptr);
        return result;
    }
    void queryInBlocks(const SqlStatement& statement, const BlockSink& onBlock) override
    {
        stepStatement(_db, _statements, statement, nullptr, &onBlock);
    }
    int execute(const SqlStatement&) override { throw std::logic_error("a reader does not write"); }
    void reportChange(const TableChange&) override { throw std::logic_error("a reader does not write"); }

private:
    sqlite3* _db;
    QHash<QString, sqlite3_stmt*> _statements;
};

class JobSession : public SqlSession {
public:
    using StepFunction = std::function<int(const SqlStatement&, SqlResult*)>;
    using BlockStepFunction = std::function<void(const SqlStatement&, const BlockSink&)>;
    using ReaderFunction = std::function<std::unique_ptr<SqlSession>()>;
    JobSession(StepFunction step, BlockStepFunction stepInBlocks, ReaderFunction openReader)
        : _step(std::move(step))
        , _stepInBlocks(std::move(stepInBlocks))
        , _openReader(std::move(openReader))
    {
    }

    std::unique_ptr<SqlSession> openReader() override { return _openReader(); }

    SqlResult query(const SqlStatement& statement) override
    {
        SqlResult result;
        _step(statement, &result);
        return result;
    }
    void queryInBlocks(const SqlStatement& statement, const BlockSink& onBlock) override
    {
        _stepInBlocks(statement, onBlock);
    }
    int execute(const SqlStatement& statement) override
    {
        const int changed = _step(statement, nullptr);
        if (statement.reports) {
            const bool isInsert = statement.reports->kind == TableChangeKind::insert;
            if (isInsert || changed > 0)
                reportChange(*statement.reports);
        }
        return changed;
    }
    void reportChange(const TableChange& change) override
    {
        if (!_changes.contains(change))
            _changes.append(change);
    }
    const QList<TableChange>& changes() const { return _changes; }

private:
    StepFunction _step;
    BlockStepFunction _stepInBlocks;
    ReaderFunction _openReader;
    QList<TableChange> _changes;
};

DatabaseConnection::DatabaseConnection(DatabaseConnectionOptions options)
    : _worker(std::make_unique<Worker>(std::move(options)))
{
    try {
        _worker->thread = std::thread([w = _worker.get()] { w->run(); });
    } catch (const std::exception& e) {
        _startFailure = std::make_exception_ptr(StorageError(
            StorageError::Kind::unavailable, QStringLiteral("The database worker cannot start: %1").arg(QString::fromUtf8(e.what()))));
    }
}

DatabaseConnection::~DatabaseConnection()
{
    {
        std::lock_guard<std::mutex> lock(_worker->mutex);
        _worker->stopping = true;
        // Reads whose results nobody will see are not worth waiting for.
        std::erase_if(_worker->queue, [](const WorkerJob& job) { return job.dropAtClose; });
        if (_worker->runningDroppable) {
            _worker->readStop = true;
            if (_worker->db)
                sqlite3_interrupt(_worker->db);
        }
    }
    _worker->wake.notify_one();
    if (_worker->thread.joinable())
        _worker->thread.join();
}

void DatabaseConnection::submit(WorkerJob job)
{
    if (_startFailure) {
        _worker->handBack(job.work);
        if (job.failed)
            job.failed(_startFailure);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(_worker->mutex);
        _worker->queue.push_back(std::move(job));
    }
    _worker->wake.notify_one();
}

std::vector<std::function<void(SqlSession&)>> DatabaseConnection::takeFinishedWork()
{
    std::lock_guard<std::mutex> lock(_worker->mutex);
    return std::exchange(_worker->finishedWork, {});
}

void DatabaseConnection::Worker::run()
{
    prepare();
    for (;;) {
        WorkerJob job;
        {
            std::unique_lock<std::mutex> lock(mutex);
            if (queue.empty() && !stopping && readLargeResult) {
                readLargeResult = false;
                lock.unlock();
                releaseFreedMemory();
                lock.lock();
            }
            wake.wait(lock, [this] { return stopping || !queue.empty(); });
            if (queue.empty())
                break;
            job = std::move(queue.front());
            queue.pop_front();
            runningDroppable = job.dropAtClose;
        }
        currentReadStop = job.dropAtClose ? &readStop : nullptr;
        runJob(job);
        currentReadStop = nullptr;
        std::lock_guard<std::mutex> lock(mutex);
        runningDroppable = false;
    }
    closeFile();
}

// Large reads leave this thread's heap with freed blocks the allocator keeps; when the
// queue runs dry after one, they go back to the system.
void DatabaseConnection::Worker::releaseFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void DatabaseConnection::Worker::prepare()
{
    setSqliteTemporaryDirectoryOnce();
    std::optional<QString> resolved;
    try {
        resolved = options.filePath ? options.filePath() : std::nullopt;
    } catch (...) {
        fatal = std::current_exception();
        return;
    }
    if (!resolved || resolved->isEmpty()) {
        fatal = std::make_exception_ptr(StorageError(StorageError::Kind::unavailable,
                                                     QStringLiteral("The folder for the database file cannot be found.")));
        return;
    }
    path = *resolved;
}

void DatabaseConnection::Worker::runJob(WorkerJob& job)
{
    bool begun = false;
    try {
        ensureOpen();
        JobSession session([this](const SqlStatement& s, SqlResult* r) { return step(s, r); },
                           [this](const SqlStatement& s, const SqlSession::BlockSink& sink) { step(s, nullptr, &sink); },
                           [this] { return openReader(); });
        if (job.transaction) {
            executePlain(QStringLiteral("BEGIN;"));
            begun = true;
        }
        if (job.work)
            job.work(session);
        if (job.transaction) {
            executePlain(QStringLiteral("COMMIT;"));
            begun = false;
        }
        handBack(job.work);
        if (job.succeeded)
            job.succeeded(session.changes());
    } catch (...) {
        if (begun && db && !sqlite3_get_autocommit(db)) {
            try {
                executePlain(QStringLiteral("ROLLBACK;"));
            } catch (...) {
            }
        }
        handBack(job.work);
        if (job.failed)
            job.failed(std::current_exception());
    }
}

void DatabaseConnection::Worker::ensureOpen()
{
    if (fatal)
        std::rethrow_exception(fatal);
    if (db)
        return;

    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        throw StorageError(StorageError::Kind::unavailable, QStringLiteral("The folder %1 cannot be created.").arg(folder));

    // Only this worker's thread uses the connection, so SQLite need not lock it for every
    // call (an interrupt from another thread is safe without the lock).
    sqlite3* opened = openConnection(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX);
    {
        std::lock_guard<std::mutex> lock(mutex);
        db = opened;
    }

    int version = 0;
    try {
        version = readUserVersion();
    } catch (...) {
        // Not readable (not a database, locked): the next statement tries again.
        closeFile();
        throw;
    }

    const int target = options.migration.schemaVersion;
    if (version > target) {
        closeFile();
        fatal = std::make_exception_ptr(StorageError(
            StorageError::Kind::newerVersion,
            QStringLiteral("The database file %1 comes from a newer version of Kestova (schema version %2; this "
                           "version reads schema version %3). It was left unchanged.")
                .arg(path)
                .arg(version)
                .arg(target)));
        std::rethrow_exception(fatal);
    }
    if (version == target) {
        createIndexes();
        return;
    }
    try {
        // One transaction: a new file gets every table and its version, or none of them.
        executePlain(QStringLiteral("BEGIN;"));
        if (version == 0) {
            for (const QString& create : options.migration.createSteps)
                executePlain(create);
        }
        // An older version: the upgrade to the current one has nothing to do.
        executePlain(QStringLiteral("PRAGMA user_version = %1;").arg(target));
        executePlain(QStringLiteral("COMMIT;"));
    } catch (...) {
        fatal = std::current_exception();
        if (!sqlite3_get_autocommit(db))
            sqlite3_exec(db, "ROLLBACK;", nullptr, nullptr, nullptr);
        closeFile();
        throw;
    }
    createIndexes();
}

void DatabaseConnection::Worker::createIndexes()
{
    if (options.migration.indexSteps.isEmpty())
        return;
    // The indexes only speed up reads: a file where they cannot be made (a table of
    // another shape, a full disk) is used as it is.
    try {
        executePlain(QStringLiteral("BEGIN;"));
        for (const QString& index : options.migration.indexSteps)
            executePlain(index);
        executePlain(QStringLiteral("COMMIT;"));
    } catch (...) {
        if (!sqlite3_get_autocommit(db))
            sqlite3_exec(db, "ROLLBACK;", nullptr, nullptr, nullptr);
    }
}

void DatabaseConnection::Worker::closeFile()
{
    finalizeStatements(statements);
    if (db) {
        std::lock_guard<std::mutex> lock(mutex);
        sqlite3_close(db);
        db = nullptr;
    }
}

int DatabaseConnection::Worker::step(const SqlStatement& statement, SqlResult* result, const SqlSession::BlockSink* sink)
{
    observe(statement.sql);
    return stepStatement(db, statements, statement, result, sink, &readLargeResult);
}

void DatabaseConnection::Worker::executePlain(const QString& sql)
{
    step(SqlStatement{sql, {}, std::nullopt}, nullptr);
}

int DatabaseConnection::Worker::readUserVersion()
{
    SqlResult result;
    step(SqlStatement{QStringLiteral("PRAGMA user_version;"), {}, std::nullopt}, &result);
    if (result.isEmpty())
        return 0;
    return int(std::get<qint64>(result.cell(0, 0)));
}

std::unique_ptr<SqlSession> DatabaseConnection::Worker::openReader()
{
    // A database in memory has no file to share.
    const char* file = db ? sqlite3_db_filename(db, "main") : nullptr;
    if (!file || !*file)
        return nullptr;
    // A file kept in write-ahead mode lets another process write while the job reads, and
    // a new reader would see that write: such a file is read by the job alone.
    SqlResult mode;
    step(SqlStatement{QStringLiteral("PRAGMA journal_mode;"), {}, std::nullopt}, &mode);
    if (mode.rowCount() != 1 || !std::holds_alternative<QString>(mode.cell(0, 0))
        || std::get<QString>(mode.cell(0, 0)).compare(QStringLiteral("wal"), Qt::CaseInsensitive) == 0)
        return nullptr;
    try {
        sqlite3* reader = openConnection(QString::fromUtf8(file), SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX);
        // Its reads are spread over the file: a small cache serves them as well.
        sqlite3_exec(reader, "PRAGMA cache_size = -512;", nullptr, nullptr, nullptr);
        return std::make_unique<ReaderSession>(reader);
    } catch (const StorageError&) {
        return nullptr;
    }
}
