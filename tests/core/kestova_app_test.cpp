/*
 * Runs a whole KestovaApp over fake services and checks what its central page stack shows when
 * state changes underneath. The tests seed the stored preferences before the app is built, then
 * change one controller and look at the router's location, the shown title or the page pointer.
 * Location and title changes are waited for while events are processed, whereas a theme change has
 * to be in force when the call returns.
 */
#include "core/app/kestova_app.h"
#include "core/routing/app_router.h"
#include "core/theme/apply_app_theme.h"
#include "presentation/common/app_bar.h"
#include "presentation/route_pages.h"
#include "support/fake_app_context.h"
#include "support/wait_until.h"

#include <QStackedWidget>
#include <gtest/gtest.h>

namespace {

// Finds the AppBar anywhere below the current page. Gives an empty string if the central widget is
// no stack, the stack is empty or the page has no bar, so a comparison fails instead of crashing.
QString shownTitle(KestovaApp& app)
{
    auto* view = qobject_cast<QStackedWidget*>(app.centralWidget());
    if (!view || !view->currentWidget())
        return {};
    auto* bar = view->currentWidget()->findChild<AppBar*>();
    return bar ? bar->title() : QString();
}

}  // namespace

TEST(KestovaApp, FirstStartShowsTheSetupAndSkippingItShowsTheDashboard)
{
    // The cattery_setup_prompted key is left out, so the app starts on /setup; the other tests
    // here seed it as true to get past that page.
    FakeAppContext fakes({{u"app_locale_code"_qs, u"en"_qs}});
    KestovaApp app(fakes.context(), &createRoutePage);
    EXPECT_EQ(app.router().currentLocation(), u"/setup"_qs);

    fakes.catteryProfile.markSetupPrompted();
    ASSERT_TRUE(waitUntil([&] { return app.router().currentLocation() == u"/dashboard"_qs; }));
    EXPECT_EQ(shownTitle(app), u"Dashboard"_qs);
}

TEST(KestovaApp, ALanguageChangeRetranslatesTheShownPageInPlace)
{
    FakeAppContext fakes({{u"app_locale_code"_qs, u"en"_qs}, {u"cattery_setup_prompted"_qs, true}});
    KestovaApp app(fakes.context(), &createRoutePage);
    app.router().go(u"/cats"_qs);
    auto* view = qobject_cast<QStackedWidget*>(app.centralWidget());
    QWidget* page = view->currentWidget();
    EXPECT_EQ(shownTitle(app), u"My Cats"_qs);

    fakes.locale.setLocale(u"it"_qs);
    EXPECT_EQ(app.displayLanguage(), u"it"_qs);
    // displayLanguage has already changed by now, but the title may follow only once events have
    // been processed, so it is polled.
    ASSERT_TRUE(waitUntil([&] { return shownTitle(app) == u"I miei gatti"_qs; }));
    EXPECT_EQ(view->currentWidget(), page) << "no page is rebuilt";
}

TEST(KestovaApp, ThemeModeSwitchesTheThemeAtOnceAndKeepsThePage)
{
    FakeAppContext fakes({{u"app_locale_code"_qs, u"en"_qs}, {u"cattery_setup_prompted"_qs, true},
                          {u"app_theme_mode"_qs, u"light"_qs}});
    KestovaApp app(fakes.context(), &createRoutePage);
    EXPECT_FALSE(currentAppTheme().isDark());
    auto* view = qobject_cast<QStackedWidget*>(app.centralWidget());
    QWidget* page = view->currentWidget();
    fakes.settings.setThemeMode(AppThemeMode::dark);
    EXPECT_TRUE(currentAppTheme().isDark());
    EXPECT_EQ(view->currentWidget(), page);
    fakes.settings.setThemeMode(AppThemeMode::light);
    EXPECT_FALSE(currentAppTheme().isDark());
}
