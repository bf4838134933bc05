#pragma once

#include "domain/models/cat.h"
#include "domain/models/genetic_test.h"
#include "domain/models/health_record.h"
#include "presentation/health/parts/record_card_model.h"

#include <QHash>

using CatsById = QHash<QString, Cat>;

CatsById catsById(const QList<Cat>& cats);

// The detail a health record card names after the date and the cat.
enum class HealthCardDetail { reason, veterinarian };

// A health record's card: the type as title; the date, "for" the cat's name (when the cat
// is known) and the detail (when not empty) joined by " · ". Only a record whose cat is
// known opens its form.
RecordCard healthRecordCard(const HealthRecord& record, const CatsById& cats, HealthCardDetail detail,
                            const QString& glyph);

// A genetic test's card: the trait as title, the result and "for" the cat's name (when
// known). Only a test whose cat is known opens its form.
RecordCard geneticTestCard(const GeneticTest& test, const CatsById& cats);
