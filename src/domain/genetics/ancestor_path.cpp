/*
 * Walks a pedigree depth first and records a path at each node, so a cat reached through several
 * lines has several entries under its id.
 */
#include "domain/genetics/ancestor_path.h"

namespace {

void collect(const PedigreeNode& node, int depth, QStringList& line, AncestorPaths& out)
{
    const QString& id = node.cat().id;
    // The whole walk shares this list: each call removes its own id before returning, and stored
    // paths are copies.
    line.append(id);
    auto it = out.byId.find(id);
    if (it == out.byId.end()) {
        out.order.append(id);
        it = out.byId.insert(id, {});
    }
    // Used before the recursion, whose inserts may invalidate the iterator.
    it->append(AncestorPath{node.cat(), depth, line});
    if (const PedigreeNode* sire = node.sire())
        collect(*sire, depth + 1, line, out);
    if (const PedigreeNode* dam = node.dam())
        collect(*dam, depth + 1, line, out);
    line.removeLast();
}

} // namespace

AncestorPaths collectAncestorPaths(const PedigreeNode& start)
{
    AncestorPaths out;
    QStringList line;
    collect(start, 0, line, out);
    return out;
}
