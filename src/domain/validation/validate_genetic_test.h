#pragma once

#include "domain/models/enum_names.h"
#include "domain/models/genetic_test.h"

#include <QDateTime>
#include <QList>

#include <optional>

// Failed rules, in this order.
KESTOVA_ENUM(GeneticTestValidationError,
             missingGeneName, missingDiseaseOrTraitName, futureTestDate,
             testDateBeforeSubjectBirth);

// The rules the record breaks, in rule order; empty when it may be saved.
// dateOfBirth is that of the record's cat, absent when unknown.
// Date rules compare full date-times with now.
QList<GeneticTestValidationError> validateGeneticTest(const GeneticTest& test,
                                                      const std::optional<QDateTime>& dateOfBirth,
                                                      const QDateTime& now = QDateTime::currentDateTime());
