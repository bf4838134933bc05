#pragma once

#include "domain/genetics/genetic_cross_result.h"

// The sons' and the daughters' outcomes hold the same statuses, each probability within
// 0.0001 of the other's (exactly 0.0001 apart still counts as the same).
bool sameOutcome(const GeneticCrossResult::Outcome& a, const GeneticCrossResult::Outcome& b);

// The rows of an outcome as the calculator lists them: statuses with a probability above
// zero, highest first, ties in the outcome's order.
GeneticCrossResult::Outcome breakdownRows(const GeneticCrossResult::Outcome& outcome);

// The statuses with a probability above zero, in the outcome's order.
GeneticCrossResult::Outcome occurringRows(const GeneticCrossResult::Outcome& outcome);
