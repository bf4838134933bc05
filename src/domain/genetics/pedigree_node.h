#pragma once

#include "domain/models/cat.h"

#include <memory>

// One occurrence of a cat in a pedigree. Parents are shared, immutable subtrees.
class PedigreeNode {
public:
    PedigreeNode(Cat cat, int depth, std::shared_ptr<const PedigreeNode> sire,
                 std::shared_ptr<const PedigreeNode> dam, bool isDuplicate)
        : _cat(std::move(cat)), _depth(depth), _sire(std::move(sire)), _dam(std::move(dam)),
          _isDuplicate(isDuplicate)
    {
    }

    const Cat& cat() const { return _cat; }
    // Generations from the tree's start cat, which is at 0.
    int depth() const { return _depth; }
    // Null when the parent is unknown, not stored, already on the path, or beyond the last generation.
    const PedigreeNode* sire() const { return _sire.get(); }
    const PedigreeNode* dam() const { return _dam.get(); }
    // The same cat occurs more than once in the whole tree.
    bool isDuplicate() const { return _isDuplicate; }

private:
    Cat _cat;
    int _depth;
    std::shared_ptr<const PedigreeNode> _sire;
    std::shared_ptr<const PedigreeNode> _dam;
    bool _isDuplicate;
};
