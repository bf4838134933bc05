/*
 * Holds what the pages on a single litter share: the picker, the chosen id and the loading of the
 * data. The kind given by the subclass sets the title and decides at the end of gather() which
 * report is built. The reads run one after the other, since the parents' ids come from the litter.
 */
#include "presentation/reports/parts/litter_report_page.h"

#include "core/data/app_context.h"
#include "l10n/app_localizations.h"
#include "presentation/parts/litter_picker.h"
#include "presentation/reports/parts/report_content.h"
#include "repositories/cat_repository.h"
#include "repositories/expense_repository.h"
#include "repositories/kitten_repository.h"
#include "repositories/litter_repository.h"
#include "services/async/first_emission.h"
#include "services/async/when_finished.h"

using L = AppLocalizations;
using Report = std::optional<SimpleReportData>;

namespace {

// Takes the kind as an argument because the base class needs the title before _kind is
// initialised.
UiText titleOf(LitterReportPage::Kind kind)
{
    return kind == LitterReportPage::Kind::litter ? UiText(&L::reportsLitterReportTitle)
                                                  : UiText(&L::reportsExpenseReportTitle);
}

}  // namespace

LitterReportPage::LitterReportPage(AppContext& context, Kind kind, QWidget* parent)
    : ReportExportPage(context, titleOf(kind), parent), _kind(kind), _picker(new LitterPicker(context))
{
    _picker->setObjectName(u"reportLitterPicker"_qs);
    setChooser(_picker);
    setExportVisible(false);
    connect(_picker, &LitterPicker::changed, this, &LitterReportPage::select);
}

// The one place that changes _litterId, so the picker and the visibility of the export follow each
// change.
void LitterReportPage::select(const std::optional<QString>& litterId)
{
    _litterId = litterId;
    _picker->setSelectedLitterId(litterId);
    setExportVisible(litterId.has_value());
}

QFuture<Report> LitterReportPage::gather(std::shared_ptr<const L> l)
{
    auto operation = AsyncOperation<Report>::start();
    const AppDataScope& data = AppDataScope::of(_context);
    LitterRepository* litters = data.litterRepository;
    CatRepository* cats = data.catRepository;
    KittenRepository* kittens = data.kittenRepository;
    ExpenseRepository* expenses = data.expenseRepository;
    // Checks all four repositories whatever the kind, so the lambdas below can use the pointers
    // without further tests.
    if (!_litterId || !litters || !cats || !kittens || !expenses) {
        operation->succeed(Report());
        return operation->future();
    }
    // Local copies keep the lambdas free of members: the report stays on the litter and kind it
    // was started with. The shared l keeps the texts alive until the last step, in the language
    // the caller passed.
    const QString id = *_litterId;
    const Kind kind = _kind;
    whenFinished(litters->getById(id), operation, [=](const std::optional<Litter>& litter) {
        if (!litter) {
            operation->succeed(Report());
            return;
        }
        // Either parent may come back empty; both go on as optionals, and the report is still
        // built.
        whenFinished(cats->getById(litter->damId), operation, [=](const std::optional<Cat>& dam) {
            whenFinished(cats->getById(litter->sireId), operation, [=](const std::optional<Cat>& sire) {
                whenFinished(firstEmission(expenses->watchForLitter(id)), operation, [=](const QList<Expense>& spent) {
                    // The expense report ends here and spares the query for the kittens.
                    if (kind == Kind::expenses) {
                        operation->succeed(Report(ReportContent::expenseReport(*l, *litter, dam, sire, spent)));
                        return;
                    }
                    whenFinished(firstEmission(kittens->watchForLitter(id)), operation, [=](const QList<Kitten>& born) {
                        operation->succeed(Report(ReportContent::litterReport(*l, *litter, dam, sire, born, spent)));
                    });
                });
            });
        });
    });
    return operation->future();
}
