/*
 * Common ground for the breeding screen tests. The fixture names the fake tables by reference, so
 * a test changes the very repositories held by the base fixture, and small builders make cats and
 * matings with readable ids. The held repository is for tests that must look at a screen while a
 * write is still running: upsert() queues the record and returns an unfinished future, and
 * release() stores the queue and finishes those futures.
 */
#pragma once

#include "support/screen_fixture.h"
#include "support/wait_until.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <gtest/gtest.h>

#include <QPromise>

#include <memory>
#include <utility>

// Breeding records whose writes wait until the test lets them through, as a real
// database's writes do.
class HeldBreedingRecordRepository : public FakeBreedingRecordRepository {
public:
    QFuture<void> upsert(const BreedingRecord& record) override
    {
        // Shared, because a QPromise can only be moved while the list needs elements it can copy.
        // The list must also keep it alive: a started promise destroyed before finish() cancels
        // its future.
        auto promise = std::make_shared<QPromise<void>>();
        promise->start();
        _held.append({record, promise});
        return promise->future();
    }
    qsizetype heldCount() const { return _held.size(); }
    // Stores the held records and completes their writes.
    void release()
    {
        // Empties the queue before the loop, so an upsert started by a finishing write waits for
        // the next release() and does not change the list being walked.
        const auto held = std::exchange(_held, {});
        for (const auto& [record, promise] : held) {
            // The base class is named explicitly; a plain upsert() would queue the record again.
            // Storing comes before finish(), so whoever waits on the future is told after the
            // record was handed over.
            FakeBreedingRecordRepository::upsert(record);
            promise->finish();
        }
    }

private:
    QList<std::pair<BreedingRecord, std::shared_ptr<QPromise<void>>>> _held;
};

// Fake repositories, a router standing at "/breeding", English texts and the light theme.
class BreedingScreenTest : public ScreenFixture {
protected:
    BreedingScreenTest() : ScreenFixture(u"/breeding"_qs) {}

    static Cat cat(const char* id, const char* registeredName, Sex sex, std::optional<QString> callName = std::nullopt)
    {
        return Cat{.id = QString::fromUtf8(id), .registeredName = QString::fromUtf8(registeredName),
                   .callName = std::move(callName), .sex = sex};
    }
    // Oscar (tom) and Luna, Mia (queens).
    void storeCats()
    {
        cats.setRecords({cat("tom", "Oscar of Kestova", Sex::male, u"Oscar"_qs), cat("luna", "Luna", Sex::female),
                         cat("mia", "Mia Bella", Sex::female, u"Mia"_qs)});
    }
    // Creation and update times equal the mating time, so a record made with an earlier date is
    // older in all three.
    static BreedingRecord breeding(const char* id, const QDateTime& mated, const char* sire = "tom",
                                   const char* dam = "luna")
    {
        return BreedingRecord{.id = QString::fromLatin1(id), .sireId = QString::fromLatin1(sire),
                              .damId = QString::fromLatin1(dam), .matingDate = mated,
                              .createdAt = mated, .updatedAt = mated};
    }

    FakeCatRepository& cats = fake.repositories.cats;
    FakeBreedingRecordRepository& records = fake.repositories.breedingRecords;
    FakeLitterRepository& litters = fake.repositories.litters;
    FakeKittenRepository& kittens = fake.repositories.kittens;
};
