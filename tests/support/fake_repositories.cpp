/*
 * Supplies the sort rule that each fake repository hands to its FakeRecordStore base, which
 * applies it in setRecords and after each stored record, and adds the breed search. Small helpers
 * build the common rules, by text ascending or by date descending; types with optional dates or a
 * JSON name bring their own lambda.
 */
#include "support/fake_repositories.h"

#include <QByteArray>

// Byte-wise UTF-8 order, like SQLite's BINARY collation.
static bool textLess(const QString& a, const QString& b)
{
    // QString's own comparison works on UTF-16 units and can differ: a cat emoji (U+1F431) starts
    // with D83D there and sorts before U+FF21, while in UTF-8 it starts with F0 and sorts after
    // EF.
    return a.toUtf8() < b.toUtf8();
}

// Drops the milliseconds, so 10:00:00.200 and 10:00:00.900 tie and the stable sort leaves them in
// their existing order.
static qint64 seconds(const QDateTime& d)
{
    return d.toSecsSinceEpoch();
}

// key picks the text to compare; T is given by the caller and Key is deduced from the lambda.
template <class T, class Key>
static auto ascending(Key key)
{
    return [key](const T& a, const T& b) { return textLess(key(a), key(b)); };
}

// Compares with greater-than, which puts the later date first and stays false for equal dates, as
// a sort rule must.
template <class T>
static auto newestFirst(QDateTime T::*field)
{
    return [field](const T& a, const T& b) { return seconds(a.*field) > seconds(b.*field); };
}

FakeCatRepository::FakeCatRepository()
    : FakeRecordStore<Cat>(ascending<Cat>([](const Cat& c) { return c.registeredName; }))
{
}

// The database orders breeds by the JSON text of their name.
FakeBreedRepository::FakeBreedRepository()
    : FakeRecordStore<Breed>([](const Breed& a, const Breed& b) {
          return a.name.toJson().dump() < b.name.toJson().dump();
      })
{
}

// Matches the whole JSON text of the name, ignoring case and outer spaces in the query, so
// anything in that text can match. A query of spaces only returns all breeds.
QFuture<QList<Breed>> FakeBreedRepository::search(const QString& query)
{
    const QString needle = query.trimmed().toLower();
    return fetchWhere([needle](const Breed& breed) {
        return needle.isEmpty() || QString::fromStdString(breed.name.toJson().dump()).toLower().contains(needle);
    });
}

FakeHealthRecordRepository::FakeHealthRecordRepository()
    : FakeRecordStore<HealthRecord>(newestFirst(&HealthRecord::date))
{
}

FakeGeneticTestRepository::FakeGeneticTestRepository()
    : FakeRecordStore<GeneticTest>([](const GeneticTest& a, const GeneticTest& b) {
          // With one date missing, the dated test goes first. With both missing the result is
          // false in either direction, so the two count as equal.
          if (!a.testDate || !b.testDate)
              return a.testDate.has_value() && !b.testDate.has_value();
          return seconds(*a.testDate) > seconds(*b.testDate);
      })
{
}

FakeBreedingRecordRepository::FakeBreedingRecordRepository()
    : FakeRecordStore<BreedingRecord>(newestFirst(&BreedingRecord::matingDate))
{
}

FakeLitterRepository::FakeLitterRepository()
    : FakeRecordStore<Litter>(newestFirst(&Litter::kitteningDate))
{
}

FakeKittenRepository::FakeKittenRepository()
    : FakeRecordStore<Kitten>(ascending<Kitten>([](const Kitten& k) { return k.identifier; }))
{
}

FakeBuyerRepository::FakeBuyerRepository()
    : FakeRecordStore<Buyer>(ascending<Buyer>([](const Buyer& b) { return b.name; }))
{
}

FakePaymentRepository::FakePaymentRepository()
    : FakeRecordStore<Payment>(newestFirst(&Payment::date))
{
}

FakeExpenseRepository::FakeExpenseRepository()
    : FakeRecordStore<Expense>(newestFirst(&Expense::date))
{
}

// Open tasks first; within each group undated tasks first, then by due date.
FakeTaskRepository::FakeTaskRepository()
    : FakeRecordStore<Task>([](const Task& a, const Task& b) {
          if (a.isCompleted != b.isCompleted)
              return !a.isCompleted;
          if (!a.dueDate || !b.dueDate)
              return !a.dueDate.has_value() && b.dueDate.has_value();
          return seconds(*a.dueDate) < seconds(*b.dueDate);
      })
{
}

FakeContractRepository::FakeContractRepository()
    : FakeRecordStore<Contract>(newestFirst(&Contract::date))
{
}

FakeDocumentRepository::FakeDocumentRepository()
    : FakeRecordStore<CatDocument>(newestFirst(&CatDocument::date))
{
}
