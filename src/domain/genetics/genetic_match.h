#pragma once

#include "domain/genetics/genetic_cross_result.h"

#include <QString>

// The expected outcome of a planned pairing for one gene both cats were tested for.
class GeneticMatch {
public:
    GeneticMatch(QString traitName, GeneticCrossResult outcome)
        : _traitName(std::move(traitName)), _outcome(std::move(outcome))
    {
    }

    // The disease or trait named by the sire's test.
    const QString& traitName() const { return _traitName; }
    const GeneticCrossResult& outcome() const { return _outcome; }

private:
    QString _traitName;
    GeneticCrossResult _outcome;
};
