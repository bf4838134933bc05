/*
 * Offers a drop-down of all cats and builds a health report for the entry chosen. A live query
 * keeps the entries current through _showCats(), while select() holds the choice in _selection.
 * gather() reads the cats and then the matching records, once each, and leaves the wording to
 * ReportContent::healthReport.
 */
#include "presentation/reports/health_report_screen.h"

#include "core/data/app_context.h"
#include "l10n/app_localizations.h"
#include "presentation/parts/cat_display_name.h"
#include "presentation/parts/drop_down.h"
#include "presentation/reports/parts/report_content.h"
#include "repositories/cat_repository.h"
#include "repositories/health_record_repository.h"
#include "services/async/first_emission.h"
#include "services/async/when_finished.h"

#include <algorithm>

using L = AppLocalizations;
using Report = std::optional<SimpleReportData>;

HealthReportScreen::HealthReportScreen(AppContext& context, QWidget* parent)
    : ReportExportPage(context, &L::reportsHealthReportTitle, parent),
      _chooser(new DropDown),
      _selection(ReportContent::kAllCats)
{
    _chooser->setObjectName(u"reportHealthChooser"_qs);
    _chooser->setLabel(&L::catFormSelectCat);
    // Puts in the entry for all cats before the first list arrives, so the value set next already
    // has an item to match.
    _showCats({});
    _chooser->setValue(_selection);
    setChooser(_chooser);
    connect(_chooser, &DropDown::picked, this,
            [this](const std::optional<QString>& id) { select(id.value_or(ReportContent::kAllCats)); });
    if (CatRepository* cats = AppDataScope::of(context).catRepository)
        _cats = cats->watchAll().listen(this, [this](const QList<Cat>& list) { _showCats(list); });
}

HealthReportScreen::~HealthReportScreen() = default;

void HealthReportScreen::select(const QString& selection)
{
    _selection = selection;
    _chooser->setValue(selection);
}

// Replaces the items only and leaves _selection as it is. The entry for all cats stays first,
// outside the sorting, and cats with equal registered names keep the order they came in.
void HealthReportScreen::_showCats(const QList<Cat>& cats)
{
    QList<Cat> sorted = cats;
    // QString's order is the plain character-code order: capitals before small letters.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Cat& a, const Cat& b) { return a.registeredName < b.registeredName; });
    QList<DropDownItem> items{{ReportContent::kAllCats, &L::reportsAllCats}};
    for (const Cat& cat : sorted)
        items.append({cat.id, UiText::plain(catDisplayName(cat))});
    _chooser->setItems(items);
}

QFuture<Report> HealthReportScreen::gather(std::shared_ptr<const L> l)
{
    auto operation = AsyncOperation<Report>::start();
    const AppDataScope& data = AppDataScope::of(_context);
    CatRepository* cats = data.catRepository;
    HealthRecordRepository* health = data.healthRecordRepository;
    if (!cats || !health) {
        operation->succeed(Report());
        return operation->future();
    }
    // A copy, so that a choice made while the cats are loading does not change which records are
    // read or how the report is labelled.
    const QString selection = _selection;
    // The full cat list is needed even for a single cat, because the report looks up names by id
    // in it.
    whenFinished(firstEmission(cats->watchAll()), operation, [=](const QList<Cat>& allCats) {
        const auto records =
            selection == ReportContent::kAllCats ? health->watchAll() : health->watchForCat(selection);
        whenFinished(firstEmission(records), operation, [=](const QList<HealthRecord>& list) {
            operation->succeed(Report(ReportContent::healthReport(*l, selection, allCats, list)));
        });
    });
    return operation->future();
}
