/*
 * Shared base for the health screen tests: a fixture that starts at /health with fake
 * repositories, a cat lookup whose answers the test releases by hand, and a short builder for cats
 * to pair.
 */
#pragma once

#include "domain/models/cat.h"

#include "support/screen_fixture.h"
#include "support/wait_until.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>
#include <QEvent>
#include <QFuture>
#include <QPromise>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

// Fake repositories, a router, English texts and the light theme.
class HealthTest : public ScreenFixture {
protected:
    HealthTest() : ScreenFixture(u"/health"_qs) {}
    FakeCatRepository& cats = fake.repositories.cats;
};

// A cat lookup that answers only when the test says so, in any order.
class DeferredCatLookup {
public:
    struct Call {
        // Kept so that a test can check which cat was asked for.
        QString id;
        // Shared because QPromise cannot be copied, while the list entries must be.
        std::shared_ptr<QPromise<std::optional<Cat>>> promise;
    };
    QList<Call> calls;

    QFuture<std::optional<Cat>> operator()(const QString& id)
    {
        auto promise = std::make_shared<QPromise<std::optional<Cat>>>();
        promise->start();
        calls.append({id, promise});
        return promise->future();
    }
    // Calls are numbered from 0 in the order of the lookups; each may be ended once, by answer()
    // or fail().
    void answer(int call, std::optional<Cat> cat)
    {
        calls[call].promise->addResult(std::move(cat));
        calls[call].promise->finish();
    }
    void fail(int call)
    {
        calls[call].promise->setException(std::make_exception_ptr(std::runtime_error("disk gone")));
        calls[call].promise->finish();
    }
};

inline Cat pairingCat(const QString& id, Sex sex, BloodType bloodType, std::optional<QString> breedId = std::nullopt)
{
    return Cat{.id = id, .registeredName = id, .breedId = std::move(breedId), .sex = sex, .bloodType = bloodType};
}
