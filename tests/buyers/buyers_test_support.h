#pragma once

#include "core/routing/app_router.h"
#include "core/theme/app_fonts.h"
#include "core/theme/apply_app_theme.h"
#include "l10n/app_localizations_en.h"

#include "support/fake_app_context.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>

#include <memory>

// Fake repositories, a router standing at "/buyers", English texts and the light theme.
class BuyersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerAppFonts();
        applyAppTheme(AppTheme::light());
        AppLocalizations::setCurrent(std::make_shared<AppLocalizationsEn>());
        context.router = &router;
        router.go(u"/buyers"_qs);
    }
    void TearDown() override
    {
        applyAppTheme(AppTheme::light());
        AppLocalizations::setCurrent(std::make_shared<AppLocalizationsEn>());
    }

    static Buyer buyer(const char* id, const char* name, std::optional<QString> email = std::nullopt,
                       std::optional<QString> phone = std::nullopt)
    {
        const QDateTime created(QDate(2025, 1, 10), QTime(9, 0));
        return Buyer{.id = QString::fromLatin1(id), .name = QString::fromUtf8(name), .email = std::move(email),
                     .phone = std::move(phone), .createdAt = created, .updatedAt = created};
    }

    FakeAppContext fake;
    FakeBuyerRepository& buyers = fake.repositories.buyers;
    FakePaymentRepository& payments = fake.repositories.payments;
    FakeKittenRepository& kittens = fake.repositories.kittens;
    FakeExpenseRepository& expenses = fake.repositories.expenses;
    AppRouter router{[] { return false; }};
    AppContext context = fake.context();
};
