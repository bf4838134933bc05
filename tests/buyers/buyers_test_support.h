/*
 * Gives the buyer, contract and money tests a common base: a fixed starting location, short names
 * for four fake repositories and a builder for buyer records.
 */
#pragma once

#include "support/screen_fixture.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>

#include <memory>

// Fake repositories, a router standing at "/buyers", English texts and the light theme.
class BuyersTest : public ScreenFixture {
protected:
    BuyersTest() : ScreenFixture(u"/buyers"_qs) {}

    static Buyer buyer(const char* id, const char* name, std::optional<QString> email = std::nullopt,
                       std::optional<QString> phone = std::nullopt)
    {
        // A fixed time for both stamps keeps the records independent of the clock.
        const QDateTime created(QDate(2025, 1, 10), QTime(9, 0));
        return Buyer{.id = QString::fromLatin1(id), .name = QString::fromUtf8(name), .email = std::move(email),
                     .phone = std::move(phone), .createdAt = created, .updatedAt = created};
    }

    // The fakes belong to the base class, which is constructed before these references bind to
    // them.
    FakeBuyerRepository& buyers = fake.repositories.buyers;
    FakePaymentRepository& payments = fake.repositories.payments;
    FakeKittenRepository& kittens = fake.repositories.kittens;
    FakeExpenseRepository& expenses = fake.repositories.expenses;
};
