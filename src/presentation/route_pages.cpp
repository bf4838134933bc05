#include "presentation/route_pages.h"

#include "core/data/app_context.h"
#include "core/navigation/nav_section.h"
#include "l10n/app_localizations.h"
#include "presentation/breeding/breeding_record_detail_screen.h"
#include "presentation/breeding/breeding_record_form_screen.h"
#include "presentation/breeding/breeding_screen.h"
#include "presentation/breeding/pregnancy_screen.h"
#include "presentation/cats/cats_screen.h"
#include "presentation/common/not_found_page.h"
#include "presentation/common/title_only_page.h"
#include "presentation/settings/about_screen.h"
#include "presentation/settings/cattery_profile_screen.h"
#include "presentation/settings/licenses_screen.h"
#include "presentation/settings/settings_screen.h"
#include "presentation/dashboard/dashboard_screen.h"
#include "presentation/tasks/task_form_screen.h"
#include "presentation/tasks/tasks_screen.h"
#include "presentation/reports/cat_report_screen.h"
#include "presentation/reports/financial_report_screen.h"
#include "presentation/reports/health_report_screen.h"
#include "presentation/reports/litter_report_screen.h"
#include "presentation/reports/reports_screen.h"

namespace {

using L = AppLocalizations;

// Title of a route whose screen is still a title-only page.
TitleOnlyPage::TitleText titleOf(RouteId id)
{
    if (static_cast<int>(id) < NavSection::all().size()) {
        const NavSection section = NavSection::all().at(static_cast<int>(id));
        return [section](const L& l) { return section.label(l); };
    }
    switch (id) {
    case RouteId::catNew: return &L::catFormTitleNew;
    case RouteId::catDetail: return &L::navCats;
    case RouteId::catEdit: return &L::catFormTitleEdit;
    case RouteId::catHealthNew: return &L::healthFormTitleNew;
    case RouteId::catHealthEdit: return &L::healthFormTitleEdit;
    case RouteId::catGeneticsNew: return &L::geneticFormTitleNew;
    case RouteId::catGeneticsEdit: return &L::geneticFormTitleEdit;
    case RouteId::geneticsCalculator: return &L::geneticsCalculatorTitle;
    case RouteId::breedRecommendedTests: return &L::breedTestsScreenTitle;
    case RouteId::geneticsCompatibility: return &L::compatibilityScreenTitle;
    case RouteId::catPedigree: return &L::navPedigree;
    case RouteId::setup: return &L::setupWelcomeTitle;
    case RouteId::breedingNew: return &L::breedingFormTitleNew;
    case RouteId::breedingDetail: return &L::navBreeding;
    case RouteId::breedingEdit: return &L::breedingFormTitleEdit;
    case RouteId::buyerNew:
    case RouteId::buyerEdit: return &L::navBuyers;
    case RouteId::contractNew: return &L::contractFormTitleNew;
    case RouteId::contractEdit: return &L::contractFormTitleEdit;
    case RouteId::documentNew: return &L::documentFormTitleNew;
    case RouteId::documentEdit: return &L::documentFormTitleEdit;
    case RouteId::litterNew: return &L::litterFormTitleNew;
    case RouteId::litterDetail: return &L::navLitters;
    case RouteId::litterEdit: return &L::litterFormTitleEdit;
    case RouteId::litterKittenNew: return &L::kittenFormTitleNew;
    case RouteId::litterKittenEdit: return &L::kittenFormTitleEdit;
    case RouteId::litterExpenseNew: return &L::expenseFormTitleNew;
    case RouteId::litterExpenseEdit: return &L::expenseFormTitleEdit;
    case RouteId::legal:
    case RouteId::legalDocument: return &L::legalScreenTitle;
    case RouteId::education: return &L::ethicalBreedingTitle;
    case RouteId::about: return &L::aboutTitle;
    case RouteId::settingsData: return &L::settingsDataSectionTitle;
    case RouteId::settingsCatteryProfile: return &L::catteryProfileTitle;
    case RouteId::reportCat: return &L::reportsCatReportTitle;
    case RouteId::reportHealth: return &L::reportsHealthReportTitle;
    case RouteId::reportLitter: return &L::reportsLitterReportTitle;
    case RouteId::reportExpense: return &L::reportsExpenseReportTitle;
    case RouteId::reportFinancial: return &L::reportsFinancialReportTitle;
    case RouteId::taskNew: return &L::taskFormTitleNew;
    case RouteId::taskEdit: return &L::taskFormTitleEdit;
    default: return &L::routeNotFoundTitle;
    }
}

}  // namespace

QWidget* createRoutePage(const RouteMatch& match, AppContext& context)
{
    switch (match.id) {
    case RouteId::notFound:
        return new NotFoundPage(context, match.location);
    case RouteId::cats: return new CatsScreen(context);
    case RouteId::breeding: return new BreedingScreen(context);
    case RouteId::pregnancy: return new PregnancyScreen(context);
    case RouteId::breedingNew: return new BreedingRecordFormScreen(context, std::nullopt);
    case RouteId::breedingEdit: return new BreedingRecordFormScreen(context, match.param(u"breedingRecordId"_qs));
    case RouteId::breedingDetail: return new BreedingRecordDetailScreen(context, match.param(u"breedingRecordId"_qs));
    case RouteId::setup: return new CatteryProfileScreen(context, true);
    case RouteId::settingsCatteryProfile: return new CatteryProfileScreen(context, false);
    case RouteId::settings: return new SettingsScreen(context);
    case RouteId::about: return new AboutScreen(context);
    case RouteId::aboutLicenses: return new LicensesScreen(context);
    case RouteId::dashboard: return new DashboardScreen(context);
    case RouteId::tasks: return new TasksScreen(context);
    case RouteId::taskNew: return new TaskFormScreen(context, std::nullopt);
    case RouteId::taskEdit: return new TaskFormScreen(context, match.param(u"taskId"_qs));
    case RouteId::reports: return new ReportsScreen(context);
    case RouteId::reportCat: return new CatReportScreen(context);
    case RouteId::reportHealth: return new HealthReportScreen(context);
    case RouteId::reportLitter: return new LitterReportScreen(context, LitterReportScreen::Kind::litter);
    case RouteId::reportExpense: return new LitterReportScreen(context, LitterReportScreen::Kind::expenses);
    case RouteId::reportFinancial: return new FinancialReportScreen(context);
    default:
        return new TitleOnlyPage(context, titleOf(match.id));
    }
}
