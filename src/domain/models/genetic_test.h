/*
 * Plain record of a gene test, tied to its cat by catId, in which the optional fields tell a
 * missing value from an empty text.
 */
#pragma once

#include "domain/models/genetic_inheritance_pattern.h"
#include "domain/models/genetic_result_status.h"

#include <QDateTime>
#include <QString>

#include <optional>

// One test result of a cat for one gene.
struct GeneticTest {
    QString id = {};
    QString catId = {};
    QString geneName = {};
    QString diseaseOrTraitName = {};
    std::optional<QString> mutationName = {};
    std::optional<QString> variantName = {};
    GeneticInheritancePattern inheritancePattern = GeneticInheritancePattern::unknownOrComplex;
    std::optional<QString> chromosome = {};
    std::optional<QString> laboratory = {};
    // Absent when no test date is given, whereas createdAt and updatedAt are plain values that
    // start as invalid QDateTimes.
    std::optional<QDateTime> testDate = {};
    GeneticResultStatus result = GeneticResultStatus::unknown;
    std::optional<QString> genotypeNotation = {};
    std::optional<QString> certificateNumber = {};
    std::optional<QString> source = {};
    std::optional<QString> interpretationNotes = {};
    QDateTime createdAt = {};
    QDateTime updatedAt = {};
};
