#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

// Every page the router can show. The first 17 are the shell's sections, in navigation order.
enum class RouteId {
    dashboard, cats, health, breeding, pregnancy, litters, kittens, buyers, contracts,
    vetRecords, documents, tasks, financials, reports, pedigree, settings, legalDocs,
    catNew, catDetail, catEdit, catHealthNew, catHealthEdit, catGeneticsNew, catGeneticsEdit,
    geneticsCalculator, breedRecommendedTests, geneticsCompatibility, catPedigree, setup,
    breedingNew, breedingDetail, breedingEdit, buyerNew, buyerEdit, contractNew, contractEdit,
    documentNew, documentEdit, litterNew, litterDetail, litterEdit, litterKittenNew,
    litterKittenEdit, litterExpenseNew, litterExpenseEdit, legal, legalDocument, education,
    about, aboutLicenses, settingsData, settingsCatteryProfile, reportCat, reportHealth, reportLitter,
    reportExpense, reportFinancial, taskNew, taskEdit,
    notFound,
};

struct RoutePattern {
    RouteId id;
    QString pattern;
};

// A location resolved to its route, with decoded path parameters and query.
struct RouteMatch {
    RouteId id = RouteId::notFound;
    QString location;                // the whole location as requested, query included
    QString path;                    // the path without query or fragment
    QHash<QString, QString> params;  // decoded path parameters by name
    QList<std::pair<QString, QString>> query;  // decoded query items in order

    bool isSection() const { return static_cast<int>(id) < 17; }
    QString param(const QString& name) const { return params.value(name); }
    // The first value of a query parameter; none when absent.
    std::optional<QString> queryParam(const QString& name) const;
};

// The 17 section routes, then the full-page routes, in matching order.
const QList<RoutePattern>& routePatterns();

// The path of a location: everything before the first "?" or "#".
QString locationPath(const QString& location);

// The first pattern that matches the whole path wins; none matching gives notFound.
RouteMatch matchLocation(const QString& location);
