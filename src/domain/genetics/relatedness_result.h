#pragma once

#include "domain/genetics/common_ancestor.h"

#include <QList>

// The coefficient of relationship of two cats and the ancestor pairs behind it, nearest first.
class RelatednessResult {
public:
    RelatednessResult(double coefficient, QList<CommonAncestor> commonAncestors)
        : _coefficient(coefficient), _commonAncestors(std::move(commonAncestors))
    {
    }

    double coefficient() const { return _coefficient; }
    const QList<CommonAncestor>& commonAncestors() const { return _commonAncestors; }

private:
    double _coefficient;
    QList<CommonAncestor> _commonAncestors;
};
