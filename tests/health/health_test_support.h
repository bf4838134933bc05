#pragma once

#include "core/routing/app_router.h"
#include "core/theme/app_fonts.h"
#include "core/theme/apply_app_theme.h"
#include "domain/models/cat.h"
#include "l10n/app_localizations_en.h"
#include "l10n/app_localizations_fr.h"

#include "support/fake_app_context.h"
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
class HealthTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerAppFonts();
        applyAppTheme(AppTheme::light());
        AppLocalizations::setCurrent(std::make_shared<AppLocalizationsEn>());
        context.router = &router;
        router.go(u"/health"_qs);
    }
    void TearDown() override
    {
        applyAppTheme(AppTheme::light());
        AppLocalizations::setCurrent(std::make_shared<AppLocalizationsEn>());
    }

    static void switchToFrench(QWidget* top)
    {
        AppLocalizations::setCurrent(std::make_shared<AppLocalizationsFr>());
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(top, &change);
    }

    FakeAppContext fake;
    FakeCatRepository& cats = fake.repositories.cats;
    AppRouter router{[] { return false; }};
    AppContext context = fake.context();
};

// A cat lookup that answers only when the test says so, in any order.
class DeferredCatLookup {
public:
    struct Call {
        QString id;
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
