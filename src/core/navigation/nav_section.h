#pragma once

#include <QList>
#include <QString>

#include <optional>

class AppLocalizations;

// The 17 navigation sections, in navigation order.
enum class NavSectionId {
    dashboard,
    cats,
    health,
    breeding,
    pregnancy,
    litters,
    kittens,
    buyers,
    contracts,
    vetRecords,
    documents,
    tasks,
    financials,
    reports,
    pedigree,
    settings,
    legalDocs,
};

struct NavSection {
    NavSectionId id;
    QString route;
    QString icon;
    QString selectedIcon;
    bool primary;

    QString label(const AppLocalizations& l10n) const;

    // The one list of sections; an index means a position in it everywhere.
    static const QList<NavSection>& all();
    static const QList<NavSection>& primarySections();
    static const QList<NavSection>& secondarySections();
    // Index of the first section whose route equals the location's path (the query left
    // out), else 0.
    static int selectedIndexFor(const QString& location);
    static std::optional<int> indexOfRoute(const QString& path);
};
