#pragma once

#include "domain/genetics/genetic_match.h"
#include "domain/genetics/relatedness_result.h"
#include "domain/models/cat.h"

#include <QFuture>
#include <QList>

#include <optional>

class CatRepository;
class GeneticTestRepository;
class QObject;

// What the compatibility screen shows for one pairing.
struct CompatibilityData {
    Cat sire;
    Cat dam;
    double coi = 0;  // advanced coefficient of inbreeding of the kittens
    RelatednessResult relatedness{0, {}};
    double sireDiversity = 1;
    double damDiversity = 1;
    QList<GeneticMatch> matches;
};

// Reads the sire and the dam, their six-generation pedigrees and their genetic tests and
// computes the pairing's figures with the domain's functions. None when either cat is not
// found. Each cat is read from the store once per computation. Continuations run on
// `context`'s thread and stop when it is gone; the repositories must outlive the result.
QFuture<std::optional<CompatibilityData>> loadCompatibility(QObject* context, CatRepository& cats,
                                                            GeneticTestRepository& tests, const QString& sireId,
                                                            const QString& damId);
