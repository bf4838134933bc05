#pragma once

#include "domain/models/enum_names.h"
#include "domain/models/health_record.h"

#include <QDateTime>
#include <QList>

#include <optional>

// Failed rules, in this order.
KESTOVA_ENUM(HealthRecordValidationError,
             futureDate, dateBeforeSubjectBirth, negativeWeight, invalidDuration);

// The rules the record breaks, in rule order; empty when it may be saved.
// dateOfBirth is that of the record's cat, absent when unknown.
// Date rules compare full date-times with now.
QList<HealthRecordValidationError> validateHealthRecord(const HealthRecord& record,
                                                        const std::optional<QDateTime>& dateOfBirth,
                                                        const QDateTime& now = QDateTime::currentDateTime());
