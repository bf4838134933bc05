/*
 * Turns a resolved route into a newly created page. The route id selects the screen class, and the
 * ids in the location are passed on as they came: whether such a record exists is not checked
 * here. Only two values are interpreted, both as enum names: an unknown contract type is dropped
 * and the form still opens, while an unknown legal document leads to the not-found page. Screens
 * that serve both creating and editing are told apart by whether they get a record id.
 */
#include "presentation/route_pages.h"

#include "core/data/app_context.h"
#include "core/navigation/nav_section.h"
#include "l10n/app_localizations.h"
#include "presentation/breeding/breeding_record_detail_screen.h"
#include "presentation/breeding/breeding_record_form_screen.h"
#include "presentation/breeding/breeding_screen.h"
#include "presentation/breeding/pregnancy_screen.h"
#include "presentation/cats/cat_form_screen.h"
#include "presentation/cats/cat_profile_screen.h"
#include "presentation/buyers/buyer_form_screen.h"
#include "presentation/buyers/buyers_screen.h"
#include "presentation/cats/cats_screen.h"
#include "presentation/contracts/contract_form_screen.h"
#include "presentation/contracts/contracts_screen.h"
#include "presentation/financials/financials_screen.h"
#include "presentation/common/not_found_page.h"
#include "presentation/education/education_screen.h"
#include "presentation/legal/legal_document_screen.h"
#include "presentation/legal/legal_screen.h"
#include "presentation/genetics/breed_recommended_tests_screen.h"
#include "presentation/genetics/breeding_compatibility_screen.h"
#include "presentation/genetics/genetic_test_form_screen.h"
#include "presentation/genetics/inheritance_calculator_screen.h"
#include "presentation/health/health_record_form_screen.h"
#include "presentation/health/health_screen.h"
#include "presentation/health/vet_records_screen.h"
#include "presentation/documents/document_form_screen.h"
#include "presentation/documents/documents_screen.h"
#include "presentation/pedigree/pedigree_screen.h"
#include "presentation/pedigree/pedigree_view_screen.h"
#include "presentation/kittens/kitten_form_screen.h"
#include "presentation/kittens/kittens_screen.h"
#include "presentation/litters/expense_form_screen.h"
#include "presentation/litters/litter_detail_screen.h"
#include "presentation/litters/litter_form_screen.h"
#include "presentation/litters/litters_screen.h"
#include "presentation/settings/about_screen.h"
#include "presentation/settings/cattery_profile_screen.h"
#include "presentation/settings/data_screen.h"
#include "presentation/settings/licenses_screen.h"
#include "presentation/settings/settings_screen.h"
#include "presentation/dashboard/dashboard_screen.h"
#include "presentation/tasks/task_form_screen.h"
#include "presentation/tasks/tasks_screen.h"
#include "presentation/reports/cat_report_screen.h"
#include "presentation/reports/expense_report_screen.h"
#include "presentation/reports/financial_report_screen.h"
#include "presentation/reports/health_report_screen.h"
#include "presentation/reports/litter_report_screen.h"
#include "presentation/reports/reports_screen.h"

// A missing name and an unknown one both give nullopt, so the caller cannot tell them apart.
std::optional<ContractType> contractTypeOf(const std::optional<QString>& name)
{
    return name ? enumFromName<ContractType>(*name) : std::nullopt;
}

