#pragma once

#include "core/routing/app_router.h"
#include "core/theme/apply_app_theme.h"
#include "l10n/app_localizations_en.h"
#include "l10n/app_localizations_fr.h"
#include "support/english_light_look.h"
#include "support/fake_app_context.h"

#include <QCoreApplication>
#include <QEvent>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <utility>

// Fake repositories, a router standing at one location, English texts and the light theme,
// which each test leaves as it found them.
class ScreenFixture : public ::testing::Test {
protected:
    explicit ScreenFixture(QString location) : _location(std::move(location)) {}

    void SetUp() override
    {
        useEnglishLightLook();
        context.router = &router;
        router.go(_location);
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
    AppRouter router{[] { return false; }};
    AppContext context = fake.context();

private:
    QString _location;
};
