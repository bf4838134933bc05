/*
 * Gives tests of the litter screens a common start: fonts, theme and texts are set, and the router
 * begins at the litters page so that a pushed screen has something to return to. Tests fill the
 * repositories, build a screen on the context, pass it to show and then look at its widgets or its
 * snack bar.
 */
#pragma once

#include "core/routing/app_router.h"
#include "core/theme/app_fonts.h"
#include "core/theme/apply_app_theme.h"
#include "l10n/app_localizations_en.h"
#include "presentation/parts/snack_bar.h"

#include "support/fake_app_context.h"
#include "support/wait_until.h"

#include <QCoreApplication>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

// Fake repositories, a router with a page beneath the screen under test, English texts and
// the light theme.
class LittersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerAppFonts();
        applyAppTheme(AppTheme::light());
        AppLocalizations::setCurrent(std::make_shared<AppLocalizationsEn>());
        context.router = &router;
        router.go(u"/litters"_qs);
    }
    void TearDown() override
    {
        // Runs the deletions requested with deleteLater while the fixture's members still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        applyAppTheme(AppTheme::light());
        AppLocalizations::setCurrent(std::make_shared<AppLocalizationsEn>());
    }

    // Shows the screen as the page on top of the router's stack.
    template <class Screen>
    void show(Screen& screen, const QString& location, int width = 480, int height = 900)
    {
        router.push(location);
        screen.resize(width, height);
        screen.show();
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_TRUE(waitUntil([&] { return !screen.isLoading(); }));
    }

    // Empty text also stands for no snack bar.
    static QString snackText(QWidget* page)
    {
        SnackBar* bar = SnackBar::current(page->window());
        return bar ? bar->text() : QString();
    }

    static QDateTime day(int year, int month, int dayOfMonth) { return QDateTime(QDate(year, month, dayOfMonth), QTime(0, 0)); }

    // Order matters: the members below are initialised from this one.
    FakeAppContext fake;
    FakeRepositories& repos = fake.repositories;
    AppRouter router{[] { return false; }};
    AppContext context = fake.context();
};
