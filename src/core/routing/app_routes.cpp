/*
 * Builds location strings by joining fixed path pieces with encoded ids. Longer locations extend
 * the detail location of the same record, so a change to a detail path carries over to the pages
 * below it. Callers pass raw ids, because encoding happens here exactly once; an id encoded
 * beforehand would turn "%20" into "%2520".
 */
#include "core/routing/app_routes.h"

#include <QUrl>

QString AppRoutes::encode(const QString& value)
{
    // A slash is encoded too, so "a/b" becomes "a%2Fb" and stays one segment. The output is plain
    // ASCII, which makes the Latin-1 conversion lossless. An empty value gives an empty segment.
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

QString AppRoutes::catDetail(const QString& catId) { return u"/cats/"_qs + encode(catId); }
QString AppRoutes::catEdit(const QString& catId) { return catDetail(catId) + u"/edit"_qs; }
QString AppRoutes::catHealthNew(const QString& catId) { return catDetail(catId) + u"/health/new"_qs; }
QString AppRoutes::catHealthEdit(const QString& catId, const QString& healthId)
{
    // Each id is encoded on its own; encoding the joined path would also escape its separators.
    return catDetail(catId) + u"/health/"_qs + encode(healthId) + u"/edit"_qs;
}
QString AppRoutes::catGeneticsNew(const QString& catId) { return catDetail(catId) + u"/genetics/new"_qs; }
QString AppRoutes::catGeneticsEdit(const QString& catId, const QString& geneticTestId)
{
    return catDetail(catId) + u"/genetics/"_qs + encode(geneticTestId) + u"/edit"_qs;
}
QString AppRoutes::catPedigree(const QString& catId) { return catDetail(catId) + u"/pedigree"_qs; }
QString AppRoutes::breedRecommendedTests(const QString& breedId)
{
    return u"/breeds/"_qs + encode(breedId) + u"/recommended-tests"_qs;
}
// Ids 3 and 7 give "?sireId=3&damId=7", and a dam alone gives "?damId=7". An id that is present
// but empty still adds its key with no value.
QString AppRoutes::breedingCompatibility(const std::optional<QString>& sireId, const std::optional<QString>& damId)
{
    QStringList parts;
    if (sireId)
        parts << u"sireId="_qs + encode(*sireId);
    if (damId)
        parts << u"damId="_qs + encode(*damId);
    QString path = u"/genetics/compatibility"_qs;
    // With neither id the path stays bare, without a trailing question mark.
    if (!parts.isEmpty())
        path += u'?' + parts.join(u'&');
    return path;
}
QString AppRoutes::breedingDetail(const QString& id) { return u"/breeding/"_qs + encode(id); }
QString AppRoutes::breedingEdit(const QString& id) { return breedingDetail(id) + u"/edit"_qs; }
QString AppRoutes::buyerEdit(const QString& id) { return u"/buyers/"_qs + encode(id) + u"/edit"_qs; }
QString AppRoutes::contractEdit(const QString& id) { return u"/contracts/"_qs + encode(id) + u"/edit"_qs; }
QString AppRoutes::documentEdit(const QString& id) { return u"/documents/"_qs + encode(id) + u"/edit"_qs; }
QString AppRoutes::taskEdit(const QString& id) { return u"/tasks/"_qs + encode(id) + u"/edit"_qs; }
QString AppRoutes::litterDetail(const QString& id) { return u"/litters/"_qs + encode(id); }
QString AppRoutes::litterEdit(const QString& id) { return litterDetail(id) + u"/edit"_qs; }
QString AppRoutes::litterKittenNew(const QString& id) { return litterDetail(id) + u"/kittens/new"_qs; }
QString AppRoutes::litterKittenEdit(const QString& litterId, const QString& kittenId)
{
    return litterDetail(litterId) + u"/kittens/"_qs + encode(kittenId) + u"/edit"_qs;
}
QString AppRoutes::litterExpenseNew(const QString& id) { return litterDetail(id) + u"/expenses/new"_qs; }
QString AppRoutes::litterExpenseEdit(const QString& litterId, const QString& expenseId)
{
    return litterDetail(litterId) + u"/expenses/"_qs + encode(expenseId) + u"/edit"_qs;
}
QString AppRoutes::litterNewFromBreeding(const QString& id)
{
    // The id travels as a query value here, so encoding also keeps an "&" or "=" inside it from
    // splitting the query.
    return u"/litters/new?breedingRecordId="_qs + encode(id);
}
QString AppRoutes::legalDocument(const QString& documentIdName) { return u"/legal/"_qs + encode(documentIdName); }
