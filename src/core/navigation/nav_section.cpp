/*
 * Holds the fixed table of navigation sections and answers questions about it: which belong to the
 * primary or the secondary group, which one a location selects and what each is called. The table
 * is built on first use, and the two group lists are filtered copies of it that keep its order.
 * Locations are matched by exact route, so the index found is a position in the full table and not
 * in a group list.
 */
#include "core/navigation/nav_section.h"

#include "core/routing/route_table.h"
#include "l10n/app_localizations.h"

const QList<NavSection>& NavSection::all()
{
    // The order of the rows matters: indexes passed between the shell and its frames refer to it,
    // and selectedIndexFor falls back to row 0, so the dashboard has to stay first. The last field
    // puts the first four rows in the primary group.
    static const QList<NavSection> sections = {
        {NavSectionId::dashboard, u"/dashboard"_qs, u"dashboard_outlined"_qs, u"dashboard"_qs, true},
        {NavSectionId::cats, u"/cats"_qs, u"pets_outlined"_qs, u"pets"_qs, true},
        {NavSectionId::health, u"/health"_qs, u"health_and_safety_outlined"_qs, u"health_and_safety"_qs, true},
        {NavSectionId::breeding, u"/breeding"_qs, u"favorite_border"_qs, u"favorite"_qs, true},
        {NavSectionId::pregnancy, u"/pregnancy"_qs, u"pregnant_woman_outlined"_qs, u"pregnant_woman"_qs, false},
        {NavSectionId::litters, u"/litters"_qs, u"grass_outlined"_qs, u"grass"_qs, false},
        {NavSectionId::kittens, u"/kittens"_qs, u"egg_outlined"_qs, u"egg"_qs, false},
        {NavSectionId::buyers, u"/buyers"_qs, u"people_outline"_qs, u"people"_qs, false},
        {NavSectionId::contracts, u"/contracts"_qs, u"description_outlined"_qs, u"description"_qs, false},
        {NavSectionId::vetRecords, u"/vet-records"_qs, u"medical_services_outlined"_qs, u"medical_services"_qs, false},
        {NavSectionId::documents, u"/documents"_qs, u"folder_outlined"_qs, u"folder"_qs, false},
        {NavSectionId::tasks, u"/tasks"_qs, u"calendar_month_outlined"_qs, u"calendar_month"_qs, false},
        {NavSectionId::financials, u"/financials"_qs, u"account_balance_wallet_outlined"_qs, u"account_balance_wallet"_qs, false},
        {NavSectionId::reports, u"/reports"_qs, u"bar_chart_outlined"_qs, u"bar_chart"_qs, false},
        {NavSectionId::pedigree, u"/pedigree"_qs, u"account_tree_outlined"_qs, u"account_tree"_qs, false},
        {NavSectionId::settings, u"/settings"_qs, u"settings_outlined"_qs, u"settings"_qs, false},
        {NavSectionId::legalDocs, u"/legal-documents"_qs, u"gavel_outlined"_qs, u"gavel"_qs, false},
    };
    return sections;
}

const QList<NavSection>& NavSection::primarySections()
{
    static const QList<NavSection> list = [] {
        QList<NavSection> out;
        for (const auto& s : all())
            if (s.primary)
                out << s;
        return out;
    }();
    return list;
}

const QList<NavSection>& NavSection::secondarySections()
{
    // Positions here differ from those in all(): pregnancy is first in this list but has index 4
    // there, so convert through indexOfRoute before passing an index on.
    static const QList<NavSection> list = [] {
        QList<NavSection> out;
        for (const auto& s : all())
            if (!s.primary)
                out << s;
        return out;
    }();
    return list;
}

std::optional<int> NavSection::indexOfRoute(const QString& path)
{
    const auto& sections = all();
    // The whole route has to match: "/cats" gives 1, while "/cats/12" or an empty path gives none.
    for (int i = 0; i < sections.size(); ++i)
        if (sections[i].route == path)
            return i;
    return std::nullopt;
}

int NavSection::selectedIndexFor(const QString& location)
{
    return indexOfRoute(locationPath(location)).value_or(0);
}

QString NavSection::label(const AppLocalizations& l10n) const
{
    // There is no default branch, so a compiler can warn when a new section has no label here.
    switch (id) {
    case NavSectionId::dashboard: return l10n.navDashboard();
    case NavSectionId::cats: return l10n.navCats();
    case NavSectionId::health: return l10n.navHealth();
    case NavSectionId::breeding: return l10n.navBreeding();
    case NavSectionId::pregnancy: return l10n.navPregnancy();
    case NavSectionId::litters: return l10n.navLitters();
    case NavSectionId::kittens: return l10n.navKittens();
    case NavSectionId::buyers: return l10n.navBuyers();
    case NavSectionId::contracts: return l10n.navContracts();
    case NavSectionId::vetRecords: return l10n.navVetRecords();
    case NavSectionId::documents: return l10n.navDocuments();
    case NavSectionId::tasks: return l10n.navTasks();
    case NavSectionId::financials: return l10n.navFinancials();
    case NavSectionId::reports: return l10n.navReports();
    case NavSectionId::pedigree: return l10n.navPedigree();
    case NavSectionId::settings: return l10n.navSettings();
    case NavSectionId::legalDocs: return l10n.navLegalDocuments();
    }
    // Reached only with a value outside the enum; the label is then a null string.
    return {};
}
