#include "presentation/reports/cat_report_screen.h"

#include "core/data/app_context.h"
#include "domain/genetics/build_pedigree_tree.h"
#include "l10n/app_localizations.h"
#include "presentation/parts/cat_picker.h"
#include "presentation/reports/parts/first_result.h"
#include "presentation/reports/parts/report_content.h"
#include "repositories/cat_repository.h"
#include "repositories/health_record_repository.h"

#include <QPromise>

#include <memory>

using L = AppLocalizations;

CatReportScreen::CatReportScreen(AppContext& context, QWidget* parent)
    : ReportExportPage(context, &L::reportsCatReportTitle, parent), _picker(new CatPicker(context, &L::catFormSelectCat))
{
    _picker->setObjectName(u"reportCatPicker"_qs);
    setChooser(_picker);
    setExportVisible(false);
    connect(_picker, &CatPicker::changed, this, &CatReportScreen::select);
}

void CatReportScreen::select(const std::optional<QString>& catId)
{
    _catId = catId;
    _picker->setSelectedCatId(catId);
    setExportVisible(catId.has_value());
}

QFuture<std::optional<SimpleReportData>> CatReportScreen::gather()
{
    auto promise = std::make_shared<QPromise<std::optional<SimpleReportData>>>();
    promise->start();
    const AppDataScope& data = AppDataScope::of(_context);
    const auto fail = [promise](std::exception_ptr error) {
        promise->setException(error);
        promise->finish();
    };
    if (!_catId || !data.catRepository || !data.healthRecordRepository) {
        promise->addResult(std::nullopt);
        promise->finish();
        return promise->future();
    }
    const QString id = *_catId;
    data.catRepository->getById(id)
        .then(this,
              [this, promise, fail, id, data](const std::optional<Cat>& cat) {
                  if (!cat) {
                      promise->addResult(std::nullopt);
                      promise->finish();
                      return;
                  }
                  firstResult(data.healthRecordRepository->watchForCat(id), this)
                      .then(this,
                            [this, promise, fail, cat, data](const QList<HealthRecord>& records) {
                                buildPedigreeTree(*data.catRepository, *cat, 3)
                                    .then(this,
                                          [promise, cat, records](const PedigreeTree& tree) {
                                              promise->addResult(
                                                  ReportContent::catReport(*L::current(), *cat, records, tree));
                                              promise->finish();
                                          })
                                    .onFailed(this, [fail] { fail(std::current_exception()); });
                            })
                      .onFailed(this, [fail] { fail(std::current_exception()); });
              })
        .onFailed(this, [fail] { fail(std::current_exception()); });
    return promise->future();
}
