/*
 * Builds made-up rows from running numbers and writes them to the database in large transactions.
 * Each id, date and value is worked out from the cat's number, with nothing random, so the same
 * cat count and photo folder give the same ids and the rows can refer to one another by
 * recomputing an id instead of reading it back. The repositories serve only to turn records into
 * statements; these gather in one list that a single loop over the cats fills and hands to the
 * database as jobs. The caller's thread runs its event loop while a job is under way, so other
 * queued work may run in the middle of a fill.
 */
#pragma once

// Fills a database with a cattery of a given number of cats and full records: per cat 8
// weights, every temperament axis, 4 welfare flags, a photo path, 5 health records and
// a genetic test; per 10 cats a breeding record, a litter of 4 kittens, 2 expenses, 
// 3 tasks and a document; per 20 cats a buyer with 2 payments and a contract.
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

#include <QCoreApplication>
#include <QDateTime>

#include <memory>

namespace large_cattery {

// Turns an offset in seconds from one fixed instant into a local date and time. The instant is the
// same everywhere, but the day and hour it reads as follow the machine's time zone. Callers pass i
// * 1000 for events, so 50,000 cats spread over about 579 days, and plain i for creation times,
// one second apart.
inline QDateTime at(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(1'600'000'000 + seconds, Qt::LocalTime);
}

// The number is padded to six digits, so catId(42) is "cat-000042" and text order matches number
// order up to 999999. References between records hold only because both sides build the id through
// these functions.
inline QString catId(int i) { return QStringLiteral("cat-%1").arg(i, 6, 10, QLatin1Char('0')); }
inline QString litterId(int i) { return QStringLiteral("litter-%1").arg(i, 6, 10, QLatin1Char('0')); }
inline QString buyerId(int i) { return QStringLiteral("buyer-%1").arg(i, 6, 10, QLatin1Char('0')); }

// Builds cat i of a cattery of the given size without touching the database. The size must not be
// zero, since the name takes a remainder by it; fill() meets this because its loop does not run
// for an empty cattery.
inline Cat cat(int i, int cats, const QString& photoFolder)
{
    Cat c;
    c.id = catId(i);
    // Multiplying by a prime scatters the names, so name order differs from insertion order: with
    // 10,000 cats, cats 1, 2 and 3 get 7919, 5838 and 3757. Numbers stay distinct unless the size
    // is a multiple of 7919. The product fits a 32-bit int up to i = 271181.
    c.registeredName = QStringLiteral("Registered Name %1 of Kestova").arg((i * 7919) % cats);
    c.callName = QStringLiteral("Call %1").arg(i);
    c.breedId = QStringLiteral("maine-coon");
    c.sex = i % 2 ? Sex::female : Sex::male;
    c.dateOfBirth = at(i * 1000);
    c.color = QStringLiteral("black smoke");
    c.microchipNumber = QStringLiteral("276098%1").arg(i, 9, 10, QLatin1Char('0'));
    c.registrationNumber = QStringLiteral("TICA-%1").arg(i);
    c.breederName = QStringLiteral("Cattery of the North");
    // Paths repeat after 1000 cats: cats 0 and 1000 both name 0.png.
    c.photoPath = QStringLiteral("%1/%2.png").arg(photoFolder).arg(i % 1000);
    c.bloodType = BloodType::a;
    c.isFavorite = i % 7 == 0;
    // The first two cats have no parents; for cat 0 the sire's number would come out as -1. From
    // cat 2 on both numbers are below i, so a cat refers only to cats appended before it.
    if (i >= 2) {
        c.sireId = catId(i / 2 - 1 + (i % 2));
        c.damId = catId(i / 2);
    }
    // Weights are a day apart from the date of birth and rise from 0.5 to 2.95 kg. Entries 0, 3
    // and 6 carry a note, so both filled and absent notes get stored.
    for (int w = 0; w < 8; ++w)
        c.weightHistory.append({.date = at(i * 1000 + w * 86400), .weightKg = 0.5 + w * 0.35,
                                .notes = w % 3 == 0 ? std::optional<QString>(QStringLiteral("weekly check")) : std::nullopt});
    // Adding the axis index shifts the rating from axis to axis and from cat to cat: cat 3 on axis
    // 4 gets rating (3 + 4) % 5 = 2. The rating enum must keep at least five members, or at()
    // would go out of range.
    for (TemperamentAxis axis : enumMembers<TemperamentAxis>())
        c.temperament = c.temperament.withAxis(
            axis, {.rating = enumMembers<TemperamentRating>().at((i + enumIndex(axis)) % 5),
                   .notes = enumIndex(axis) % 4 == 0 ? std::optional<QString>(QStringLiteral("seen at home")) : std::nullopt});
    c.temperament = c.temperament.copyWithNotes(QStringLiteral("Confident and friendly."));
    const QList<WelfareConcern> concerns = enumMembers<WelfareConcern>();
    // The size check keeps at() in range should the enum have fewer than four concerns.
    for (int f = 0; f < 4 && f < concerns.size(); ++f)
        c.welfareReview = c.welfareReview.withConcern(concerns.at(f), {.status = WelfareFlagStatus::noConcernObserved});
    c.notes = QStringLiteral("Imported from the old notebook.");
    c.createdAt = at(i);
    c.updatedAt = at(i + 1);
    return c;
}

// Builds record n of a cat; the pair of numbers makes the id unique. Even n gives a visit and odd
// n a vaccination, so the five that fill() asks for are three visits and two vaccinations, an hour
// apart. The parameter hides the function cat() in here.
inline HealthRecord healthRecord(int cat, int n)
{
    HealthRecord r;
    r.id = QStringLiteral("hr-%1-%2").arg(cat).arg(n);
    r.catId = catId(cat);
    r.type = n % 2 ? HealthRecordType::vaccination : HealthRecordType::veterinaryVisit;
    r.date = at(cat * 1000 + n * 3600);
    r.veterinarian = QStringLiteral("Dr. Example");
    r.reason = QStringLiteral("Yearly check");
    r.notes = QStringLiteral("All well.");
    r.weightKg = 4.2;
    r.attachments = {{.label = QStringLiteral("Certificate"), .filePath = QStringLiteral("/home/user/scan-%1.pdf").arg(n)}};
    r.createdAt = r.updatedAt = at(cat);
    return r;
}

// Writes the cattery in one transaction job per 10,000 statements and waits for it.
inline void fill(const std::shared_ptr<AppDatabase>& db, int cats, const QString& photoFolder = QStringLiteral("/none"))
{
    // These share the one database and are used below only for their upsertStatement(); the
    // writing itself goes through db->transaction() in flush.
    SqlCatRepository catRepository(db);
    SqlHealthRecordRepository healthRecords(db);
    SqlGeneticTestRepository geneticTests(db);
    SqlBreedingRecordRepository breedingRecords(db);
    SqlLitterRepository litters(db);
    SqlKittenRepository kittens(db);
    SqlBuyerRepository buyers(db);
    SqlPaymentRepository payments(db);
    SqlExpenseRepository expenses(db);
    SqlTaskRepository tasks(db);
    SqlContractRepository contracts(db);
    SqlDocumentRepository documents(db);

    QList<SqlStatement> batch;
    // Sends the gathered statements as one job once there are 10,000, or whatever is left when
    // always is true. An empty batch starts no job, so filling with zero cats writes nothing.
    auto flush = [&](bool always) {
        if (batch.isEmpty() || (!always && batch.size() < 10000))
            return;
        // The list is moved into the job, which then owns its statements; batch is reset below
        // before it is filled again.
        QFuture<void> job = db->transaction([statements = std::move(batch)](SqlSession& session) {
            for (const SqlStatement& s : statements)
                session.execute(s);
        });
        batch = {};
        // Polls instead of blocking, so events queued for this thread are still handled while the
        // job runs. Only one job is in flight at a time.
        while (!job.isFinished())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // The job has already finished here; the call matters because it rethrows an exception
        // stored in the future, which would otherwise be lost and let the fill carry on.
        job.waitForFinished();
    };
    for (int i = 0; i < cats; ++i) {
        batch.append(catRepository.upsertStatement(cat(i, cats, photoFolder)));
        for (int n = 0; n < 5; ++n)
            batch.append(healthRecords.upsertStatement(healthRecord(i, n)));
        GeneticTest g;
        g.id = QStringLiteral("gt-%1").arg(i);
        g.catId = catId(i);
        g.geneName = QStringLiteral("MYBPC3");
        g.diseaseOrTraitName = QStringLiteral("HCM");
        g.result = GeneticResultStatus::clear;
        g.createdAt = g.updatedAt = at(i);
        batch.append(geneticTests.upsertStatement(g));
        if (i % 10 == 0) {
            const int l = i / 10;
            BreedingRecord b;
            b.id = QStringLiteral("br-%1").arg(l);
            b.sireId = catId(qMax(0, i - 1));
            b.damId = catId(i);
            b.matingDate = at(i * 1000);
            b.createdAt = b.updatedAt = at(i);
            batch.append(breedingRecords.upsertStatement(b));
            Litter litter;
            litter.id = litterId(l);
            litter.damId = b.damId;
            litter.sireId = b.sireId;
            litter.breedingRecordId = b.id;
            // Kittening falls 65 days after the mating date above.
            litter.kitteningDate = at(i * 1000 + 65 * 86400);
            litter.createdAt = litter.updatedAt = at(i);
            batch.append(litters.upsertStatement(litter));
            for (int k = 0; k < 4; ++k) {
                Kitten kitten;
                kitten.id = QStringLiteral("kitten-%1-%2").arg(l).arg(k);
                kitten.litterId = litter.id;
                kitten.identifier = QStringLiteral("Kitten %1").arg(k + 1);
                kitten.sex = k % 2 ? Sex::female : Sex::male;
                kitten.birthWeightKg = 0.1 + k * 0.01;
                // The first kitten of every second litter has a buyer: cat 20 gives kitten-2-0 the
                // buyer-000001. That buyer is appended further down in the same pass, so both land
                // in the same transaction.
                if (i % 20 == 0 && k == 0)
                    kitten.buyerId = buyerId(i / 20);
                kitten.createdAt = kitten.updatedAt = at(i);
                batch.append(kittens.upsertStatement(kitten));
            }
            for (int e = 0; e < 2; ++e) {
                Expense x;
                x.id = QStringLiteral("ex-%1-%2").arg(l).arg(e);
                x.category = ExpenseCategory::other;
                x.amount = 25.5 + e;
                x.date = at(i * 1000 + e);
                x.litterId = litter.id;
                x.createdAt = x.updatedAt = at(i);
                batch.append(expenses.upsertStatement(x));
            }
            for (int t = 0; t < 3; ++t) {
                Task task;
                task.id = QStringLiteral("task-%1-%2").arg(l).arg(t);
                task.title = QStringLiteral("Task number %1").arg(t);
                // The three tasks cover three cases: no due date, due and open, due and completed.
                if (t != 0)
                    task.dueDate = at(i * 1000 + t * 86400);
                task.isCompleted = t == 2;
                task.catId = catId(i);
                task.createdAt = task.updatedAt = at(i);
                batch.append(tasks.upsertStatement(task));
            }
            CatDocument d;
            d.id = QStringLiteral("doc-%1").arg(l);
            d.title = QStringLiteral("Pedigree certificate");
            d.catId = catId(i);
            d.date = at(i * 1000);
            d.createdAt = d.updatedAt = at(i);
            batch.append(documents.upsertStatement(d));
        }
        if (i % 20 == 0) {
            const int b = i / 20;
            Buyer buyer;
            buyer.id = buyerId(b);
            buyer.name = QStringLiteral("Buyer %1").arg(b);
            buyer.email = QStringLiteral("buyer%1@example.org").arg(b);
            buyer.createdAt = buyer.updatedAt = at(i);
            batch.append(buyers.upsertStatement(buyer));
            for (int p = 0; p < 2; ++p) {
                Payment payment;
                payment.id = QStringLiteral("pay-%1-%2").arg(b).arg(p);
                payment.buyerId = buyer.id;
                // Must spell the id of the kitten that was given this buyer above: for i = 20,
                // buyer 1 pays for kitten-2-0. The deposit of 300 and the balance of 900 add up to
                // the contract's 1200.
                payment.kittenId = QStringLiteral("kitten-%1-0").arg(i / 10);
                payment.category = p ? PaymentCategory::balance : PaymentCategory::deposit;
                payment.amount = p ? 900.0 : 300.0;
                payment.date = at(i * 1000 + p);
                payment.createdAt = payment.updatedAt = at(i);
                batch.append(payments.upsertStatement(payment));
            }
            Contract contract;
            contract.id = QStringLiteral("contract-%1").arg(b);
            contract.type = ContractType::saleAgreement;
            contract.date = at(i * 1000);
            contract.buyerId = buyer.id;
            contract.purchasePrice = 1200.0;
            contract.createdAt = contract.updatedAt = at(i);
            batch.append(contracts.upsertStatement(contract));
        }
        // Checked once per cat, after all its rows, so a cat's records are never split between
        // transactions and a batch may run past 10,000. A cat appends 7 statements, 19 when its
        // number divides by 10 and 23 when it divides by 20; the first batch thus goes out after
        // cat 1190 with 10,017, counting one statement per append.
        flush(false);
    }
    // Writes the remainder that never reached the threshold; without it the last cats would be
    // missing.
    flush(true);
}

} // namespace large_cattery
