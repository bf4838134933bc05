/*
 * Loads a cat's ancestors one lookup at a time into a mutable draft tree, then turns the draft
 * into shared, constant nodes. Each step is given a continuation to run once its subtree is
 * complete, so the sire's whole line is loaded before the dam's, and the last continuation fulfils
 * the promise. The closures share one Load, which keeps the draft, promise and context alive while
 * a step is pending.
 */
#include "domain/genetics/build_pedigree_tree.h"

#include "domain/genetics/async_steps.h"
#include "repositories/cat_repository.h"

#include <QHash>
#include <QSet>

#include <functional>

namespace {

struct DraftNode {
    Cat cat;
    int depth = 0;
    std::unique_ptr<DraftNode> sire;
    std::unique_ptr<DraftNode> dam;
};

struct Load {
    Load(CatRepository& repository, const Cat& cat, int generations)
        : repository(repository), generations(generations), root{cat, 0, nullptr, nullptr}
    {
    }
    // Held by reference, so the repository must outlive the loading.
    CatRepository& repository;
    int generations;
    DraftNode root;
    QPromise<PedigreeTree> promise;
    std::shared_ptr<QObject> context = makeContinuationContext();
};

using Next = std::function<void()>;
using ParentSlot = std::unique_ptr<DraftNode> DraftNode::*;

void loadParents(const std::shared_ptr<Load>& load, DraftNode* node, const QSet<QString>& path, Next done);

// path holds the ids from the start cat down to child.
void loadParent(const std::shared_ptr<Load>& load, DraftNode* child, const std::optional<QString>& parentId,
                ParentSlot slot, const QSet<QString>& path, Next next)
{
    // An id already on the path would close a cycle, so that parent stays empty. The same cat on a
    // different line is still loaded, because each branch extends its own copy of the path.
    if (!parentId || path.contains(*parentId)) {
        next();
        return;
    }
    QSet<QString> parentPath = path;
    parentPath.insert(*parentId);
    QObject* context = load->context.get();
    load->repository.getById(*parentId).then(context, [load, child, slot, parentPath, next](QFuture<std::optional<Cat>> answer) {
        const auto found = resultOrPassFailure(answer, load->promise);
        // The promise is already finished with the failure or cancellation. Not calling next ends
        // the chain, so finish cannot run on it as well.
        if (!found)
            return;
        postStep(load->context.get(), [load, child, slot, parentPath, next, parent = *found] {
            // No cat was found for the id: the slot stays null, which later marks the tree
            // incomplete.
            if (!parent) {
                next();
                return;
            }
            // The draft node stays at this address for as long as load lives, so later steps can
            // hold a raw pointer to it.
            child->*slot = std::make_unique<DraftNode>(DraftNode{*parent, child->depth + 1, nullptr, nullptr});
            loadParents(load, (child->*slot).get(), parentPath, next);
        });
    });
}

void loadParents(const std::shared_ptr<Load>& load, DraftNode* node, const QSet<QString>& path, Next done)
{
    // The start cat has depth 0, so 2 generations load parents and grandparents, and 0 loads
    // nobody.
    if (node->depth >= load->generations) {
        done();
        return;
    }
    loadParent(load, node, node->cat.sireId, &DraftNode::sire, path, [load, node, path, done] {
        loadParent(load, node, node->cat.damId, &DraftNode::dam, path, done);
    });
}

void countOccurrences(const DraftNode& node, int generations, QHash<QString, int>& counts, bool& incomplete)
{
    ++counts[node.cat.id];
    // Nodes at the last depth have no parents loaded by design and are not gaps.
    if (node.depth < generations && (!node.sire || !node.dam))
        incomplete = true;
    if (node.sire)
        countOccurrences(*node.sire, generations, counts, incomplete);
    if (node.dam)
        countOccurrences(*node.dam, generations, counts, incomplete);
}

// Builds the parents first, since a node takes them in its constructor. The counts must be
// complete by then: a cat found on both sides has count 2, and both its nodes get true as the last
// argument.
std::shared_ptr<const PedigreeNode> freeze(const DraftNode& node, const QHash<QString, int>& counts)
{
    return std::make_shared<const PedigreeNode>(node.cat, node.depth,
                                                node.sire ? freeze(*node.sire, counts) : nullptr,
                                                node.dam ? freeze(*node.dam, counts) : nullptr,
                                                counts.value(node.cat.id) > 1);
}

void finish(Load& load)
{
    QHash<QString, int> counts;
    bool incomplete = false;
    countOccurrences(load.root, load.generations, counts, incomplete);
    load.promise.addResult(PedigreeTree(*freeze(load.root, counts), load.generations, incomplete));
    load.promise.finish();
}

} // namespace

QFuture<PedigreeTree> buildPedigreeTree(CatRepository& repository, const Cat& cat, int generations)
{
    auto load = std::make_shared<Load>(repository, cat, generations);
    load->promise.start();
    QFuture<PedigreeTree> result = load->promise.future();
    const QSet<QString> path{cat.id};
    DraftNode* root = &load->root;
    // With no parent to look up, this runs finish at once and the returned future is already
    // finished.
    loadParents(load, root, path, [load] { finish(*load); });
    return result;
}
