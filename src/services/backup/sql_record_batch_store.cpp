#include "services/backup/sql_record_batch_store.h"

#include "services/database/app_database.h"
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

#include <stdexcept>

// The repositories whose statements the jobs run; they only build statements here.
struct SqlRecordBatchStore::Statements {
    explicit Statements(const std::shared_ptr<AppDatabase>& db)
        : cats(db), healthRecords(db), geneticTests(db), breedingRecords(db), litters(db), kittens(db), buyers(db),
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

SqlRecordBatchStore::SqlRecordBatchStore(std::shared_ptr<AppDatabase> database)
    : _database(std::move(database)), _statements(std::make_shared<const Statements>(_database))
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
