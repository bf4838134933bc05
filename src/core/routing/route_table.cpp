/*
 * Turns a location such as "/cats/12?tab=2#top" into a RouteMatch. matchLocation() cuts out the
 * path with locationPath(), decodes the query, then tries the table of routePatterns() from the
 * front. For each entry matchPattern() compares segment by segment and collects the parameters.
 * The first hit ends the search, so the order of the table is part of the behaviour.
 */
#include "core/routing/route_table.h"

#include "core/navigation/nav_section.h"

#include <QUrl>
#include <QUrlQuery>

const QList<RoutePattern>& routePatterns()
{
    // The lambda runs on the first call only; the list then lives as long as the program, so the
    // returned reference stays valid.
    static const QList<RoutePattern> patterns = [] {
        QList<RoutePattern> list;
        const auto& sections = NavSection::all();
        // The index itself becomes the id, so NavSection::all() must keep the order and count of
        // the first 17 RouteId values. An eighteenth section would get the number of catNew, and
        // isSection() would not accept it.
        for (int i = 0; i < sections.size(); ++i)
            list.append({static_cast<RouteId>(i), sections[i].route});
        // A fixed word goes before a parameter in the same place. "/cats/new" and "/cats/:catId"
        // both have three segments, so with catDetail first, "/cats/new" would open a cat whose
        // catId is "new".
        const QList<RoutePattern> pages = {
            {RouteId::catNew, u"/cats/new"_qs},
            {RouteId::catDetail, u"/cats/:catId"_qs},
            {RouteId::catEdit, u"/cats/:catId/edit"_qs},
            {RouteId::catHealthNew, u"/cats/:catId/health/new"_qs},
            {RouteId::catHealthEdit, u"/cats/:catId/health/:healthId/edit"_qs},
            {RouteId::catGeneticsNew, u"/cats/:catId/genetics/new"_qs},
            {RouteId::catGeneticsEdit, u"/cats/:catId/genetics/:geneticTestId/edit"_qs},
            {RouteId::geneticsCalculator, u"/genetics/calculator"_qs},
            {RouteId::breedRecommendedTests, u"/breeds/:breedId/recommended-tests"_qs},
            {RouteId::geneticsCompatibility, u"/genetics/compatibility"_qs},
            {RouteId::catPedigree, u"/cats/:catId/pedigree"_qs},
            {RouteId::setup, u"/setup"_qs},
            {RouteId::breedingNew, u"/breeding/new"_qs},
            {RouteId::breedingDetail, u"/breeding/:breedingRecordId"_qs},
            {RouteId::breedingEdit, u"/breeding/:breedingRecordId/edit"_qs},
            {RouteId::buyerNew, u"/buyers/new"_qs},
            {RouteId::buyerEdit, u"/buyers/:buyerId/edit"_qs},
            {RouteId::contractNew, u"/contracts/new"_qs},
            {RouteId::contractEdit, u"/contracts/:contractId/edit"_qs},
            {RouteId::documentNew, u"/documents/new"_qs},
            {RouteId::documentEdit, u"/documents/:documentId/edit"_qs},
            {RouteId::litterNew, u"/litters/new"_qs},
            {RouteId::litterDetail, u"/litters/:litterId"_qs},
            {RouteId::litterEdit, u"/litters/:litterId/edit"_qs},
            {RouteId::litterKittenNew, u"/litters/:litterId/kittens/new"_qs},
            {RouteId::litterKittenEdit, u"/litters/:litterId/kittens/:kittenId/edit"_qs},
            {RouteId::litterExpenseNew, u"/litters/:litterId/expenses/new"_qs},
            {RouteId::litterExpenseEdit, u"/litters/:litterId/expenses/:expenseId/edit"_qs},
            {RouteId::legal, u"/legal"_qs},
            {RouteId::legalDocument, u"/legal/:documentId"_qs},
            {RouteId::education, u"/education"_qs},
            {RouteId::about, u"/about"_qs},
            {RouteId::aboutLicenses, u"/about/licenses"_qs},
            {RouteId::settingsData, u"/settings/data"_qs},
            {RouteId::settingsCatteryProfile, u"/settings/cattery-profile"_qs},
            {RouteId::reportCat, u"/reports/cat"_qs},
            {RouteId::reportHealth, u"/reports/health"_qs},
            {RouteId::reportLitter, u"/reports/litter"_qs},
            {RouteId::reportExpense, u"/reports/expense"_qs},
            {RouteId::reportFinancial, u"/reports/financial"_qs},
            {RouteId::taskNew, u"/tasks/new"_qs},
            {RouteId::taskEdit, u"/tasks/:taskId/edit"_qs},
        };
        list.append(pages);
        return list;
    }();
    return patterns;
}

// A key without a value, as in "?a", gives an empty string, which is not the same as none.
std::optional<QString> RouteMatch::queryParam(const QString& name) const
{
    for (const auto& [key, value] : query)
        if (key == name)
            return value;
    return std::nullopt;
}

QString locationPath(const QString& location)
{
    // The earlier mark wins: "/cats?tab=1#x" is cut at 5, and "/a#b?c" at 2, because there the "?"
    // belongs to the fragment. With neither mark the whole text is the path.
    qsizetype end = location.size();
    const qsizetype q = location.indexOf(u'?');
    const qsizetype h = location.indexOf(u'#');
    if (q >= 0)
        end = q;
    if (h >= 0 && h < end)
        end = h;
    return location.left(end);
}

namespace {

bool matchPattern(const QString& pattern, const QString& path, QHash<QString, QString>& params)
{
    // Both start with "/"; split keeps empty segments so "/cats/" never matches "/cats/:id".
    const QStringList want = pattern.split(u'/');
    const QStringList have = path.split(u'/');
    if (want.size() != have.size())
        return false;
    // Collected apart from params, so a pattern that fails halfway leaves nothing behind for the
    // next one.
    QHash<QString, QString> found;
    for (qsizetype i = 0; i < want.size(); ++i) {
        const QString& w = want[i];
        const QString& h = have[i];
        if (w.startsWith(u':')) {
            if (h.isEmpty())
                return false;
            // Decoded only after the split, so "%2F" in an id becomes a slash inside the value and
            // not a new segment. Fixed words are compared undecoded and by exact case.
            found.insert(w.mid(1), QUrl::fromPercentEncoding(h.toUtf8()));
        } else if (w != h) {
            return false;
        }
    }
    params = std::move(found);
    return true;
}

}  // namespace

RouteMatch matchLocation(const QString& location)
{
    RouteMatch match;
    match.location = location;
    match.path = locationPath(location);
    const qsizetype q = location.indexOf(u'?');
    // A "?" behind the "#" is part of the fragment and starts no query.
    if (q >= 0 && (location.indexOf(u'#') < 0 || q < location.indexOf(u'#'))) {
        QString queryText = location.mid(q + 1);
        const qsizetype h = queryText.indexOf(u'#');
        if (h >= 0)
            queryText.truncate(h);
        const QUrlQuery query(queryText);
        for (const auto& [key, value] : query.queryItems(QUrl::FullyDecoded))
            match.query.append({key, value});
    }
    // An empty or relative path stays notFound, but the result already carries its path and query.
    if (!match.path.startsWith(u'/'))
        return match;
    for (const auto& route : routePatterns()) {
        if (matchPattern(route.pattern, match.path, match.params)) {
            match.id = route.id;
            return match;
        }
    }
    return match;
}
