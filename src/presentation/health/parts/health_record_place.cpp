/*
 * Maps a record type to the one list that shows it, with the visits tab as the place for types
 * that have no list of their own.
 */
#include "presentation/health/parts/health_record_place.h"

HealthRecordPlace healthRecordPlace(HealthRecordType type)
{
    // There is no default label, so a compiler that checks enum switches can report a new type
    // without a case.
    switch (type) {
    case HealthRecordType::laboratoryResult:
    case HealthRecordType::orthopedicExam:
    case HealthRecordType::eyeExam:
    case HealthRecordType::cardiacExam:
        return HealthRecordPlace::screening;
    case HealthRecordType::vaccination:
        return HealthRecordPlace::vetVaccinations;
    case HealthRecordType::deworming:
    case HealthRecordType::parasitePrevention:
        return HealthRecordPlace::vetDewormings;
    case HealthRecordType::veterinaryVisit:
    case HealthRecordType::dentalCare:
    case HealthRecordType::surgery:
    case HealthRecordType::imaging:
    case HealthRecordType::specialistReport:
    case HealthRecordType::other:
        break;
    }
    return HealthRecordPlace::vetVisits;
}