// Each call makes a new widget and passes it no parent, so the caller has to take ownership. The
// result is not null: an id without a page of its own still yields a NotFoundPage.
QWidget* createRoutePage(const RouteMatch& match, AppContext& context)
{
    // There is no default label, which lets compilers that check enum switches warn about a
    // RouteId added without a case. Each case returns, so nothing runs on into another page.
    switch (match.id) {
    case RouteId::notFound:
        return new NotFoundPage(context, match.location);
    case RouteId::cats: return new CatsScreen(context);
    case RouteId::health: return new HealthScreen(context);
    case RouteId::vetRecords: return new VetRecordsScreen(context);
    // nullopt in place of the record id opens the form for a new record; the cat is still needed,
    // since the record is entered under it.
    case RouteId::catHealthNew: return new HealthRecordFormScreen(context, match.param(u"catId"_qs), std::nullopt);
    case RouteId::catHealthEdit:
        // Owner first, then the record. Both come from match.param, so swapping them would still
        // compile and only show as a wrong lookup. The same holds for the genetic test, expense
        // and kitten forms below.
        return new HealthRecordFormScreen(context, match.param(u"catId"_qs), match.param(u"healthId"_qs));
    case RouteId::geneticsCalculator: return new InheritanceCalculatorScreen(context);
    case RouteId::breedRecommendedTests: return new BreedRecommendedTestsScreen(context, match.param(u"breedId"_qs));
    case RouteId::geneticsCompatibility:
        // Sire first, then dam, both taken from the query and not from the path. The two have the
        // same type, so the compiler would not notice a swap.
        return new BreedingCompatibilityScreen(context, match.queryParam(u"sireId"_qs), match.queryParam(u"damId"_qs));
    case RouteId::catGeneticsNew: return new GeneticTestFormScreen(context, match.param(u"catId"_qs), std::nullopt);
    case RouteId::catGeneticsEdit:
        return new GeneticTestFormScreen(context, match.param(u"catId"_qs), match.param(u"geneticTestId"_qs));
    case RouteId::pedigree: return new PedigreeScreen(context);
    case RouteId::catPedigree: return new PedigreeViewScreen(context, match.param(u"catId"_qs));
    case RouteId::documents: return new DocumentsScreen(context);
    case RouteId::documentNew: return new DocumentFormScreen(context, std::nullopt);
    case RouteId::documentEdit: return new DocumentFormScreen(context, match.param(u"documentId"_qs));
    case RouteId::breeding: return new BreedingScreen(context);
    case RouteId::pregnancy: return new PregnancyScreen(context);
    case RouteId::breedingNew: return new BreedingRecordFormScreen(context, std::nullopt);
    case RouteId::breedingEdit: return new BreedingRecordFormScreen(context, match.param(u"breedingRecordId"_qs));
    case RouteId::breedingDetail: return new BreedingRecordDetailScreen(context, match.param(u"breedingRecordId"_qs));
    // No id is passed, so the constructor's default applies; the edit case below uses the same
    // form with the cat's id.
    case RouteId::catNew: return new CatFormScreen(context);
    case RouteId::catEdit: return new CatFormScreen(context, match.param(u"catId"_qs));
    case RouteId::catDetail: return new CatProfileScreen(context, match.param(u"catId"_qs));
    case RouteId::buyers: return new BuyersScreen(context);
    case RouteId::buyerNew: return new BuyerFormScreen(context, std::nullopt);
    case RouteId::buyerEdit: return new BuyerFormScreen(context, match.param(u"buyerId"_qs));
    case RouteId::financials: return new FinancialsScreen(context);
    case RouteId::contracts: return new ContractsScreen(context);
    case RouteId::contractNew:
        // The leading nullopt stands for the contract id, as nothing is being edited. The other
        // values come from the query. With a type that names no member, contractTypeOf gives
        // nullopt and the form opens without a type from the route.
        return new ContractFormScreen(context, std::nullopt, contractTypeOf(match.queryParam(u"type"_qs)),
                                      match.queryParam(u"kittenId"_qs), match.queryParam(u"buyerId"_qs));
    // Only the id is passed; type, kitten and buyer are left to the constructor's defaults, even
    // if the location has a query.
    case RouteId::contractEdit: return new ContractFormScreen(context, match.param(u"contractId"_qs));
    // First setup and the settings entry share one screen; only the flag differs, true here and
    // false for settings.
    case RouteId::setup: return new CatteryProfileScreen(context, true);
    case RouteId::settingsCatteryProfile: return new CatteryProfileScreen(context, false);
    case RouteId::settings: return new SettingsScreen(context);
    case RouteId::about: return new AboutScreen(context);
    case RouteId::aboutLicenses: return new LicensesScreen(context);
    case RouteId::settingsData: return new DataScreen(context);
    // Two route ids lead to the same page, so the first label deliberately has no return of its
    // own.
    case RouteId::legal:
    case RouteId::legalDocs: return new LegalScreen(context);
    // The braces confine `id` to this case. Without them the later labels would jump past its
    // initialisation, which C++ rejects.
    case RouteId::legalDocument: {
        const auto id = enumFromName<LegalDocumentId>(match.param(u"documentId"_qs));
        // The document name comes from the location and may match no member. This check must stay
        // ahead of the dereference below, which needs a value.
        if (!id)
            return new NotFoundPage(context, match.location);
        return new LegalDocumentScreen(context, *id);
    }
    case RouteId::education: return new EducationScreen(context);
    case RouteId::litters: return new LittersScreen(context);
    // The breeding record comes from the query, not the path, so this form is reached by the same
    // route with or without one.
    case RouteId::litterNew: return new LitterFormScreen(context, std::nullopt, match.queryParam(u"breedingRecordId"_qs));
    case RouteId::litterEdit: return new LitterFormScreen(context, match.param(u"litterId"_qs));
    case RouteId::litterDetail: return new LitterDetailScreen(context, match.param(u"litterId"_qs));
    // An expense is entered under a litter, so the litter id is part of the path even for a new
    // one; the edit case adds the expense id as second argument.
    case RouteId::litterExpenseNew: return new ExpenseFormScreen(context, match.param(u"litterId"_qs));
    case RouteId::litterExpenseEdit:
        return new ExpenseFormScreen(context, match.param(u"litterId"_qs), match.param(u"expenseId"_qs));
    case RouteId::kittens: return new KittensScreen(context);
    case RouteId::litterKittenNew: return new KittenFormScreen(context, match.param(u"litterId"_qs));
    case RouteId::litterKittenEdit:
        return new KittenFormScreen(context, match.param(u"litterId"_qs), match.param(u"kittenId"_qs));
    case RouteId::dashboard: return new DashboardScreen(context);
    case RouteId::tasks: return new TasksScreen(context);
    case RouteId::taskNew: return new TaskFormScreen(context, std::nullopt);
    case RouteId::taskEdit: return new TaskFormScreen(context, match.param(u"taskId"_qs));
    case RouteId::reports: return new ReportsScreen(context);
    // The report pages get nothing but the context, so a route cannot preselect a cat or litter
    // for them.
    case RouteId::reportCat: return new CatReportScreen(context);
    case RouteId::reportHealth: return new HealthReportScreen(context);
    case RouteId::reportLitter: return new LitterReportScreen(context);
    case RouteId::reportExpense: return new ExpenseReportScreen(context);
    case RouteId::reportFinancial: return new FinancialReportScreen(context);
    }
    // Reached only when the id matches no case above, for example a new RouteId not yet listed. It
    // also gives the function a return value on that path.
    return new NotFoundPage(context, match.location);
}
