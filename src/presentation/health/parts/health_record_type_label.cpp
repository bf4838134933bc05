/*
 * Turns a record type into its text from the catalog passed in, so a caller that keeps the type
 * instead of the text can resolve it again after a language switch.
 */
#include "presentation/health/parts/health_record_type_label.h"

#include "l10n/app_localizations.h"

QString healthRecordTypeLabel(const AppLocalizations& l, HealthRecordType type)
{
    // Without a default label, a compiler that checks enum switches can point out a new type that
    // has no text here.
    switch (type) {
    case HealthRecordType::veterinaryVisit: return l.healthTypeVeterinaryVisit();
    case HealthRecordType::vaccination: return l.healthTypeVaccination();
    case HealthRecordType::deworming: return l.healthTypeDeworming();
    case HealthRecordType::parasitePrevention: return l.healthTypeParasitePrevention();
    case HealthRecordType::dentalCare: return l.healthTypeDentalCare();
    case HealthRecordType::surgery: return l.healthTypeSurgery();
    case HealthRecordType::laboratoryResult: return l.healthTypeLaboratoryResult();
    case HealthRecordType::imaging: return l.healthTypeImaging();
    case HealthRecordType::specialistReport: return l.healthTypeSpecialistReport();
    case HealthRecordType::orthopedicExam: return l.healthTypeOrthopedicExam();
    case HealthRecordType::eyeExam: return l.healthTypeEyeExam();
    case HealthRecordType::cardiacExam: return l.healthTypeCardiacExam();
    case HealthRecordType::other: return l.healthTypeOther();
    }
    // Covers a value outside the enumerators, which would otherwise run off the end of the
    // function.
    return l.healthTypeOther();
}
