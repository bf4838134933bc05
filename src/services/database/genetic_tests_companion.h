#pragma once

#include "domain/models/genetic_inheritance_pattern.h"
#include "domain/models/genetic_result_status.h"
#include "services/database/companion_value.h"
#include "services/database/table_info.h"

#include <QDateTime>
#include <QString>
#include <optional>

// An insert or update of "genetic_tests": each entry absent (left out) or present.
struct GeneticTestsCompanion {
    Value<QString> id;
    Value<QString> catId;
    Value<QString> geneName;
    Value<QString> diseaseOrTraitName;
    Value<std::optional<QString>> mutationName;
    Value<std::optional<QString>> variantName;
    Value<GeneticInheritancePattern> inheritancePattern;
    Value<std::optional<QString>> chromosome;
    Value<std::optional<QString>> laboratory;
    Value<std::optional<QDateTime>> testDate;
    Value<GeneticResultStatus> result;
    Value<std::optional<QString>> genotypeNotation;
    Value<std::optional<QString>> certificateNumber;
    Value<std::optional<QString>> source;
    Value<std::optional<QString>> interpretationNotes;
    Value<QDateTime> createdAt;
    Value<QDateTime> updatedAt;

    // The entries an insert must give, as plain values; every other entry absent.
    static GeneticTestsCompanion insert(QString id, QString catId, QString geneName, QString diseaseOrTraitName, GeneticInheritancePattern inheritancePattern, GeneticResultStatus result, QDateTime createdAt, QDateTime updatedAt);

    // The present entries in column order, as they are bound. Throws StorageError when
    // a value has no stored form.
    ColumnValues toColumns() const;
    QString toString() const;
};
