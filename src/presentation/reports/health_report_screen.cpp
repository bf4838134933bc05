#include "presentation/reports/health_report_screen.h"

#include "core/data/app_context.h"
#include "l10n/app_localizations.h"
#include "presentation/parts/cat_display_name.h"
#include "presentation/parts/drop_down.h"
#include "presentation/reports/parts/first_result.h"
#include "presentation/reports/parts/report_content.h"
#include "repositories/cat_repository.h"
#include "repositories/health_record_repository.h"

#include <QPromise>

#include <algorithm>
#include <memory>

using L = AppLocalizations;

HealthReportScreen::HealthReportScreen(AppContext& context, QWidget* parent)
    : ReportExportPage(context, &L::reportsHealthReportTitle, parent),
      _chooser(new DropDown),
      _selection(ReportContent::kAllCats)
{
    _chooser->setObjectName(u"reportHealthChooser"_qs);
    _chooser->setLabel(&L::catFormSelectCat);
    _showCats({});
    _chooser->setValue(_selection);
    setChooser(_chooser);
    connect(_chooser, &DropDown::picked, this, [this](const std::optional<QString>& id) {
        select(id.value_or(ReportContent::kAllCats));
    });
    if (CatRepository* cats = AppDataScope::of(context).catRepository)
        _cats = cats->watchAll().listen(this, [this](const QList<Cat>& list) { _showCats(list); });
}

HealthReportScreen::~HealthReportScreen() = default;

void HealthReportScreen::select(const QString& selection)
{
    _selection = selection;
    _chooser->setValue(selection);
}

void HealthReportScreen::_showCats(const QList<Cat>& cats)
{
    QList<Cat> sorted = cats;
    // Plain character-code order: capitals before small letters.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Cat& a, const Cat& b) {
        const QStringView x = a.registeredName;
        const QStringView y = b.registeredName;
        return std::lexicographical_compare(x.utf16(), x.utf16() + x.size(), y.utf16(), y.utf16() + y.size());
    });
    QList<DropDownItem> items{{ReportContent::kAllCats, &L::reportsAllCats}};
    for (const Cat& cat : sorted)
        items.append({cat.id, UiText::plain(catDisplayName(cat))});
    _chooser->setItems(items);
}

QFuture<std::optional<SimpleReportData>> HealthReportScreen::gather()
{
    auto promise = std::make_shared<QPromise<std::optional<SimpleReportData>>>();
    promise->start();
    const AppDataScope& data = AppDataScope::of(_context);
    if (!data.catRepository || !data.healthRecordRepository) {
        promise->addResult(std::nullopt);
        promise->finish();
        return promise->future();
    }
    const auto fail = [promise] {
        promise->setException(std::current_exception());
        promise->finish();
    };
    const QString selection = _selection;
    firstResult(data.catRepository->watchAll(), this)
        .then(this,
              [this, promise, fail, selection, data](const QList<Cat>& cats) {
                  const auto records = selection == ReportContent::kAllCats
                                           ? data.healthRecordRepository->watchAll()
                                           : data.healthRecordRepository->watchForCat(selection);
                  firstResult(records, this)
                      .then(this,
                            [promise, selection, cats](const QList<HealthRecord>& list) {
                                promise->addResult(ReportContent::healthReport(*L::current(), selection, cats, list));
                                promise->finish();
                            })
                      .onFailed(this, fail);
              })
        .onFailed(this, fail);
    return promise->future();
}
