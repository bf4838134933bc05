#pragma once

#include "core/routing/app_router.h"
#include "core/theme/app_fonts.h"
#include "core/theme/apply_app_theme.h"
#include "l10n/app_localizations_en.h"
#include "l10n/app_localizations_fr.h"

#include "support/fake_app_context.h"
#include "support/wait_until.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

// Fake repositories, a router standing at "/cats", English texts and the light theme.
class CatsScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerAppFonts();
        applyAppTheme(AppTheme::light());
        AppLocalizations::setCurrent(std::make_shared<AppLocalizationsEn>());
        context.router = &router;
        router.go(u"/cats"_qs);
    }
    void TearDown() override
    {
        applyAppTheme(AppTheme::light());
        AppLocalizations::setCurrent(std::make_shared<AppLocalizationsEn>());
    }

    // What the application does on a language switch.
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
