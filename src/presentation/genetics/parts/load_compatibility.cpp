/*
 * Computes the figures of one pairing as a chain of asynchronous steps, each started by the one
 * before. The order is sire, dam, sire's pedigree, dam's pedigree, inbreeding coefficient, sire's
 * tests, dam's tests, and then finish() derives the remaining values. The steps share one Run,
 * which collects the intermediate results and owns the promise behind the returned future. A step
 * that yields no value ends the chain through Run::fail().
 */
#include "presentation/genetics/parts/load_compatibility.h"

#include "domain/genetics/build_pedigree_tree.h"
#include "domain/genetics/calculate_advanced_coi_for_parents.h"
#include "domain/genetics/calculate_pedigree_diversity.h"
#include "domain/genetics/calculate_relatedness.h"
#include "domain/genetics/match_genetic_tests.h"
#include "presentation/genetics/parts/caching_cat_repository.h"
#include "repositories/genetic_test_repository.h"

#include <QMetaObject>
#include <QPromise>

#include <functional>
#include <memory>

namespace {

// Both pedigrees are built to this same depth.
constexpr int kGenerations = 6;

using Answer = QPromise<std::optional<CompatibilityData>>;

// One computation's state, kept alive by the steps that still run.
struct Run {
    // If the last holder drops the Run before finish() is called, QPromise's destructor cancels
    // the future, so a waiting reader is still released.
    std::shared_ptr<Answer> answer;
    std::shared_ptr<CachingCatRepository> cats;
    // The Run does not own this repository or the context, so both are plain pointers.
    GeneticTestRepository* tests = nullptr;
    QObject* context = nullptr;
    QString sireId;
    QString damId;
    // Empty until their step has run; finish() dereferences these two and both trees without
    // checking.
    std::optional<Cat> sire;
    std::optional<Cat> dam;
    std::optional<PedigreeTree> sireTree;
    std::optional<PedigreeTree> damTree;
    double coi = 0;
    QList<GeneticTest> sireTests;

    // Ends the run without a result. A null error stands for a step that was cancelled, and then
    // the future finishes with neither a value nor an exception, so a reader should check
    // resultCount() before result().
    void fail(std::exception_ptr error)
    {
        if (error)
            answer->setException(error);
        answer->finish();
    }
    void finishWith(std::optional<CompatibilityData> data)
    {
        // An empty optional is still a result: it says that a cat was not found, which differs
        // from a failed run.
        answer->addResult(std::move(data));
        answer->finish();
    }
};

// Continues with the value of a finished future, or ends the run with its failure.
template <class T>
void next(const std::shared_ptr<Run>& run, QFuture<T> future, std::function<void(const T&)> step)
{
    // The continuation takes the future and not its value, so that it also runs after a failure.
    future.then(run->context, [run, step = std::move(step)](QFuture<T> done) {
        if (done.resultCount() > 0) {
            step(done.result());
            return;
        }
        try {
            // Rethrows the exception stored in the future; when there is none, the step was
            // cancelled.
            done.waitForFinished();
            run->fail(nullptr);
        } catch (...) {
            run->fail(std::current_exception());
        }
    });
}

// The first list a watched query delivers.
void firstTests(const std::shared_ptr<Run>& run, const QString& catId,
                std::function<void(const QList<GeneticTest>&)> step)
{
    // Both are shared with the callbacks, which outlive this function. The subscription is filled
    // only when listen() returns, and the queued cancel reads it later, so a delivery made during
    // listen() is handled too.
    auto subscription = std::make_shared<Subscription>();
    auto taken = std::make_shared<bool>(false);
    *subscription = run->tests->watchForCat(catId).listen(
        run->context,
        [run, subscription, taken, step](const QList<GeneticTest>& tests) {
            // Later deliveries or errors are ignored, as running the step again would finish the
            // promise twice.
            if (std::exchange(*taken, true))
                return;
            // Dropped after this delivery, outside the query's own callback.
            QMetaObject::invokeMethod(run->context, [subscription] { subscription->cancel(); }, Qt::QueuedConnection);
            step(tests);
        },
        [run, subscription, taken](std::exception_ptr error) {
            if (std::exchange(*taken, true))
                return;
            QMetaObject::invokeMethod(run->context, [subscription] { subscription->cancel(); }, Qt::QueuedConnection);
            run->fail(error);
        });
}

// The last step, run once everything before it is stored in the Run. The dam's tests come as an
// argument because nothing after this needs them.
void finish(const std::shared_ptr<Run>& run, const QList<GeneticTest>& damTests)
{
    CompatibilityData data{
        .sire = *run->sire,
        .dam = *run->dam,
        .coi = run->coi,
        .relatedness = calculateRelatedness(run->sireTree->root(), run->damTree->root()),
        .sireDiversity = calculatePedigreeDiversity(*run->sireTree),
        .damDiversity = calculatePedigreeDiversity(*run->damTree),
        .matches = matchGeneticTests(run->sireTests, damTests),
    };
    run->finishWith(std::move(data));
}

}  // namespace

QFuture<std::optional<CompatibilityData>> loadCompatibility(QObject* context, CatRepository& cats,
                                                            GeneticTestRepository& tests, const QString& sireId,
                                                            const QString& damId)
{
    auto run = std::make_shared<Run>();
    run->answer = std::make_shared<Answer>();
    run->answer->start();
    // The same caching repository serves the parent lookups, both pedigrees and the coefficient,
    // so ancestors shared by the two sides are not read again.
    run->cats = CachingCatRepository::create(cats);
    run->tests = &tests;
    run->context = context;
    run->sireId = sireId;
    run->damId = damId;
    QFuture<std::optional<CompatibilityData>> result = run->answer->future();

    next<std::optional<Cat>>(run, run->cats->getById(sireId), [run](const std::optional<Cat>& sire) {
        // The dam is looked up even when the sire was not found; both answers are judged together
        // in the next step.
        next<std::optional<Cat>>(run, run->cats->getById(run->damId), [run, sire](const std::optional<Cat>& dam) {
            if (!sire || !dam) {
                run->finishWith(std::nullopt);
                return;
            }
            run->sire = sire;
            run->dam = dam;
            next<PedigreeTree>(run, buildPedigreeTree(*run->cats, *sire, kGenerations), [run](const PedigreeTree& s) {
                run->sireTree = s;
                next<PedigreeTree>(run, buildPedigreeTree(*run->cats, *run->dam, kGenerations), [run](const PedigreeTree& d) {
                    run->damTree = d;
                    const QFuture<double> coi =
                        calculateAdvancedCoiForParents(*run->cats, run->damTree->root(), run->sireTree->root());
                    next<double>(run, coi, [run](const double& value) {
                        run->coi = value;
                        firstTests(run, run->sire->id, [run](const QList<GeneticTest>& sireTests) {
                            run->sireTests = sireTests;
                            firstTests(run, run->dam->id, [run](const QList<GeneticTest>& damTests) { finish(run, damTests); });
                        });
                    });
                });
            });
        });
    });
    return result;
}
