/*
 * Builds either the full report of one litter or its expenses alone, depending on _kind. The
 * picker's choice reaches _litterId through select(), and gather() then runs a chain of reads:
 * litter, dam, sire, expenses and, for the full report, kittens. One shared promise carries the
 * outcome of the whole chain.
 */
#include "presentation/reports/litter_report_screen.h"

#include "core/data/app_context.h"
#include "l10n/app_localizations.h"
#include "presentation/parts/litter_picker.h"
#include "presentation/reports/parts/first_result.h"
#include "presentation/reports/parts/report_content.h"
#include "repositories/cat_repository.h"
#include "repositories/expense_repository.h"
#include "repositories/kitten_repository.h"
#include "repositories/litter_repository.h"

#include <QPromise>

#include <memory>

using L = AppLocalizations;

namespace {

// A free function of the kind, because the title is needed for the base class, which is
// constructed before _kind is set.
UiText titleOf(LitterReportScreen::Kind kind)
{
    return kind == LitterReportScreen::Kind::litter ? UiText(&L::reportsLitterReportTitle)
                                                    : UiText(&L::reportsExpenseReportTitle);
}

}  // namespace

LitterReportScreen::LitterReportScreen(AppContext& context, Kind kind, QWidget* parent)
    : ReportExportPage(context, titleOf(kind), parent), _kind(kind), _picker(new LitterPicker(context))
{
    _picker->setObjectName(u"reportLitterPicker"_qs);
    setChooser(_picker);
    setExportVisible(false);
    connect(_picker, &LitterPicker::changed, this, &LitterReportScreen::select);
}

// Keeps the stored id, the picker and the export control in step; without a litter there is
// nothing to export, so the control is hidden.
void LitterReportScreen::select(const std::optional<QString>& litterId)
{
    _litterId = litterId;
    _picker->setSelectedLitterId(litterId);
    setExportVisible(litterId.has_value());
}

QFuture<std::optional<SimpleReportData>> LitterReportScreen::gather()
{
    // QPromise cannot be copied, yet each step and each failure handler needs it, hence the shared
    // pointer. Each path through the chain has to finish it, or the caller's future would stay
    // open.
    auto promise = std::make_shared<QPromise<std::optional<SimpleReportData>>>();
    promise->start();
    const AppDataScope& data = AppDataScope::of(_context);
    if (!_litterId || !data.litterRepository || !data.catRepository || !data.expenseRepository ||
        !data.kittenRepository) {
        // Nothing chosen or a repository missing: the future is returned already finished, with no
        // report in it.
        promise->addResult(std::nullopt);
        promise->finish();
        return promise->future();
    }
    // Meant for use inside onFailed, where the exception is being handled and
    // std::current_exception() can therefore fetch it.
    const auto fail = [promise] {
        promise->setException(std::current_exception());
        promise->finish();
    };
    // The id and the kind are copied because the chain goes on after this method returns, when the
    // user may already have picked another litter.
    const QString id = *_litterId;
    const Kind kind = _kind;
    // The inner futures are not returned from their handlers, so a failure inside does not travel
    // outwards. That is why each level has its own onFailed: a failed read of the sire, say, is
    // reported by the handler on that read and not by the one on the litter.
    data.litterRepository->getById(id)
        .then(this, [this, promise, fail, id, kind, data](const std::optional<Litter>& litter) {
            if (!litter) {
                promise->addResult(std::nullopt);
                promise->finish();
                return;
            }
            data.catRepository->getById(litter->damId)
                .then(this, [this, promise, fail, id, kind, data, litter](const std::optional<Cat>& dam) {
                    data.catRepository->getById(litter->sireId)
                        .then(this, [this, promise, fail, id, kind, data, litter, dam](const std::optional<Cat>& sire) {
                            firstResult(data.expenseRepository->watchForLitter(id), this)
                                .then(this, [this, promise, fail, id, kind, data, litter, dam,
                                             sire](const QList<Expense>& expenses) {
                                    // The expense report is complete at this point, so the kittens
                                    // are not read for it.
                                    if (kind == Kind::expenses) {
                                        promise->addResult(
                                            ReportContent::expenseReport(*L::current(), *litter, dam, sire, expenses));
                                        promise->finish();
                                        return;
                                    }
                                    firstResult(data.kittenRepository->watchForLitter(id), this)
                                        .then(this, [promise, litter, dam, sire, expenses](const QList<Kitten>& kittens) {
                                            promise->addResult(ReportContent::litterReport(*L::current(), *litter, dam,
                                                                                           sire, kittens, expenses));
                                            promise->finish();
                                        })
                                        .onFailed(this, fail);
                                })
                                .onFailed(this, fail);
                        })
                        .onFailed(this, fail);
                })
                .onFailed(this, fail);
        })
        .onFailed(this, fail);
    return promise->future();
}
