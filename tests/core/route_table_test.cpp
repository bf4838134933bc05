/*
 * Covers navigation in three layers: matching a location to a route, building locations from ids,
 * and the router's stack of pages. The route tests feed locations to matchLocation and compare
 * route, path parameters and query; the path tests send built locations back through it to show
 * that ids survive the round trip. The router tests need start() to put the first page on the
 * stack, then follow page keys through push, go, pop and refresh to tell a kept page from a new
 * one.
 */
#include "core/routing/app_router.h"
#include "core/routing/app_routes.h"
#include "core/routing/route_table.h"

#include <gtest/gtest.h>

namespace {

// One location with the route and path parameters it must give. Query parameters do not belong in
// params: the litter row with ?breedingRecordId=b1 expects none.
struct RouteCase {
    const char* location;
    RouteId id;
    QHash<QString, QString> params;
};

}  // namespace

TEST(RouteTable, MatchesLocationsInOrder)
{
    // /cats/new also has the shape of /cats/c1, so the fixed route must win over catDetail;
    // otherwise "new" would be taken for a catId. The last rows show that case counts, that a
    // trailing slash is not ignored and that the leading slash is required.
    const RouteCase cases[] = {
        {"/dashboard", RouteId::dashboard, {}},
        {"/legal-documents", RouteId::legalDocs, {}},
        {"/cats/new", RouteId::catNew, {}},
        {"/breeding/new", RouteId::breedingNew, {}},
        {"/litters/new", RouteId::litterNew, {}},
        {"/litters/new?breedingRecordId=b1", RouteId::litterNew, {}},
        {"/cats/c1", RouteId::catDetail, {{"catId", "c1"}}},
        {"/cats/c1/edit", RouteId::catEdit, {{"catId", "c1"}}},
        {"/cats/c1/health/h2/edit", RouteId::catHealthEdit, {{"catId", "c1"}, {"healthId", "h2"}}},
        {"/cats/c1/genetics/g3/edit", RouteId::catGeneticsEdit, {{"catId", "c1"}, {"geneticTestId", "g3"}}},
        {"/breeds/maine-coon/recommended-tests", RouteId::breedRecommendedTests, {{"breedId", "maine-coon"}}},
        {"/litters/l1/kittens/k1/edit", RouteId::litterKittenEdit, {{"litterId", "l1"}, {"kittenId", "k1"}}},
        {"/legal/eula", RouteId::legalDocument, {{"documentId", "eula"}}},
        {"/settings/cattery-profile", RouteId::settingsCatteryProfile, {}},
        {"/about/licenses", RouteId::aboutLicenses, {}},
        {"/tasks/t1/edit", RouteId::taskEdit, {{"taskId", "t1"}}},
        // Nothing else matches.
        {"/cats/c1/edit/extra", RouteId::notFound, {}},
        {"/CATS", RouteId::notFound, {}},
        {"/cats/", RouteId::notFound, {}},
        {"cats", RouteId::notFound, {}},
        {"", RouteId::notFound, {}},
    };
    for (const auto& c : cases) {
        const RouteMatch m = matchLocation(QString::fromUtf8(c.location));
        EXPECT_EQ(m.id, c.id) << c.location;
        EXPECT_EQ(m.params, c.params) << c.location;
        // The location is kept exactly as given, query included, even for a notFound match.
        EXPECT_EQ(m.location, QString::fromUtf8(c.location));
    }
}

TEST(RouteTable, QueryParametersAreReadByNameAndAbsentOnesAreNone)
{
    const RouteMatch compat = matchLocation(u"/genetics/compatibility"_qs);
    EXPECT_EQ(compat.id, RouteId::geneticsCompatibility);
    EXPECT_FALSE(compat.queryParam(u"sireId"_qs));
    EXPECT_FALSE(compat.queryParam(u"damId"_qs));

    const RouteMatch contract = matchLocation(u"/contracts/new?type=healthGuarantee&buyerId=b%201"_qs);
    EXPECT_EQ(contract.id, RouteId::contractNew);
    EXPECT_EQ(contract.queryParam(u"type"_qs), u"healthGuarantee"_qs);
    // The escape is %20 followed by the digit 1, so b%201 decodes to "b 1".
    EXPECT_EQ(contract.queryParam(u"buyerId"_qs), u"b 1"_qs);
    EXPECT_FALSE(contract.queryParam(u"kittenId"_qs));
}

