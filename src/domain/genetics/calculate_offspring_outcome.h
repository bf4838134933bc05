#pragma once

#include "domain/genetics/genetic_cross_result.h"
#include "domain/models/genetic_inheritance_pattern.h"
#include "domain/models/genetic_result_status.h"

#include <optional>

// The expected results of the kittens of a dam and a sire for one gene, or none when the
// pattern is unknown or a parent's result gives no alleles.
std::optional<GeneticCrossResult> calculateOffspringOutcome(GeneticResultStatus dam,
                                                            GeneticInheritancePattern pattern,
                                                            GeneticResultStatus sire);
