/*
 * Gives tests a preferences store that can stall its writes, and a fixture that opens the
 * application window over fakes. Each write passes through hold(), which runs it at once or queues
 * it with a promise until releaseOne() applies it; reads go straight to the in-memory store, so a
 * queued write is not visible yet. The fixture sets theme and language before and after each test,
 * and its helpers find the page on show and the snack bar's text.
 */
#pragma once

#include "core/app/kestova_app.h"
#include "core/parts/app_shell.h"
#include "core/parts/rail_shell.h"
#include "core/routing/app_router.h"
#include "core/settings/preferences_store.h"
#include "core/theme/app_fonts.h"
#include "core/theme/apply_app_theme.h"
#include "l10n/app_localizations_en.h"
#include "presentation/route_pages.h"
#include "presentation/parts/snack_bar.h"

#include "support/fake_app_context.h"
#include "support/wait_until.h"

#include <QCoreApplication>
#include <QPromise>
#include <QStackedWidget>
#include <gtest/gtest.h>

#include <memory>

// Preferences whose writes wait until released, to hold a save half-way.
class HeldPreferencesStore : public PreferencesStore {
public:
    MemoryPreferencesStore inner;
    // Clearing this lets later writes through at once but leaves the queued ones waiting, so a
    // later write can then land before an earlier one.
    bool holding = true;

    std::optional<QString> getString(const QString& key) const override { return inner.getString(key); }
    std::optional<bool> getBool(const QString& key) const override { return inner.getBool(key); }
    QFuture<void> setString(const QString& key, const QString& value) override
    {
        // Key and value are captured by copy, because the caller's references may be gone when the
        // write is released.
        return hold([=, this] { return inner.setString(key, value); });
    }
    QFuture<void> setBool(const QString& key, bool value) override
    {
        return hold([=, this] { return inner.setBool(key, value); });
    }
    QFuture<void> remove(const QString& key) override
    {
        return hold([=, this] { return inner.remove(key); });
    }
    qsizetype pending() const { return _pending.size(); }
    // Completes the oldest held write.
    void releaseOne()
    {
        // Needs pending() above zero, as there is no entry to take from an empty queue.
        Pending next = std::move(_pending.front());
        _pending.erase(_pending.begin());
        // The value is stored before the future finishes, so whoever waits on the future reads the
        // new value.
        next.apply();
        next.promise->start();
        next.promise->finish();
    }

private:
    struct Pending {
        std::function<QFuture<void>()> apply;
        std::shared_ptr<QPromise<void>> promise;
    };
    QFuture<void> hold(std::function<QFuture<void>()> apply)
    {
        if (!holding)
            return apply();
        auto promise = std::make_shared<QPromise<void>>();
        QFuture<void> future = promise->future();
        _pending.push_back({std::move(apply), std::move(promise)});
        return future;
    }
    std::vector<Pending> _pending;
};

// English texts and the light theme, restored after each test.
class SettingsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { registerAppFonts(); }
    void SetUp() override
    {
        applyAppTheme(AppTheme::light());
        AppLocalizations::setCurrent(std::make_shared<AppLocalizationsEn>());
    }
    void TearDown() override
    {
        // Runs the pending deleteLater() calls now, while the test's own theme and texts are still
        // set.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        applyAppTheme(AppTheme::light());
        AppLocalizations::setCurrent(std::make_shared<AppLocalizationsEn>());
    }

    // The application window as the program builds it, over these fakes.
    static std::unique_ptr<KestovaApp> openApp(FakeAppContext& fakes, int width = 1280)
    {
        return openApp(fakes.context(), width);
    }
    static std::unique_ptr<KestovaApp> openApp(const AppContext& context, int width = 1280)
    {
        auto app = std::make_unique<KestovaApp>(context, &createRoutePage,
                                                [](AppContext& c) -> SectionHost* { return new AppShell(c); });
        app->resize(width, 800);
        app->show();
        QCoreApplication::processEvents();
        return app;
    }

    template <class Page>
    static Page* shownPage(KestovaApp& app)
    {
        // A full page is the stack's current widget itself; a section's page sits deeper, inside
        // the shell, so that is searched second. Null when neither holds a Page.
        auto* view = qobject_cast<QStackedWidget*>(app.centralWidget());
        if (!view || !view->currentWidget())
            return nullptr;
        if (auto* page = qobject_cast<Page*>(view->currentWidget()))
            return page;
        return view->currentWidget()->findChild<Page*>();
    }

    static QString snackText(QWidget* window)
    {
        SnackBar* bar = SnackBar::current(window);
        // No bar and a bar without text both give an empty string.
        return bar ? bar->text() : QString();
    }
};
