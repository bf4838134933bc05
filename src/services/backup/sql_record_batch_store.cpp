#include "services/backup/sql_record_batch_store.h"

#include "services/database/app_database.h"
#include "services/database/result_order.h"
#include "services/database/statement_builder.h"
#include "services/database/sql_breeding_record_repository.h"
#include "services/database/sql_buyer_repository.h"
#include "services/database/sql_cat_repository.h"
#include "services/database/sql_contract_repository.h"
#include "services/database/sql_document_repository.h"
#include "services/database/sql_expense_repository.h"
#include "services/database/sql_genetic_test_repository.h"
#include "services/database/sql_health_record_repository.h"
#include "services/database/sql_kitten_repository.h"
#include "services/database/sql_litter_repository.h"
#include "services/database/sql_payment_repository.h"
#include "services/database/sql_task_repository.h"

#include <QHash>

#include <condition_variable>
#include <mutex>
#include <optional>

#include <stdexcept>
#include <utility>
#include <vector>

// The repositories whose statements the jobs run; they only build statements here.
struct SqlRecordBatchStore::Statements {
    explicit Statements(const std::shared_ptr<AppDatabase>& db)
        : database(db.get()), cats(db), healthRecords(db), geneticTests(db), breedingRecords(db), litters(db), kittens(db), buyers(db),
          payments(db), expenses(db), tasks(db), contracts(db), documents(db)
    {
    }

    const SqlCatRepository& of(std::type_identity<Cat>) const { return cats; }
    const SqlHealthRecordRepository& of(std::type_identity<HealthRecord>) const { return healthRecords; }
    const SqlGeneticTestRepository& of(std::type_identity<GeneticTest>) const { return geneticTests; }
    const SqlBreedingRecordRepository& of(std::type_identity<BreedingRecord>) const { return breedingRecords; }
    const SqlLitterRepository& of(std::type_identity<Litter>) const { return litters; }
    const SqlKittenRepository& of(std::type_identity<Kitten>) const { return kittens; }
    const SqlBuyerRepository& of(std::type_identity<Buyer>) const { return buyers; }
    const SqlPaymentRepository& of(std::type_identity<Payment>) const { return payments; }
    const SqlExpenseRepository& of(std::type_identity<Expense>) const { return expenses; }
    const SqlTaskRepository& of(std::type_identity<Task>) const { return tasks; }
    const SqlContractRepository& of(std::type_identity<Contract>) const { return contracts; }
    const SqlDocumentRepository& of(std::type_identity<CatDocument>) const { return documents; }

    const TableInfo& table(std::type_identity<Cat>) const { return database->cats(); }
    const TableInfo& table(std::type_identity<HealthRecord>) const { return database->healthRecords(); }
    const TableInfo& table(std::type_identity<GeneticTest>) const { return database->geneticTests(); }
    const TableInfo& table(std::type_identity<BreedingRecord>) const { return database->breedingRecords(); }
    const TableInfo& table(std::type_identity<Litter>) const { return database->litters(); }
    const TableInfo& table(std::type_identity<Kitten>) const { return database->kittens(); }
    const TableInfo& table(std::type_identity<Buyer>) const { return database->buyers(); }
    const TableInfo& table(std::type_identity<Payment>) const { return database->payments(); }
    const TableInfo& table(std::type_identity<Expense>) const { return database->expenses(); }
    const TableInfo& table(std::type_identity<Task>) const { return database->tasks(); }
    const TableInfo& table(std::type_identity<Contract>) const { return database->contracts(); }
    const TableInfo& table(std::type_identity<CatDocument>) const { return database->documents(); }

    const AppDatabase* database;

    SqlCatRepository cats;
    SqlHealthRecordRepository healthRecords;
    SqlGeneticTestRepository geneticTests;
    SqlBreedingRecordRepository breedingRecords;
    SqlLitterRepository litters;
    SqlKittenRepository kittens;
    SqlBuyerRepository buyers;
    SqlPaymentRepository payments;
    SqlExpenseRepository expenses;
    SqlTaskRepository tasks;
    SqlContractRepository contracts;
    SqlDocumentRepository documents;
};

SqlRecordBatchStore::SqlRecordBatchStore(std::shared_ptr<AppDatabase> database, qsizetype rowsPerPage)
    : _database(std::move(database)), _statements(std::make_shared<const Statements>(_database)),
      _rowsPerPage(std::max<qsizetype>(1, rowsPerPage))
{
}

SqlRecordBatchStore::~SqlRecordBatchStore() = default;

