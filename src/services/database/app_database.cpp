#include "services/database/app_database.h"

#include <QMetaObject>

AppDatabase::AppDatabase(std::unique_ptr<DatabaseConnection> connection)
    : _context(std::make_unique<QObject>()),
      _store(std::make_shared<ObservableQueryStore>(_context.get())),
      _connection(std::move(connection))
{
}

AppDatabase::~AppDatabase()
{
    // Joins the worker after it ran every queued job; results still on their way to
    // this thread are dropped with the context.
    _connection.reset();
}

QList<const TableInfo*> AppDatabase::allSchemaEntities() const
{
    return {&_breeds, &_cats,     &_healthRecords, &_geneticTests, &_breedingRecords, &_litters,  &_buyers,
            &_kittens, &_payments, &_expenses,      &_tasks,        &_contracts,       &_documents};
}

DatabaseMigration AppDatabase::migration()
{
    DatabaseMigration m;
    m.schemaVersion = schemaVersion;
    m.createSteps = {
        BreedsTable().createStatement(),     CatsTable().createStatement(),     HealthRecordsTable().createStatement(),
        GeneticTestsTable().createStatement(), BreedingRecordsTable().createStatement(), LittersTable().createStatement(),
        BuyersTable().createStatement(),     KittensTable().createStatement(),  PaymentsTable().createStatement(),
        ExpensesTable().createStatement(),   TasksTable().createStatement(),    ContractsTable().createStatement(),
        DocumentsTable().createStatement(),
    };
    // The columns the filtered lists select by, the favourites the cat counts count, and
    // the order of the two lists that grow most, which a backup reads from them alone.
    m.indexSteps = {
        HealthRecordsTable().indexStatement(QStringLiteral("cat_id")),
        GeneticTestsTable().indexStatement(QStringLiteral("cat_id")),
        KittensTable().indexStatement(QStringLiteral("litter_id")),
        ExpensesTable().indexStatement(QStringLiteral("litter_id")),
        PaymentsTable().indexStatement(QStringLiteral("buyer_id")),
        CatsTable().indexStatement(QStringLiteral("is_favorite")),
        CatsTable().indexStatement(QStringLiteral("registered_name")),
        HealthRecordsTable().indexStatement(QStringLiteral("date")),
    };
    return m;
}

void AppDatabase::_post(std::function<void()> f) const
{
    QMetaObject::invokeMethod(
        _context.get(),
        [this, f = std::move(f)] {
            // What the finished jobs held goes here, on this thread, and only after f: it
            // may be the last hold on this database, and f may end its last other owner.
            auto finished = _connection->takeFinishedWork();
            f();
        },
        Qt::QueuedConnection);
}

QFuture<void> AppDatabase::execute(SqlStatement statement)
{
    WorkerJob job;
    job.work = [statement = std::move(statement)](SqlSession& session) { session.execute(statement); };
    return _write(std::move(job));
}

QFuture<void> AppDatabase::transaction(std::function<void(SqlSession&)> work)
{
    WorkerJob job;
    job.work = std::move(work);
    job.transaction = true;
    return _write(std::move(job));
}

QFuture<void> AppDatabase::transaction(QList<SqlStatement> statements)
{
    return transaction([statements = std::move(statements)](SqlSession& session) {
        for (const SqlStatement& s : statements)
            session.execute(s);
    });
}

QFuture<void> AppDatabase::_write(WorkerJob job)
{
    auto promise = startedPromise<void>();
    QFuture<void> future = promise->future();
    std::weak_ptr<ObservableQueryStore> store = _store;
    job.succeeded = [this, promise, store](const QList<TableChange>& changes) {
        const QList<TableChange> widened = widenTableChanges(changes);
        _post([promise, store, widened] {
            if (auto s = store.lock())
                s->notifyChanges(widened);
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

QString AppDatabase::_queryKey(const char* type, const SqlStatement& statement)
{
    QString key = QString::fromLatin1(type) + QChar(0x1f) + statement.sql;
    for (const SqlValue& v : statement.arguments) {
        key += QChar(0x1f);
        key += QString::number(v.index()) + QLatin1Char(':') + sqlValueText(v);
    }
    return key;
}
