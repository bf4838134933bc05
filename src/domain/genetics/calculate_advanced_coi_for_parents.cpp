/*
 * Computes inbreeding with Wright's correction for inbred ancestors. The pairs from
 * independentPathPairs are first folded into one pathSum per common ancestor; step then loads each
 * ancestor's own pedigree and adds pathSum * (1 + its COI). One shared Calculation carries the
 * state from step to step, held by the continuation that runs next.
 */
#include "domain/genetics/calculate_advanced_coi_for_parents.h"

#include "domain/genetics/async_steps.h"
#include "domain/genetics/build_pedigree_tree.h"
#include "domain/genetics/calculate_basic_coi.h"
#include "domain/genetics/independent_path_pairs.h"

#include <QList>

#include <cmath>

namespace {

constexpr int ancestorGenerations = 6;

struct AncestorShare {
    Cat cat;
    // The sum of 0.5^(a + b + 1) over the ancestor's pairs that count.
    double pathSum = 0.0;
};

struct Calculation {
    Calculation(CatRepository& repository, QList<AncestorShare> shares)
        : repository(repository), shares(std::move(shares))
    {
    }
    CatRepository& repository;
    QList<AncestorShare> shares;
    // Index of the share being loaded. It moves on only after that share has been added to sum, so
    // the continuation reads the same entry that step asked for.
    qsizetype next = 0;
    double sum = 0.0;
    QPromise<double> promise;
    std::shared_ptr<QObject> context = makeContinuationContext();
};

void step(const std::shared_ptr<Calculation>& calc)
{
    // Without common ancestors this holds on the first call, and the result is 0.
    if (calc->next == calc->shares.size()) {
        calc->promise.addResult(calc->sum);
        calc->promise.finish();
        return;
    }
    const AncestorShare& share = calc->shares.at(calc->next);
    buildPedigreeTree(calc->repository, share.cat, ancestorGenerations)
        .then(calc->context.get(), [calc](QFuture<PedigreeTree> answer) {
            const auto tree = resultOrPassFailure(answer, calc->promise);
            if (!tree)
                return;
            const double ancestorCoi = calculateBasicCoi(tree->root());
            calc->sum += calc->shares.at(calc->next).pathSum * (1.0 + ancestorCoi);
            ++calc->next;
            postStep(calc->context.get(), [calc] { step(calc); });
        });
}

} // namespace

QFuture<double> calculateAdvancedCoiForParents(CatRepository& repository, const PedigreeNode& damRoot,
                                               const PedigreeNode& sireRoot)
{
    const AncestorPaths sireSide = collectAncestorPaths(sireRoot);
    QList<AncestorShare> shares;
    QString current;
    for (const AncestorPathPair& pair : independentPathPairs(sireSide, collectAncestorPaths(damRoot))) {
        // Pairs of one ancestor arrive next to each other, so a change of id starts a new share.
        // The isEmpty test makes the first pair open one, which keeps last() below valid.
        if (shares.isEmpty() || pair.ancestorId != current) {
            current = pair.ancestorId;
            shares.append(AncestorShare{sireSide.byId.value(current).first().cat, 0.0});
        }
        // Depths 1 and 1 add 0.5^3 = 0.125.
        shares.last().pathSum += std::pow(0.5, pair.first.depth + pair.second.depth + 1);
    }
    auto calc = std::make_shared<Calculation>(repository, std::move(shares));
    // Must come before step, which adds the result and finishes within the same call when there
    // are no shares.
    calc->promise.start();
    QFuture<double> result = calc->promise.future();
    step(calc);
    return result;
}