TEST(AppRoutes, BuildsPathsAndEscapesIdsThatWouldChangeThePath)
{
    EXPECT_EQ(AppRoutes::catDetail(u"3f1c2b9e-8a7d-4e6f-9b1a-0c2d3e4f5a6b"_qs),
              u"/cats/3f1c2b9e-8a7d-4e6f-9b1a-0c2d3e4f5a6b"_qs);
    EXPECT_EQ(AppRoutes::breedRecommendedTests(u"maine-coon"_qs), u"/breeds/maine-coon/recommended-tests"_qs);
    // Without a sire, damId comes first and takes the question mark; with neither id there is no
    // question mark at all.
    EXPECT_EQ(AppRoutes::breedingCompatibility(std::nullopt, u"d1"_qs), u"/genetics/compatibility?damId=d1"_qs);
    EXPECT_EQ(AppRoutes::breedingCompatibility(u"s1"_qs, u"d1"_qs), u"/genetics/compatibility?sireId=s1&damId=d1"_qs);
    EXPECT_EQ(AppRoutes::breedingCompatibility(), u"/genetics/compatibility"_qs);
    EXPECT_EQ(AppRoutes::litterNewFromBreeding(u"b1"_qs), u"/litters/new?breedingRecordId=b1"_qs);
    EXPECT_EQ(AppRoutes::legalDocument(u"privacyPolicy"_qs), u"/legal/privacyPolicy"_qs);

    // Hostile ids from a restored file stay one segment and come back unchanged.
    for (const QString& id : {u"a/b"_qs, u"x?y=1"_qs, u"h#1"_qs, u"new"_qs, u"%2F"_qs, u"ü ß"_qs}) {
        // Unescaped, "a/b" would give /cats/a/b/edit, with one segment too many for catEdit, and
        // "x?y=1" would start a query. The id "%2F" needs its percent sign escaped as well, or it
        // would come back as a slash.
        const RouteMatch edit = matchLocation(AppRoutes::catEdit(id));
        EXPECT_EQ(edit.id, RouteId::catEdit) << id.toStdString();
        EXPECT_EQ(edit.param(u"catId"_qs), id);
        const RouteMatch compat = matchLocation(AppRoutes::breedingCompatibility(id, id));
        EXPECT_EQ(compat.queryParam(u"sireId"_qs), id);
        EXPECT_EQ(compat.queryParam(u"damId"_qs), id);
    }
}

TEST(AppRouter, FirstRunRedirectBeforeEveryNavigationAndOnRefresh)
{
    bool setupDue = true;
    // The callback holds setupDue by reference, so a later change to the variable is seen the next
    // time the router asks.
    AppRouter router([&] { return setupDue; });
    router.start();
    EXPECT_EQ(router.currentLocation(), u"/setup"_qs);
    // A key stands for one page on the stack. The same key later means that page was kept; another
    // key means it was replaced.
    const quint64 setupKey = router.stack().first().key;

    for (const QString& location : {u"/about"_qs, u"/setup"_qs, u"/cats/new"_qs, u"/settings"_qs}) {
        router.push(location);
        EXPECT_EQ(router.currentLocation(), u"/setup"_qs) << "while due, every location shows the setup";
        ASSERT_EQ(router.stack().size(), 1) << "a push never stacks a second setup page: " << location.toStdString();
        EXPECT_EQ(router.stack().first().key, setupKey) << "the shown setup page is kept";
        router.go(location);
        EXPECT_EQ(router.stack().first().key, setupKey) << "and a go keeps it too, with what was typed";
    }
    // While the setup is due, an unknown location leads to it too instead of showing notFound.
    router.go(u"/no/such/page"_qs);
    EXPECT_EQ(router.currentLocation(), u"/setup"_qs);
    router.go(u"/setup?x=1"_qs);
    // Compared by route, so the query in the location does not matter.
    EXPECT_EQ(router.stack().last().match.id, RouteId::setup);

    setupDue = false;  // the setup was skipped; the controller notifies
    // The router cannot notice that the variable changed. refresh makes it ask again, and the page
    // moves from /setup to /dashboard without a navigation.
    router.refresh();
    EXPECT_EQ(router.currentLocation(), u"/dashboard"_qs);
    ASSERT_EQ(router.stack().size(), 1);

    router.push(u"/about"_qs);
    EXPECT_EQ(router.currentLocation(), u"/about"_qs);
    // Once the setup is done the redirect works the other way round, from /setup to /dashboard.
    // The stack held two pages, and the redirected push leaves one instead of making it three.
    router.push(u"/setup"_qs);
    EXPECT_EQ(router.currentLocation(), u"/dashboard"_qs);
    EXPECT_EQ(router.stack().size(), 1) << "the redirected push goes to the dashboard";
}

