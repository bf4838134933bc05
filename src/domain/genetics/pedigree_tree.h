#pragma once

#include "domain/genetics/pedigree_node.h"

// A cat's loaded ancestry to a requested number of generations.
class PedigreeTree {
public:
    PedigreeTree(PedigreeNode root, int generations, bool isIncomplete)
        : _root(std::move(root)), _generations(generations), _isIncomplete(isIncomplete)
    {
    }

    const PedigreeNode& root() const { return _root; }
    // Ancestor generations requested.
    int generations() const { return _generations; }
    // Some node above the last generation lacks its sire or its dam.
    bool isIncomplete() const { return _isIncomplete; }

private:
    PedigreeNode _root;
    int _generations;
    bool _isIncomplete;
};
