#pragma once

#include "domain/genetics/genetic_match.h"
#include "domain/models/genetic_test.h"

#include <QList>

// Pairs every sire test with every dam test of the same gene (names compared trimmed and
// case-insensitively) and lists the outcomes that can be computed, in sire-test order, then
// dam-test order.
QList<GeneticMatch> matchGeneticTests(const QList<GeneticTest>& sireTests, const QList<GeneticTest>& damTests);
