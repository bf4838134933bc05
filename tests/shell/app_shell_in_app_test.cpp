/*
 * Runs the shell inside the whole application window: a click on the rail, a change of language
 * and a full page pushed on top must each leave the same shell in place, and the last two its page
 * as well.
 */
#include "core/app/kestova_app.h"
#include "core/parts/app_shell.h"
#include "core/parts/rail_shell.h"
#include "core/parts/rail_shell_destination.h"
#include "core/routing/app_router.h"
#include "core/theme/app_fonts.h"
#include "presentation/route_pages.h"
#include "support/fake_app_context.h"
#include "support/wait_until.h"

#include <QStackedWidget>
#include <QTest>
#include <gtest/gtest.h>

TEST(AppShellInApp, FramesTheSectionsAndFollowsTheDisplayLanguage)
{
    registerAppFonts();
    // The language is pinned to English, so that the later switch to Italian is a real change.
    FakeAppContext fakes({{u"app_locale_code"_qs, u"en"_qs}, {u"cattery_setup_prompted"_qs, true}});
    KestovaApp app(fakes.context(), &createRoutePage, [](AppContext& c) { return new AppShell(c); });
    app.resize(1280, 800);
    app.show();
    auto* view = qobject_cast<QStackedWidget*>(app.centralWidget());
    auto* shell = qobject_cast<AppShell*>(view->currentWidget());
    ASSERT_NE(shell, nullptr);
    EXPECT_EQ(shell->location(), u"/dashboard"_qs);

    QTest::mouseClick(shell->railShell()->destination(1), Qt::LeftButton);
    EXPECT_EQ(app.router().currentLocation(), u"/cats"_qs);
    EXPECT_EQ(view->currentWidget(), shell);
    EXPECT_EQ(shell->selectedIndex(), 1);
    // Remembered only after the click, which has put the cats page in place of the dashboard's.
    QWidget* page = shell->page();

    fakes.locale.setLocale(u"it"_qs);
    // Polled, since the new texts may reach the rail only after some events have run.
    ASSERT_TRUE(waitUntil([&] { return shell->railShell()->destination(1)->label() == u"I miei gatti"_qs; }));
    EXPECT_EQ(shell->page(), page);

    // A full page above the shell, and back.
    app.router().push(u"/cats/new"_qs);
    EXPECT_NE(view->currentWidget(), shell);
    app.router().pop();
    EXPECT_EQ(view->currentWidget(), shell);
    EXPECT_EQ(shell->page(), page);
}
