/*
 * Checks a health record's date against now and, when known, the cat's birth, then its optional
 * weight and duration. Broken rules are collected in enum order.
 */
#include "domain/validation/validate_health_record.h"

QList<HealthRecordValidationError> validateHealthRecord(const HealthRecord& record,
                                                        const std::optional<QDateTime>& dateOfBirth,
                                                        const QDateTime& now)
{
    QList<HealthRecordValidationError> errors;
    if (record.date > now)
        errors.append(HealthRecordValidationError::futureDate);
    if (dateOfBirth && record.date < *dateOfBirth)
        errors.append(HealthRecordValidationError::dateBeforeSubjectBirth);
    // Zero is refused along with negative weights, whereas a duration of 0 days below is accepted.
    if (record.weightKg && *record.weightKg <= 0.0)
        errors.append(HealthRecordValidationError::negativeWeight);
    if (record.durationDays && *record.durationDays < 0)
        errors.append(HealthRecordValidationError::invalidDuration);
    return errors;
}