namespace {

// Statements are built one at a time, so a large batch never holds them all at once.
void runSteps(const SqlRecordBatchStore::Statements& statements, SqlSession& session, const RecordWriteBatch& batch)
{
    for (const RecordWriteBatch::Step& step : batch.steps()) {
        visitRecordKind(step.kind, [&]<class T>(std::type_identity<T> type) {
            const auto& repository = statements.of(type);
            switch (step.action) {
            case RecordWriteBatch::Action::clearAll:
                session.execute(repository.clearAllStatement());
                break;
            case RecordWriteBatch::Action::remove:
                if constexpr (requires { repository.removeStatements(step.id); }) {
                    for (const SqlStatement& statement : repository.removeStatements(step.id))
                        session.execute(statement);
                } else if constexpr (requires { repository.removeStatement(step.id); })
                    session.execute(repository.removeStatement(step.id));
                else
                    throw std::logic_error("this kind of record is not removed by id");
                break;
            case RecordWriteBatch::Action::upsert: {
                const QList<T>& records = batch.template records<T>();
                for (qsizetype i = step.first; i < step.first + step.count; ++i)
                    session.execute(repository.upsertStatement(records.at(i)));
                break;
            }
            }
        });
    }
}

} // namespace

QFuture<void> SqlRecordBatchStore::apply(std::shared_ptr<const RecordWriteBatch> batch)
{
    return _database->transaction(
        [statements = _statements, batch](SqlSession& session) { runSteps(*statements, session, *batch); });
}

QFuture<void> SqlRecordBatchStore::applyProduced(std::function<void(const BatchWriter&)> produce)
{
    return _database->transaction([statements = _statements, produce = std::move(produce)](SqlSession& session) {
        produce([&](const RecordWriteBatch& batch) { runSteps(*statements, session, batch); });
    });
}

namespace {

// The rows of one page as read, and where each of the page's records came among them.
struct PageRows {
    std::vector<SqlRowBlock> blocks;
    // The rows come in id order; inPage[i] is where the page's row i came.
    std::vector<qsizetype> inPage;
};

// Reads the rows of ids (a page in its order) with the statement that selects them.
PageRows readPageRows(SqlSession& session, const SqlStatement& select, const QList<qint64>& ids, const QString& table)
{
    QHash<qint64, qsizetype> wanted;
    wanted.reserve(ids.size());
    for (qsizetype i = 0; i < ids.size(); ++i)
        wanted.insert(ids[i], i);
    PageRows rows;
    rows.inPage.resize(size_t(ids.size()));
    qsizetype read = 0;
    session.queryInBlocks(select, [&](SqlRowBlock block, bool) {
        for (qsizetype r = 0; r < block.rowCount(); ++r, ++read)
            rows.inPage[size_t(wanted.value(block.integer(r, 0)))] = read;
        if (block.rowCount() > 0)
            rows.blocks.push_back(std::move(block));
    });
    if (read != ids.size())
        throw StorageError(StorageError::Kind::sqlite, QStringLiteral("Rows of %1 went missing while read.").arg(table));
    return rows;
}

// The page's records in its order; the rows' memory is freed as they become records.
template <class T, class Repository>
RecordLists pageRecords(PageRows rows)
{
    QList<T> inIdOrder;
    for (const SqlRowBlock& block : std::exchange(rows.blocks, {}))
        inIdOrder.append(Repository::recordsOf(block.toResult()));
    RecordLists page;
    QList<T>& records = page.of<T>();
    records.reserve(inIdOrder.size());
    for (const qsizetype i : rows.inPage)
        records.append(std::move(inIdOrder[i]));
    return page;
}

// Read-only connections of the job's own, lent to the threads that call the pages, so
// that pages are read in parallel rather than one after another on the job's thread.
class PageReaders {
public:
    static constexpr int kReaders = 8;

    // On the job's thread. None when the job's file cannot be read beside it.
    static std::shared_ptr<PageReaders> open(SqlSession& job)
    {
        auto readers = std::make_shared<PageReaders>();
        for (int i = 0; i < kReaders; ++i) {
            std::unique_ptr<SqlSession> reader = job.openReader();
            if (!reader)
                break;
            readers->_idle.push_back(std::move(reader));
        }
        if (readers->_idle.empty())
            return nullptr;
        return readers;
    }

    // A reader for one page, on any thread: waits while every reader is lent.
    class Lease {
    public:
        explicit Lease(PageReaders& readers) : _readers(readers)
        {
            std::unique_lock<std::mutex> lock(readers._mutex);
            readers._returned.wait(lock, [&] { return !readers._idle.empty(); });
            _reader = std::move(readers._idle.back());
            readers._idle.pop_back();
        }
        ~Lease()
        {
            {
                std::lock_guard<std::mutex> lock(_readers._mutex);
                _readers._idle.push_back(std::move(_reader));
            }
            _readers._returned.notify_one();
        }
        SqlSession& operator*() const { return *_reader; }

