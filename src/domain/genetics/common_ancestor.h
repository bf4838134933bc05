#pragma once

#include "domain/models/cat.h"

// An occurrence of one cat in the first tree paired with an occurrence in the second.
class CommonAncestor {
public:
    CommonAncestor(Cat cat, int sireSideDepth, int damSideDepth)
        : _cat(std::move(cat)), _sireSideDepth(sireSideDepth), _damSideDepth(damSideDepth)
    {
    }

    const Cat& cat() const { return _cat; }
    int sireSideDepth() const { return _sireSideDepth; }
    int damSideDepth() const { return _damSideDepth; }

private:
    Cat _cat;
    int _sireSideDepth;
    int _damSideDepth;
};
