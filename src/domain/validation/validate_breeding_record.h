#pragma once

#include "domain/models/enum_names.h"
#include "domain/models/breeding_record.h"

#include <QDateTime>
#include <QList>

// Failed rules, in this order.
KESTOVA_ENUM(BreedingRecordValidationError,
             sireIsDam, futureMatingDate, pregnancyConfirmedBeforeMating,
             futurePregnancyConfirmedDate, kitteningBeforeMating, futureKitteningDate,
             negativeLiveBirths, negativeStillbirths);

// The rules the record breaks, in rule order; empty when it may be saved.
// Date rules compare full date-times with now.
QList<BreedingRecordValidationError> validateBreedingRecord(const BreedingRecord& record,
    const QDateTime& now = QDateTime::currentDateTime());
