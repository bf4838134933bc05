/*
 * Gives a database test one open AppDatabase and a set of repositories that all work on it, so
 * what one repository writes another can read. SetUp() opens everything before each test, and
 * reopen() tears it down and builds it again in the middle of one. repositoryOf() lets a test
 * templated on a record type find its repository at compile time, while writeAll() goes round the
 * repositories with plain SQL. References taken from the repositories end with reopen() and must
 * be fetched again.
 */
#pragma once

#include "database_test_support.h"
#include "record_fixtures.h"

#include "services/database/sql_breed_repository.h"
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

// An open database with the 13 repositories on it.
class RepositoryFixture : public DatabaseFixture {
protected:
    // The base part is set up first, so the database is opened on a fixture that is ready.
    void SetUp() override
    {
        DatabaseFixture::SetUp();
        openRepositories();
    }

    // Closes the database and opens the file again: what is read next comes from the file.
    void reopen()
    {
        // The repositories go before the database they were made with: one that holds a copy of
        // the shared pointer would keep the old database alive past db.reset().
        breeds.reset(); cats.reset(); healthRecords.reset(); geneticTests.reset(); breedingRecords.reset();
        litters.reset(); buyers.reset(); kittens.reset(); payments.reset(); expenses.reset(); tasks.reset();
        contracts.reset(); documents.reset();
        // Drops only the fixture's own share. A test that keeps a copy of db keeps the old
        // database open too.
        db.reset();
        openRepositories();
    }

    // The repository of a record kind that a backup holds.
    template <class T>
    auto& repositoryOf()
    {
        // With "if constexpr" the branches not taken are discarded, so auto& is deduced from a
        // single return. Breeds have no branch, and the assertion depends on T so that it stops
        // the build only when an unlisted type is asked for.
        if constexpr (std::is_same_v<T, Cat>) return *cats;
        else if constexpr (std::is_same_v<T, HealthRecord>) return *healthRecords;
        else if constexpr (std::is_same_v<T, GeneticTest>) return *geneticTests;
        else if constexpr (std::is_same_v<T, BreedingRecord>) return *breedingRecords;
        else if constexpr (std::is_same_v<T, Litter>) return *litters;
        else if constexpr (std::is_same_v<T, Kitten>) return *kittens;
        else if constexpr (std::is_same_v<T, Buyer>) return *buyers;
        else if constexpr (std::is_same_v<T, Payment>) return *payments;
        else if constexpr (std::is_same_v<T, Expense>) return *expenses;
        else if constexpr (std::is_same_v<T, Task>) return *tasks;
        else if constexpr (std::is_same_v<T, Contract>) return *contracts;
        else if constexpr (std::is_same_v<T, CatDocument>) return *documents;
        else static_assert(sizeof(T) == 0, "no repository for this kind");
    }

    void openRepositories()
    {
        db = open();
        breeds = std::make_unique<SqlBreedRepository>(db);
        cats = std::make_unique<SqlCatRepository>(db);
        healthRecords = std::make_unique<SqlHealthRecordRepository>(db);
        geneticTests = std::make_unique<SqlGeneticTestRepository>(db);
        breedingRecords = std::make_unique<SqlBreedingRecordRepository>(db);
        litters = std::make_unique<SqlLitterRepository>(db);
        buyers = std::make_unique<SqlBuyerRepository>(db);
        kittens = std::make_unique<SqlKittenRepository>(db);
        payments = std::make_unique<SqlPaymentRepository>(db);
        expenses = std::make_unique<SqlExpenseRepository>(db);
        tasks = std::make_unique<SqlTaskRepository>(db);
        contracts = std::make_unique<SqlContractRepository>(db);
        documents = std::make_unique<SqlDocumentRepository>(db);
    }

    // Writes the statements in one transaction (one disk flush instead of many).
    void writeAll(QList<SqlStatement> statements)
    {
        // The list is captured by copy, so the callback does not depend on the parameter's
        // lifetime. Statements run in list order: a CREATE TABLE must stand before its INSERTs.
        await(db->transaction([statements](SqlSession& session) {
            for (const SqlStatement& s : statements)
                session.execute(s);
        }));
    }

    // Declared first and therefore destroyed last, after the repositories built on it.
    std::shared_ptr<AppDatabase> db;
    std::unique_ptr<SqlBreedRepository> breeds;
    std::unique_ptr<SqlCatRepository> cats;
    std::unique_ptr<SqlHealthRecordRepository> healthRecords;
    std::unique_ptr<SqlGeneticTestRepository> geneticTests;
    std::unique_ptr<SqlBreedingRecordRepository> breedingRecords;
    std::unique_ptr<SqlLitterRepository> litters;
    std::unique_ptr<SqlBuyerRepository> buyers;
    std::unique_ptr<SqlKittenRepository> kittens;
    std::unique_ptr<SqlPaymentRepository> payments;
    std::unique_ptr<SqlExpenseRepository> expenses;
    std::unique_ptr<SqlTaskRepository> tasks;
    std::unique_ptr<SqlContractRepository> contracts;
    std::unique_ptr<SqlDocumentRepository> documents;
};
