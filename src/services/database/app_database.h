#pragma once

#include "repositories/observable.h"
#include "services/database/breeding_records_table.h"
#include "services/database/breeds_table.h"
#include "services/database/buyers_table.h"
#include "services/database/cats_table.h"
#include "services/database/contracts_table.h"
#include "services/database/database_connection.h"
#include "services/database/documents_table.h"
#include "services/database/expenses_table.h"
#include "services/database/genetic_tests_table.h"
#include "services/database/health_records_table.h"
#include "services/database/kittens_table.h"
#include "services/database/litters_table.h"
#include "services/database/observable_query.h"
#include "services/database/observable_query_store.h"
#include "services/database/payments_table.h"
#include "services/database/sql_record_readers.h"
#include "services/database/sql_session.h"
#include "services/database/sql_statement.h"
#include "services/database/tasks_table.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QPromise>
#include <QStringList>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <typeinfo>

// The record database: the one connection, the 13 table descriptions and the open
// observable queries. Made and used on the user-interface thread; every statement runs
// on the database worker and its result comes back on this thread.
class AppDatabase {
public:
    static constexpr int schemaVersion = 1;

    // Only stores the connection.
    explicit AppDatabase(std::unique_ptr<DatabaseConnection> connection);
    // Runs what is still queued and closes the file.
    ~AppDatabase();
    AppDatabase(const AppDatabase&) = delete;
    AppDatabase& operator=(const AppDatabase&) = delete;

    const BreedsTable& breeds() const { return _breeds; }
    const CatsTable& cats() const { return _cats; }
    const HealthRecordsTable& healthRecords() const { return _healthRecords; }
    const GeneticTestsTable& geneticTests() const { return _geneticTests; }
    const BreedingRecordsTable& breedingRecords() const { return _breedingRecords; }
    const LittersTable& litters() const { return _litters; }
    const BuyersTable& buyers() const { return _buyers; }
    const KittensTable& kittens() const { return _kittens; }
    const PaymentsTable& payments() const { return _payments; }
    const ExpensesTable& expenses() const { return _expenses; }
    const TasksTable& tasks() const { return _tasks; }
    const ContractsTable& contracts() const { return _contracts; }
    const DocumentsTable& documents() const { return _documents; }
    // The 13 descriptions in create order.
    QList<const TableInfo*> allSchemaEntities() const;

    // The create step (every table in create order) for a new file; an older version
    // upgrades by doing nothing.
    static DatabaseMigration migration();

    // A statement that returns rows, run once; map runs on the worker.
    template <class T>
    QFuture<T> select(SqlStatement statement, std::function<T(const SqlResult&)> map);

    // An observable query over the given tables; map runs on the worker. Listeners of
    // the same statement and arguments share one query.
    template <class T>
    Observable<T> watch(SqlStatement statement, QStringList readsTables, std::function<T(const SqlResult&)> map);

    // A write; once it ran, the change it reports (widened by the propagation rules)
    // makes the affected observable queries run again.
    QFuture<void> execute(SqlStatement statement);

    // Runs work on the worker inside one transaction: either every statement it runs
    // stays, or (when it throws) none does. The changes of its statements, and those it
    // reports itself, go out once after the commit.
    QFuture<void> transaction(std::function<void(SqlSession&)> work);
    // The statements, in order, as one transaction.
    QFuture<void> transaction(QList<SqlStatement> statements);

    // A result that fails with the error, in turn with the statements issued before it.
    template <class T>
    QFuture<T> failure(std::exception_ptr error);

    int openQueryCount() const { return _store->openQueryCount(); }

private:
    template <class T>
    static std::shared_ptr<QPromise<T>> startedPromise()
    {
        auto promise = std::make_shared<QPromise<T>>();
        promise->start();
        return promise;
    }
    // Runs f on the user-interface thread after the current task; there, too, lets go of
    // what the jobs that ran meanwhile held.
    void _post(std::function<void()> f) const;
    QFuture<void> _write(WorkerJob job);
    static QString _queryKey(const char* type, const SqlStatement& statement);

    std::unique_ptr<QObject> _context;
    std::shared_ptr<ObservableQueryStore> _store;
    BreedsTable _breeds{this};
    CatsTable _cats{this};
    HealthRecordsTable _healthRecords{this};
    GeneticTestsTable _geneticTests{this};
    BreedingRecordsTable _breedingRecords{this};
    LittersTable _litters{this};
    BuyersTable _buyers{this};
    KittensTable _kittens{this};
    PaymentsTable _payments{this};
    ExpensesTable _expenses{this};
    TasksTable _tasks{this};
    ContractsTable _contracts{this};
    DocumentsTable _documents{this};
    // Declared last, so destroyed first: the worker finishes while the rest still exists.
    std::unique_ptr<DatabaseConnection> _connection;
};

template <class T>
QFuture<T> AppDatabase::select(SqlStatement statement, std::function<T(const SqlResult&)> map)
{
    auto promise = startedPromise<T>();
    QFuture<T> future = promise->future();
    auto slot = std::make_shared<std::optional<T>>();
    WorkerJob job;
    job.work = [statement = std::move(statement), map = std::move(map), slot](SqlSession& session) {
        *slot = readWith(map, session, statement);
    };
    job.succeeded = [this, promise, slot](const QList<TableChange>&) {
        _post([promise, slot] {
            promise->addResult(std::move(**slot));
            promise->finish();
        });
    };
    job.failed = [this, promise](std::exception_ptr error) {
        _post([promise, error] {
            promise->setException(error);
            promise->finish();
        });
    };
    _connection->submit(std::move(job));
    return future;
}

template <class T>
Observable<T> AppDatabase::watch(SqlStatement statement, QStringList readsTables, std::function<T(const SqlResult&)> map)
{
    const QString key = _queryKey(typeid(T).name(), statement);
    typename ObservableQuery<T>::RunFunction run =
        [this, statement, map](std::function<void(T)> onResult, std::function<void(std::exception_ptr)> onError) {
            auto slot = std::make_shared<std::optional<T>>();
            WorkerJob job;
            job.work = [statement, map, slot](SqlSession& session) { *slot = readWith(map, session, statement); };
            job.dropAtClose = true;
            job.succeeded = [this, slot, onResult](const QList<TableChange>&) {
                _post([slot, onResult] { onResult(std::move(**slot)); });
            };
            job.failed = [this, onError](std::exception_ptr error) { _post([onError, error] { onError(error); }); };
            _connection->submit(std::move(job));
        };
    return Observable<T>(std::make_shared<StoredQuerySource<T>>(
        _store, key, QSet<QString>(readsTables.begin(), readsTables.end()), std::move(run)));
}

template <class T>
QFuture<T> AppDatabase::failure(std::exception_ptr error)
{
    auto promise = startedPromise<T>();
    QFuture<T> future = promise->future();
    WorkerJob job;
    job.work = [error](SqlSession&) { std::rethrow_exception(error); };
    job.failed = [this, promise](std::exception_ptr e) {
        _post([promise, e] {
            promise->setException(e);
            promise->finish();
        });
    };
    _connection->submit(std::move(job));
    return future;
}