    private:
        PageReaders& _readers;
        std::unique_ptr<SqlSession> _reader;
    };

private:
    std::mutex _mutex;
    std::condition_variable _returned;
    std::vector<std::unique_ptr<SqlSession>> _idle;
};

// Reads a kind in its list order without holding the table: first each row's id with
// the columns of the order (from their index where there is one), which are put in that
// order as the list's reader does, then the rows a page of ids at a time. A page's rows
// are read where the page is called, with a reader of its own, and become records there;
// where the file has no readers to lend, the job reads them and the page only turns them
// into records.
class SqlPageReader : public RecordPageReader {
public:
    SqlPageReader(const SqlRecordBatchStore::Statements& statements, SqlSession& session, qsizetype rowsPerPage)
        : _statements(statements), _session(session), _rowsPerPage(rowsPerPage)
    {
    }

    qint64 count(RecordKind kind) override
    {
        return visitRecordKind(kind, [&]<class T>(std::type_identity<T> type) {
            const SqlResult result = _session.query(StatementBuilder::countRows(_statements.table(type), {}));
            return std::get<qint64>(result.cell(0, 0));
        });
    }

    void readPages(RecordKind kind, const std::function<void(RecordPage page)>& onPage) override
    {
        visitRecordKind(kind, [&]<class T>(std::type_identity<T> type) {
            const TableInfo& table = _statements.table(type);
            using Repository = std::remove_cvref_t<decltype(_statements.of(type))>;
            QList<OrderTerm> order = _statements.of(type).selectAllStatement().order;
            QStringList keyColumns;
            for (const OrderTerm& term : order)
                keyColumns.append(term.column);
            // The ids come in no particular order: rows whose keys are equal go by id, as
            // they do in the list read in the order the rows are stored.
            order.append(OrderTerm{QStringLiteral("row_id"), false});
            std::vector<qint64> rowIds;
            std::optional<RunningRowOrder> listOrder;
            _session.queryInBlocks(StatementBuilder::selectRowIds(table, keyColumns), [&](SqlRowBlock block, bool) {
                if (!listOrder)
                    listOrder.emplace(block.columns(), order);
                for (qsizetype r = 0; r < block.rowCount(); ++r)
                    rowIds.push_back(block.integer(r, 0));
                listOrder->add(block);
            });
            const std::vector<qsizetype> sorted = listOrder ? listOrder->finish() : std::vector<qsizetype>();
            const auto rowIdAt = [&](qsizetype i) { return rowIds[size_t(sorted.empty() ? i : sorted[size_t(i)])]; };
            const qsizetype rowCount = qsizetype(rowIds.size());
            // The job has read from the file by now, which the readers need.
            if (rowCount > 0 && !_readersTried) {
                _readersTried = true;
                _readers = PageReaders::open(_session);
            }
            for (qsizetype first = 0; first < rowCount; first += _rowsPerPage) {
                const qsizetype end = std::min(rowCount, first + _rowsPerPage);
                QList<qint64> ids;
                ids.reserve(end - first);
                for (qsizetype i = first; i < end; ++i)
                    ids.append(rowIdAt(i));
                SqlStatement select = StatementBuilder::selectByRowIds(table, ids);
                if (_readers) {
                    onPage([readers = _readers, select = std::move(select), ids = std::move(ids), name = table.tableName()] {
                        const PageReaders::Lease reader(*readers);
                        return pageRecords<T, Repository>(readPageRows(*reader, select, ids, name));
                    });
                } else {
                    onPage([rows = readPageRows(_session, select, ids, table.tableName())]() mutable {
                        return pageRecords<T, Repository>(std::move(rows));
                    });
                }
            }
        });
    }

private:
    const SqlRecordBatchStore::Statements& _statements;
    SqlSession& _session;
    qsizetype _rowsPerPage;
    bool _readersTried = false;
    std::shared_ptr<PageReaders> _readers;
};

} // namespace

QFuture<void> SqlRecordBatchStore::read(std::function<void(RecordPageReader&)> read)
{
    return _database->transaction([statements = _statements, rowsPerPage = _rowsPerPage,
                                   read = std::move(read)](SqlSession& session) {
        SqlPageReader reader(*statements, session, rowsPerPage);
        read(reader);
    });
}
