/*
 * Lets the user pick one cat and builds its report for export. The picker's choice goes through
 * select() into _catId, and gather() then reads the cat, its health records and its pedigree one
 * after the other before it hands all three to ReportContent::catReport.
 */
#include "presentation/reports/cat_report_screen.h"

#include "core/data/app_context.h"
#include "domain/genetics/build_pedigree_tree.h"
#include "l10n/app_localizations.h"
#include "presentation/parts/cat_picker.h"
#include "presentation/reports/parts/report_content.h"
#include "repositories/cat_repository.h"
#include "repositories/health_record_repository.h"
#include "services/async/first_emission.h"
#include "services/async/when_finished.h"

using L = AppLocalizations;
using Report = std::optional<SimpleReportData>;

CatReportScreen::CatReportScreen(AppContext& context, QWidget* parent)
    : ReportExportPage(context, &L::reportsCatReportTitle, parent), _picker(new CatPicker(context, &L::catFormSelectCat))
{
    _picker->setObjectName(u"reportCatPicker"_qs);
    setChooser(_picker);
    setExportVisible(false);
    connect(_picker, &CatPicker::changed, this, &CatReportScreen::select);
}

// Serves the picker's signal as well as direct callers, so it also writes the choice back to the
// picker. Clearing the choice hides the export again.
void CatReportScreen::select(const std::optional<QString>& catId)
{
    _catId = catId;
    _picker->setSelectedCatId(catId);
    setExportVisible(catId.has_value());
}

QFuture<Report> CatReportScreen::gather(std::shared_ptr<const L> l)
{
    auto operation = AsyncOperation<Report>::start();
    const AppDataScope& data = AppDataScope::of(_context);
    CatRepository* cats = data.catRepository;
    HealthRecordRepository* health = data.healthRecordRepository;
    if (!_catId || !cats || !health) {
        operation->succeed(Report());
        return operation->future();
    }
    // Copied, like the repository pointers, so that the nested lambdas use no member and a new
    // choice made meanwhile cannot mix two cats.
    const QString id = *_catId;
    whenFinished(cats->getById(id), operation, [=](const std::optional<Cat>& cat) {
        if (!cat) {
            // An id without a cat ends as an empty report, the same answer as no choice.
            operation->succeed(Report());
            return;
        }
        whenFinished(firstEmission(health->watchForCat(id)), operation, [=](const QList<HealthRecord>& records) {
            // Three generations asked for; the report names two.
            whenFinished(buildPedigreeTree(*cats, *cat, 3), operation, [=](const PedigreeTree& tree) {
                operation->succeed(Report(ReportContent::catReport(*l, *cat, records, tree)));
            });
        });
    });
    return operation->future();
}
