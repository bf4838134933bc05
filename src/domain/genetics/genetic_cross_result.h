#pragma once

#include "domain/models/genetic_result_status.h"

#include <QList>

#include <utility>

// Probabilities of the results of one gene for the kittens of a pairing. Each outcome holds
// only the statuses that occur, in the order they first arise, and sums to 1.
class GeneticCrossResult {
public:
    using Outcome = QList<std::pair<GeneticResultStatus, double>>;

    GeneticCrossResult(Outcome sons, Outcome daughters)
        : _sons(std::move(sons)), _daughters(std::move(daughters))
    {
    }

    const Outcome& sons() const { return _sons; }
    const Outcome& daughters() const { return _daughters; }

private:
    Outcome _sons;
    Outcome _daughters;
};

// The probability of one status in an outcome; 0 when it does not occur.
inline double probabilityOf(const GeneticCrossResult::Outcome& outcome, GeneticResultStatus status)
{
    for (const auto& [s, p] : outcome)
        if (s == status)
            return p;
    return 0.0;
}
