/*
 * Builds small records for the database tests, filling in ids, links, dates and a few plain values
 * and leaving the other fields at the defaults of the models. Every time goes through at, and
 * creation and update times are the same fixed moment, so records built from equal arguments are
 * equal from run to run. Links are plain texts that no builder checks, so a test can refer to a
 * cat, litter or buyer that it never stores.
 */
#pragma once

#include "domain/models/breed.h"
#include "domain/models/breeding_record.h"
#include "domain/models/buyer.h"
#include "domain/models/cat.h"
#include "domain/models/cat_document.h"
#include "domain/models/contract.h"
#include "domain/models/expense.h"
#include "domain/models/genetic_test.h"
#include "domain/models/health_record.h"
#include "domain/models/kitten.h"
#include "domain/models/litter.h"
#include "domain/models/payment.h"
#include "domain/models/task.h"

#include <QDateTime>

// Small valid records; times are whole seconds so they survive storage unchanged.
inline QDateTime at(qint64 seconds)
{
    // Small offsets are enough to put records in order: at(90) is 1,700,000,090 seconds after the
    // epoch, 80 seconds later than at(10). Local time is used because stored times are read back
    // as local time.
    return QDateTime::fromSecsSinceEpoch(1'700'000'000 + seconds, Qt::LocalTime);
}

inline Cat makeCat(const QString& id, const QString& name = QStringLiteral("Cat"))
{
    Cat c;
    c.id = id;
    c.registeredName = name;
    c.createdAt = at(0);
    c.updatedAt = at(0);
    return c;
}

// The date is an offset in seconds for at, so a larger number means a newer record.
inline HealthRecord makeHealthRecord(const QString& id, const QString& catId, qint64 date = 0)
{
    HealthRecord r;
    r.id = id;
    r.catId = catId;
    r.date = at(date);
    r.createdAt = at(0);
    r.updatedAt = at(0);
    return r;
}

inline GeneticTest makeGeneticTest(const QString& id, const QString& catId, std::optional<qint64> testDate = std::nullopt)
{
    GeneticTest t;
    t.id = id;
    t.catId = catId;
    t.geneName = QStringLiteral("PKD1");
    t.diseaseOrTraitName = QStringLiteral("PKD");
    // Without a date the field stays unset, which is different from an offset of 0: that is a real
    // date.
    if (testDate)
        t.testDate = at(*testDate);
    t.createdAt = at(0);
    t.updatedAt = at(0);
    return t;
}

inline BreedingRecord makeBreedingRecord(const QString& id, qint64 mating = 0)
{
    BreedingRecord r;
    r.id = id;
    // The parents are fixed ids shared with makeLitter; a test that needs the cats themselves has
    // to store them under these ids.
    r.sireId = QStringLiteral("sire");
    r.damId = QStringLiteral("dam");
    r.matingDate = at(mating);
    r.createdAt = at(0);
    r.updatedAt = at(0);
    return r;
}

inline Litter makeLitter(const QString& id, qint64 kittening = 0)
{
    Litter l;
    l.id = id;
    l.damId = QStringLiteral("dam");
    l.sireId = QStringLiteral("sire");
    l.kitteningDate = at(kittening);
    l.createdAt = at(0);
    l.updatedAt = at(0);
    return l;
}

inline Buyer makeBuyer(const QString& id, const QString& name = QStringLiteral("Buyer"))
{
    Buyer b;
    b.id = id;
    b.name = name;
    b.createdAt = at(0);
    b.updatedAt = at(0);
    return b;
}

// Kittens share one identifier unless a test gives another, so a test of list order must pass its
// own.
inline Kitten makeKitten(const QString& id, const QString& litterId, const QString& identifier = QStringLiteral("K"))
{
    Kitten k;
    k.id = id;
    k.litterId = litterId;
    k.identifier = identifier;
    k.createdAt = at(0);
    k.updatedAt = at(0);
    return k;
}

// Without a buyer the link is absent, so the payment belongs to no buyer's list.
inline Payment makePayment(const QString& id, std::optional<QString> buyerId = std::nullopt, qint64 date = 0)
{
    Payment p;
    p.id = id;
    p.buyerId = buyerId;
    p.amount = 100;
    p.date = at(date);
    p.createdAt = at(0);
    p.updatedAt = at(0);
    return p;
}

inline Expense makeExpense(const QString& id, std::optional<QString> litterId = std::nullopt, qint64 date = 0)
{
    Expense e;
    e.id = id;
    e.litterId = litterId;
    e.amount = 20;
    e.date = at(date);
    e.createdAt = at(0);
    e.updatedAt = at(0);
    return e;
}

inline Task makeTask(const QString& id, bool completed = false, std::optional<qint64> due = std::nullopt)
{
    Task t;
    t.id = id;
    // The title repeats the id, so tasks can be told apart without another argument.
    t.title = id;
    t.isCompleted = completed;
    // Undated tasks are a case of their own in the list order, so no default date is filled in.
    if (due)
        t.dueDate = at(*due);
    t.createdAt = at(0);
    t.updatedAt = at(0);
    return t;
}

inline Contract makeContract(const QString& id, qint64 date = 0)
{
    Contract c;
    c.id = id;
    c.date = at(date);
    c.createdAt = at(0);
    c.updatedAt = at(0);
    return c;
}

inline CatDocument makeDocument(const QString& id, qint64 date = 0)
{
    CatDocument d;
    d.id = id;
    // As with tasks, the id also serves as the title.
    d.title = id;
    d.date = at(date);
    d.createdAt = at(0);
    d.updatedAt = at(0);
    return d;
}
