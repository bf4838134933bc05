/*
 * Compares and filters cross outcomes, which are lists of status and probability pairs.
 * breakdownRows() builds on occurringRows() and only adds the sorting.
 */
#include "presentation/genetics/parts/outcome_rows.h"

#include <algorithm>
#include <cmath>

bool sameOutcome(const GeneticCrossResult::Outcome& a, const GeneticCrossResult::Outcome& b)
{
    // With equal sizes and no status listed twice, looking up each entry of a in b is enough.
    // Order does not matter, and two empty outcomes are the same.
    if (a.size() != b.size())
        return false;
    for (const auto& [status, probability] : a) {
        const auto other = std::find_if(b.cbegin(), b.cend(), [&](const auto& entry) { return entry.first == status; });
        // A little slack, so that a difference of exactly 0.0001 in decimal is not lost to
        // its binary form.
        if (other == b.cend() || std::abs(other->second - probability) > 0.0001 + 1e-12)
            return false;
    }
    return true;
}

GeneticCrossResult::Outcome occurringRows(const GeneticCrossResult::Outcome& outcome)
{
    GeneticCrossResult::Outcome rows;
    for (const auto& entry : outcome)
        if (entry.second > 0)
            rows.append(entry);
    return rows;
}

GeneticCrossResult::Outcome breakdownRows(const GeneticCrossResult::Outcome& outcome)
{
    GeneticCrossResult::Outcome rows = occurringRows(outcome);
    // Clear 0.25, carrier 0.5, affected 0.25 becomes carrier, clear, affected: the stable sort
    // keeps clear before affected.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& x, const auto& y) { return x.second > y.second; });
    return rows;
}
