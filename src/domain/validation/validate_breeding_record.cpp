/*
 * Checks a breeding record rule by rule and appends each broken rule to a list, so the result
 * keeps the order of the enum. No rule stops the later ones: a kittening date before the mating
 * and a negative birth count are both reported.
 */
#include "domain/validation/validate_breeding_record.h"

QList<BreedingRecordValidationError> validateBreedingRecord(const BreedingRecord& record,
    const QDateTime& now)
{
    QList<BreedingRecordValidationError> errors;
    using E = BreedingRecordValidationError;
    if (record.sireId == record.damId)
        errors.append(E::sireIsDam);
    if (record.matingDate > now)
        errors.append(E::futureMatingDate);
    // An absent confirmation date skips the rule. Equal times pass, so a confirmation entered with
    // the mating's own time is accepted.
    if (record.pregnancyConfirmedDate && *record.pregnancyConfirmedDate < record.matingDate)
        errors.append(E::pregnancyConfirmedBeforeMating);
    if (record.pregnancyConfirmedDate && *record.pregnancyConfirmedDate > now)
        errors.append(E::futurePregnancyConfirmedDate);
    if (record.kitteningDate && *record.kitteningDate < record.matingDate)
        errors.append(E::kitteningBeforeMating);
    if (record.kitteningDate && *record.kitteningDate > now)
        errors.append(E::futureKitteningDate);
    if (record.liveBirths && *record.liveBirths < 0)
        errors.append(E::negativeLiveBirths);
    if (record.stillbirths && *record.stillbirths < 0)
        errors.append(E::negativeStillbirths);
    return errors;
}
