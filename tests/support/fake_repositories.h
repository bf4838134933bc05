/*
 * Turns the in-memory FakeRecordStore into a concrete fake for each repository interface. Each
 * class inherits the interface and a store of its record type, and its overrides pass calls on to
 * the store's protected operations, so publishing, error injection and counting work the same way
 * throughout. A test calls the interface as the app would and uses the store's public members on
 * the same object to seed or inspect it. What varies is the sort rule set by the constructor, the
 * operations offered and the filtered watches.
 */
#pragma once

#include "support/fake_record_store.h"

#include "repositories/cat_repository.h"
#include "repositories/breed_repository.h"
#include "repositories/health_record_repository.h"
#include "repositories/genetic_test_repository.h"
#include "repositories/breeding_record_repository.h"
#include "repositories/litter_repository.h"
#include "repositories/kitten_repository.h"
#include "repositories/buyer_repository.h"
#include "repositories/payment_repository.h"
#include "repositories/expense_repository.h"
#include "repositories/task_repository.h"
#include "repositories/contract_repository.h"
#include "repositories/document_repository.h"

// In-memory repositories for tests, in the list orders of the database:
// cats by registered name, breeds by name, kittens by identifier, buyers by name, tasks open
// before completed and then by due date (undated first), everything else newest first
// (genetic tests without a date last). Texts sort byte-wise as UTF-8, as the database does.

class FakeCatRepository : public CatRepository, public FakeRecordStore<Cat> {
public:
    // Byte order puts capitals before small letters, so a cat named Zara is listed ahead of one
    // named aria.
    FakeCatRepository();
    Observable<QList<Cat>> watchAll() override { return observeAll(); }
    // Watching an id that was removed or never stored yields none rather than an error.
    Observable<std::optional<Cat>> watchById(const QString& id) override { return observeById(id); }
    QFuture<std::optional<Cat>> getById(const QString& id) override { return fetchById(id); }
    // The list is updated and sorted before the future is returned, so records() shows the change
    // at once.
    QFuture<void> upsert(const Cat& cat) override { return store(cat); }
    QFuture<void> remove(const QString& id) override { return erase(id); }
    QFuture<void> clearAll() override { return eraseAll(); }
};

// Nothing here removes or clears breeds, so removeError, clearError and their counters play no
// part; a test can empty the list with setRecords.
class FakeBreedRepository : public BreedRepository, public FakeRecordStore<Breed> {
public:
    FakeBreedRepository();
    Observable<QList<Breed>> watchAll() override { return observeAll(); }
    QFuture<std::optional<Breed>> getById(const QString& id) override { return fetchById(id); }
    // Goes through fetchWhere, so it fails with readError just as getById does and returns the
    // matches in list order.
    QFuture<QList<Breed>> search(const QString& query) override;
    QFuture<void> upsert(const Breed& breed) override { return store(breed); }
};

// Has no one-shot read, so readError has no effect here; a test makes a list fail with watchError
// or failObservers.
class FakeHealthRecordRepository : public HealthRecordRepository, public FakeRecordStore<HealthRecord> {
public:
    FakeHealthRecordRepository();
    Observable<QList<HealthRecord>> watchAll() override { return observeAll(); }
    Observable<QList<HealthRecord>> watchForCat(const QString& catId) override
    {
        // The filter holds catId by value because the store keeps it and runs it again after later
        // changes. A record upserted with its catId changed from c1 to c2 thus leaves the list of
        // c1 and joins that of c2.
        return observeWhere("cat:" + catId, [catId](const HealthRecord& r) { return r.catId == catId; });
    }
    QFuture<void> upsert(const HealthRecord& record) override { return store(record); }
    QFuture<void> remove(const QString& id) override { return erase(id); }
    QFuture<void> clearAll() override { return eraseAll(); }
};

class FakeGeneticTestRepository : public GeneticTestRepository, public FakeRecordStore<GeneticTest> {
public:
    FakeGeneticTestRepository();
    Observable<QList<GeneticTest>> watchAll() override { return observeAll(); }
    Observable<QList<GeneticTest>> watchForCat(const QString& catId) override
    {
        // Two calls for c1 both use the key cat:c1 and share one observable, while c2 gets its
        // own. Health records use the same prefix without a clash, as each repository has its own
        // cache.
        return observeWhere("cat:" + catId, [catId](const GeneticTest& r) { return r.catId == catId; });
    }
    QFuture<void> upsert(const GeneticTest& test) override { return store(test); }
    QFuture<void> remove(const QString& id) override { return erase(id); }
    QFuture<void> clearAll() override { return eraseAll(); }
};

class FakeBreedingRecordRepository : public BreedingRecordRepository, public FakeRecordStore<BreedingRecord> {
public:
    FakeBreedingRecordRepository();
    Observable<QList<BreedingRecord>> watchAll() override { return observeAll(); }
    Observable<std::optional<BreedingRecord>> watchById(const QString& id) override { return observeById(id); }
    // Answers once with the record as it is now, whereas watchById follows later changes. This one
    // obeys readError and the watch obeys watchError, so a test can fail either alone.
    QFuture<std::optional<BreedingRecord>> getById(const QString& id) override { return fetchById(id); }
    QFuture<void> upsert(const BreedingRecord& record) override { return store(record); }
    QFuture<void> remove(const QString& id) override { return erase(id); }
    QFuture<void> clearAll() override { return eraseAll(); }
};

