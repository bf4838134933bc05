#pragma once

#include "core/data/app_context.h"
#include "core/parts/app_shell.h"
#include "core/routing/app_router.h"
#include "core/theme/app_fonts.h"
#include "core/theme/apply_app_theme.h"
#include "l10n/app_localizations_en.h"
#include "support/fake_app_context.h"

#include <QCoreApplication>
#include <QLabel>
#include <gtest/gtest.h>

#include <memory>

// A shell over fake data with a real router (no first-run setup), English texts and the
// light theme.
class ShellTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        registerAppFonts();
    }

    void SetUp() override
    {
        AppLocalizations::setCurrent(std::make_shared<AppLocalizationsEn>());
        applyAppTheme(AppTheme::light());
        context = fakes.context();
        context.router = &router;
    }

    void TearDown() override
    {
        shell.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        applyAppTheme(AppTheme::light());
    }

    // A shown shell of that size on the section location, with a labelled page.
    AppShell& makeShell(int width, const QString& location, int height = 800)
    {
        shell = std::make_unique<AppShell>(context);
        shell->resize(width, height);
        shell->showSection(location, new QLabel(location));
        shell->show();
        QCoreApplication::processEvents();
        return *shell;
    }

    FakeAppContext fakes{{{u"app_locale_code"_qs, u"en"_qs}}};
    AppRouter router{[] { return false; }};
    AppContext context;
    std::unique_ptr<AppShell> shell;
};