TEST(AppRouter, PopNeverClosesTheLastPageAndSectionsKeepTheShell)
{
    AppRouter router([] { return false; });
    router.start();
    const quint64 shellKey = router.stack().first().key;
    router.push(u"/cats/new"_qs);
    router.push(u"/about"_qs);
    ASSERT_EQ(router.stack().size(), 3);
    // Four pops meet three pages: the first two close /about and /cats/new, and the other two find
    // only the last page and must leave it alone.
    router.pop();
    router.pop();
    router.pop();
    router.pop();
    ASSERT_EQ(router.stack().size(), 1);
    EXPECT_EQ(router.currentLocation(), u"/dashboard"_qs);

    router.go(u"/cats"_qs);
    ASSERT_EQ(router.stack().size(), 1);
    EXPECT_EQ(router.stack().first().key, shellKey) << "switching sections keeps the shell";
    EXPECT_EQ(router.stack().first().match.id, RouteId::cats);

    int changes = 0;
    // Connected only now, so the count leaves out the changes made above.
    QObject::connect(&router, &AppRouter::stackChanged, [&] { ++changes; });
    router.go(u"/cats"_qs);
    EXPECT_EQ(changes, 0) << "the same section again keeps showing the same page";
    // /about does not share a page with the sections, so this go replaces the shell and the key
    // changes.
    router.go(u"/about"_qs);
    EXPECT_NE(router.stack().first().key, shellKey);
}

TEST(AppRouter, APageIsOnTopUntilAnotherCoversItOrItCloses)
{
    AppRouter router([] { return false; });
    EXPECT_EQ(router.topKey(), 0u);
    // topKey gives 0 for an empty stack, so comparing the two keys alone would answer true here; 0
    // has to be ruled out separately.
    EXPECT_FALSE(router.isOnTop(0)) << "no page while the stack is empty";
    router.start();
    const quint64 shell = router.topKey();
    EXPECT_TRUE(router.isOnTop(shell));
    // canClose needs the page to be on top and another one to lie beneath it. The shell fails the
    // second condition here and the first once the form covers it.
    EXPECT_FALSE(router.canClose(shell)) << "the last page is never closed";
    router.push(u"/cats/new"_qs);
    const quint64 form = router.topKey();
    EXPECT_FALSE(router.isOnTop(shell)) << "covered";
    EXPECT_FALSE(router.canClose(shell)) << "covered";
    EXPECT_TRUE(router.isOnTop(form));
    EXPECT_TRUE(router.canClose(form));
    router.pop();
    EXPECT_FALSE(router.isOnTop(form)) << "closed";
    EXPECT_TRUE(router.isOnTop(shell));
    // The second form gets a key of its own, so a key still held from the closed form cannot be
    // mistaken for it.
    router.push(u"/cats/new"_qs);
    EXPECT_FALSE(router.isOnTop(form)) << "the same location opened again is another page";
}