class FakeLitterRepository : public LitterRepository, public FakeRecordStore<Litter> {
public:
    FakeLitterRepository();
    Observable<QList<Litter>> watchAll() override { return observeAll(); }
    Observable<std::optional<Litter>> watchById(const QString& id) override { return observeById(id); }
    QFuture<std::optional<Litter>> getById(const QString& id) override { return fetchById(id); }
    QFuture<void> upsert(const Litter& litter) override { return store(litter); }
    // Kittens and expenses that name the litter stay, since they live in stores of their own.
    QFuture<void> remove(const QString& id) override { return erase(id); }
    QFuture<void> clearAll() override { return eraseAll(); }
};

class FakeKittenRepository : public KittenRepository, public FakeRecordStore<Kitten> {
public:
    // Identifiers are compared as text, not as numbers, so K10 comes before K2.
    FakeKittenRepository();
    Observable<QList<Kitten>> watchAll() override { return observeAll(); }
    Observable<QList<Kitten>> watchForLitter(const QString& litterId) override
    {
        // Kittens of one litter keep the order of the full list, because the store filters its
        // sorted records from front to back.
        return observeWhere("litter:" + litterId, [litterId](const Kitten& r) { return r.litterId == litterId; });
    }
    QFuture<void> upsert(const Kitten& kitten) override { return store(kitten); }
    QFuture<void> remove(const QString& id) override { return erase(id); }
    QFuture<void> clearAll() override { return eraseAll(); }
};

// A buyer can be watched by id but not fetched once, so readError has no effect on this class.
class FakeBuyerRepository : public BuyerRepository, public FakeRecordStore<Buyer> {
public:
    FakeBuyerRepository();
    Observable<QList<Buyer>> watchAll() override { return observeAll(); }
    Observable<std::optional<Buyer>> watchById(const QString& id) override { return observeById(id); }
    QFuture<void> upsert(const Buyer& buyer) override { return store(buyer); }
    QFuture<void> remove(const QString& id) override { return erase(id); }
    QFuture<void> clearAll() override { return eraseAll(); }
};

// A single payment cannot be removed through this class, only the whole table cleared, so
// removeCount stays at zero.
class FakePaymentRepository : public PaymentRepository, public FakeRecordStore<Payment> {
public:
    FakePaymentRepository();
    Observable<QList<Payment>> watchAll() override { return observeAll(); }
    Observable<QList<Payment>> watchForBuyer(const QString& buyerId) override
    {
        // Storing a payment for another buyer sets this list again too, with unchanged content, so
        // a test should not take each update as a change for this buyer.
        return observeWhere("buyer:" + buyerId, [buyerId](const Payment& r) { return r.buyerId == buyerId; });
    }
    QFuture<void> upsert(const Payment& payment) override { return store(payment); }
    QFuture<void> clearAll() override { return eraseAll(); }
};

class FakeExpenseRepository : public ExpenseRepository, public FakeRecordStore<Expense> {
public:
    FakeExpenseRepository();
    Observable<QList<Expense>> watchAll() override { return observeAll(); }
    Observable<QList<Expense>> watchForLitter(const QString& litterId) override
    {
        // Moving an expense to another litter by upsert updates both litters' open lists, because
        // the filter runs afresh on each publish.
        return observeWhere("litter:" + litterId, [litterId](const Expense& r) { return r.litterId == litterId; });
    }
    QFuture<void> upsert(const Expense& expense) override { return store(expense); }
    QFuture<void> remove(const QString& id) override { return erase(id); }
    QFuture<void> clearAll() override { return eraseAll(); }
};

class FakeTaskRepository : public TaskRepository, public FakeRecordStore<Task> {
public:
    FakeTaskRepository();
    Observable<QList<Task>> watchAll() override { return observeAll(); }
    QFuture<std::optional<Task>> getById(const QString& id) override { return fetchById(id); }
    // Upserting a task with isCompleted turned on moves it behind the open ones, as the store
    // sorts again after the write.
    QFuture<void> upsert(const Task& task) override { return store(task); }
    QFuture<void> remove(const QString& id) override { return erase(id); }
    QFuture<void> clearAll() override { return eraseAll(); }
};

// Offers the full list only, so a narrower view is up to the caller.
class FakeContractRepository : public ContractRepository, public FakeRecordStore<Contract> {
public:
    FakeContractRepository();
    Observable<QList<Contract>> watchAll() override { return observeAll(); }
    QFuture<void> upsert(const Contract& contract) override { return store(contract); }
    QFuture<void> remove(const QString& id) override { return erase(id); }
    QFuture<void> clearAll() override { return eraseAll(); }
};

// Documents dated within the same second count as equal and stay in the order they were added.
class FakeDocumentRepository : public DocumentRepository, public FakeRecordStore<CatDocument> {
public:
    FakeDocumentRepository();
    Observable<QList<CatDocument>> watchAll() override { return observeAll(); }
    QFuture<void> upsert(const CatDocument& document) override { return store(document); }
    QFuture<void> remove(const QString& id) override { return erase(id); }
    QFuture<void> clearAll() override { return eraseAll(); }
};

// One of each, for code that needs all thirteen.
struct FakeRepositories {
    // The stores know nothing of each other: removing a cat leaves its health records and genetic
    // tests in place, and an error set on one repository does not affect the rest. A test that
    // needs related records gone has to remove them itself.
    FakeCatRepository cats;
    FakeBreedRepository breeds;
    FakeHealthRecordRepository healthRecords;
    FakeGeneticTestRepository geneticTests;
    FakeBreedingRecordRepository breedingRecords;
    FakeLitterRepository litters;
    FakeKittenRepository kittens;
    FakeBuyerRepository buyers;
    FakePaymentRepository payments;
    FakeExpenseRepository expenses;
    FakeTaskRepository tasks;
    FakeContractRepository contracts;
    FakeDocumentRepository documents;
};
