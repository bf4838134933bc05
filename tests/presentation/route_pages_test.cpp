/*
 * Builds pages straight from locations and checks that an unmatched one shows its full address,
 * query included, and that the cat list gets its title.
 */
#include "core/data/app_context.h"
#include "core/routing/app_router.h"
#include "l10n/app_localizations_en.h"
#include "presentation/common/app_bar.h"
#include "presentation/route_pages.h"

#include <QLabel>
#include <gtest/gtest.h>

#include <memory>

TEST(RoutePages, UnknownLocationNamesItselfAndKnownRoutesGetTheirTitle)
{
    AppLocalizations::setCurrent(std::make_shared<AppLocalizationsEn>());
    AppRouter router([] { return false; });
    // Nothing but the router is filled in, so both pages have to be constructed without stored
    // data behind them.
    AppContext context;
    context.router = &router;

    std::unique_ptr<QWidget> notFound(createRoutePage(matchLocation(u"/cats/c1/edit/extra?x=1"_qs), context));
    bool named = false;
    for (auto* label : notFound->findChildren<QLabel*>())
        named = named || label->text().contains(u"/cats/c1/edit/extra?x=1"_qs);
    EXPECT_TRUE(named);
    EXPECT_EQ(notFound->findChild<AppBar*>()->title(), AppLocalizationsEn().routeNotFoundTitle());

    std::unique_ptr<QWidget> cats(createRoutePage(matchLocation(u"/cats"_qs), context));
    EXPECT_EQ(cats->findChild<AppBar*>()->title(), u"My Cats"_qs);
}
