/*
 * Compares two records of one type and returns the names of the fields that differ, an empty list
 * meaning equal. The differences overloads list the fields of each type and leave each comparison
 * to record_compare::same, which is overloaded for values that need more than ==. listDifferences
 * builds on them for whole lists and then for all record kinds, adding the list's key and the
 * index to each field name. A field is compared only if it is listed here, so a new model field
 * has to be added by hand.
 */
#pragma once

#include "domain/models/breed.h"
#include "services/backup/record_lists.h"

#include <QDateTime>
#include <QStringList>

#include <optional>

// Field-by-field comparison of records: the names of the fields that differ, so that a
// failing expectation says which ones.
//
//     EXPECT_EQ(differences(restored, original), QStringList{});

namespace record_compare {

// The fallback for types with a usable ==. The more specific overloads below win over it.
template <class T>
bool same(const T& a, const T& b)
{
    return a == b;
}

// Two invalid times are equal, and an invalid one never equals a valid one. Valid times are
// compared as instants in milliseconds, so 12:00 UTC equals 13:00 at UTC+1.
inline bool same(const QDateTime& a, const QDateTime& b)
{
    return a.isValid() == b.isValid() && (!a.isValid() || a.toMSecsSinceEpoch() == b.toMSecsSinceEpoch());
}

inline bool same(const LocalizedText& a, const LocalizedText& b)
{
    return a.en == b.en && a.fr == b.fr && a.es == b.es && a.de == b.de && a.it == b.it;
}

inline bool same(const RegistryRecognition& a, const RegistryRecognition& b)
{
    return a.tica == b.tica && a.cfa == b.cfa && a.fife == b.fife && a.gccf == b.gccf && a.wcf == b.wcf;
}

// Compares the bounds exactly, without tolerance.
template <class T>
bool same(const ValueRange<T>& a, const ValueRange<T>& b)
{
    return a.minimum == b.minimum && a.maximum == b.maximum;
}

inline bool same(const RecommendedHealthTest& a, const RecommendedHealthTest& b)
{
    return same(a.name, b.name) && a.category == b.category && a.source == b.source;
}

// Two empty values are equal, and an empty one differs from any set one. Once has_value agrees and
// a is set, b is set too, so both can be dereferenced. The values go back through same, so an
// optional date is compared as an instant.
template <class T>
bool same(const std::optional<T>& a, const std::optional<T>& b)
{
    return a.has_value() == b.has_value() && (!a || same(*a, *b));
}

// The date goes through same, while the weight must match exactly: no rounding is allowed for.
inline bool same(const WeightEntry& a, const WeightEntry& b)
{
    return same(a.date, b.date) && a.weightKg == b.weightKg && a.notes == b.notes;
}

inline bool same(const HealthAttachment& a, const HealthAttachment& b)
{
    return a.label == b.label && a.filePath == b.filePath;
}

// Order counts: the same elements in another order are different. Overloads for element types must
// be declared above this template, because the call inside it doesn't find later ones in this
// namespace; an element type would then fall back to ==, or fail to compile without one.
template <class T>
bool same(const QList<T>& a, const QList<T>& b)
{
    // Checked first, as the loop indexes both lists by the length of a.
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (!same(a[i], b[i]))
            return false;
    return true;
}

// Walks the axes that enumMembers gives instead of naming them, comparing rating and notes of
// each, and the general notes last.
inline bool same(const TemperamentProfile& a, const TemperamentProfile& b)
{
    for (TemperamentAxis axis : enumMembers<TemperamentAxis>())
        if (a.observation(axis).rating != b.observation(axis).rating || a.observation(axis).notes != b.observation(axis).notes)
            return false;
    return a.generalNotes == b.generalNotes;
}

// Works like the temperament comparison, with a status and notes for each concern.
inline bool same(const WelfareReviewProfile& a, const WelfareReviewProfile& b)
{
    for (WelfareConcern concern : enumMembers<WelfareConcern>())
        if (a.flag(concern).status != b.flag(concern).status || a.flag(concern).notes != b.flag(concern).notes)
            return false;
    return a.generalNotes == b.generalNotes;
}

} // namespace record_compare

// Expects a, b and out in the surrounding function. The field name is used twice, as a member and
// as text, so the reported name can't drift from the field compared. It expands to a bare if
// without a semicolon, so the caller adds one, and an else after it would attach to this if.
#define KESTOVA_FIELD(name)                                  \
    if (!record_compare::same(a.name, b.name))               \
        out << QStringLiteral(#name)

// Names come out in the order listed here. A cat whose sire link was cleared and whose timestamp
// was renewed gives "sireId", "updatedAt".
inline QStringList differences(const Cat& a, const Cat& b)
{
    QStringList out;
    KESTOVA_FIELD(id); KESTOVA_FIELD(registeredName); KESTOVA_FIELD(callName); KESTOVA_FIELD(breedId);
    KESTOVA_FIELD(variety); KESTOVA_FIELD(sex); KESTOVA_FIELD(dateOfBirth); KESTOVA_FIELD(color);
    KESTOVA_FIELD(coatType); KESTOVA_FIELD(coatLength); KESTOVA_FIELD(markings);
    KESTOVA_FIELD(registrationOrganization); KESTOVA_FIELD(registrationNumber); KESTOVA_FIELD(microchipNumber);
    KESTOVA_FIELD(tattoo); KESTOVA_FIELD(dnaProfileNumber); KESTOVA_FIELD(breederName); KESTOVA_FIELD(ownerName);
    KESTOVA_FIELD(country); KESTOVA_FIELD(location); KESTOVA_FIELD(titles); KESTOVA_FIELD(photoPath);
    KESTOVA_FIELD(additionalPhotoPaths); KESTOVA_FIELD(heightCm); KESTOVA_FIELD(bodyConditionScore);
    KESTOVA_FIELD(bloodType); KESTOVA_FIELD(weightHistory); KESTOVA_FIELD(temperament); KESTOVA_FIELD(welfareReview);
    KESTOVA_FIELD(sireId); KESTOVA_FIELD(damId); KESTOVA_FIELD(isRetired); KESTOVA_FIELD(notes);
    KESTOVA_FIELD(isFavorite); KESTOVA_FIELD(createdAt); KESTOVA_FIELD(updatedAt);
    return out;
}

// A change inside one attachment is reported only as "attachments", without its position or which
// part changed.
inline QStringList differences(const HealthRecord& a, const HealthRecord& b)
{
    QStringList out;
    KESTOVA_FIELD(id); KESTOVA_FIELD(catId); KESTOVA_FIELD(type); KESTOVA_FIELD(date); KESTOVA_FIELD(veterinarian);
    KESTOVA_FIELD(reason); KESTOVA_FIELD(diagnosis); KESTOVA_FIELD(treatment); KESTOVA_FIELD(medication);
    KESTOVA_FIELD(dosage); KESTOVA_FIELD(durationDays); KESTOVA_FIELD(weightKg); KESTOVA_FIELD(notes);
    KESTOVA_FIELD(attachments); KESTOVA_FIELD(createdAt); KESTOVA_FIELD(updatedAt);
    return out;
}

inline QStringList differences(const GeneticTest& a, const GeneticTest& b)
{
    QStringList out;
    KESTOVA_FIELD(id); KESTOVA_FIELD(catId); KESTOVA_FIELD(geneName); KESTOVA_FIELD(diseaseOrTraitName);
    KESTOVA_FIELD(mutationName); KESTOVA_FIELD(variantName); KESTOVA_FIELD(inheritancePattern);
    KESTOVA_FIELD(chromosome); KESTOVA_FIELD(laboratory); KESTOVA_FIELD(testDate); KESTOVA_FIELD(result);
    KESTOVA_FIELD(genotypeNotation); KESTOVA_FIELD(certificateNumber); KESTOVA_FIELD(source);
    KESTOVA_FIELD(interpretationNotes); KESTOVA_FIELD(createdAt); KESTOVA_FIELD(updatedAt);
    return out;
}

// Both parents are compared separately, so swapping sire and dam reports "sireId" and "damId".
inline QStringList differences(const BreedingRecord& a, const BreedingRecord& b)
{
    QStringList out;
    KESTOVA_FIELD(id); KESTOVA_FIELD(sireId); KESTOVA_FIELD(damId); KESTOVA_FIELD(matingDate);
    KESTOVA_FIELD(matingMethod); KESTOVA_FIELD(progesteroneNotes); KESTOVA_FIELD(pregnancyConfirmed);
    KESTOVA_FIELD(pregnancyConfirmedDate); KESTOVA_FIELD(pregnancyConfirmationMethod);
    KESTOVA_FIELD(estimatedDueDate); KESTOVA_FIELD(kitteningDate); KESTOVA_FIELD(liveBirths);
    KESTOVA_FIELD(stillbirths); KESTOVA_FIELD(kitteningComplicationsNotes); KESTOVA_FIELD(generalNotes);
    KESTOVA_FIELD(createdAt); KESTOVA_FIELD(updatedAt);
    return out;
}

inline QStringList differences(const Litter& a, const Litter& b)
{
    QStringList out;
    KESTOVA_FIELD(id); KESTOVA_FIELD(damId); KESTOVA_FIELD(sireId); KESTOVA_FIELD(breedingRecordId);
    KESTOVA_FIELD(kitteningDate); KESTOVA_FIELD(breedId); KESTOVA_FIELD(notes); KESTOVA_FIELD(createdAt);
    KESTOVA_FIELD(updatedAt);
    return out;
}

// Covers the kitten's own fields only. The litter and buyer are compared by id, so changes in
// those records don't show here.
inline QStringList differences(const Kitten& a, const Kitten& b)
{
    QStringList out;
    KESTOVA_FIELD(id); KESTOVA_FIELD(litterId); KESTOVA_FIELD(identifier); KESTOVA_FIELD(sex); KESTOVA_FIELD(color);
    KESTOVA_FIELD(markings); KESTOVA_FIELD(birthWeightKg); KESTOVA_FIELD(weightHistory);
    KESTOVA_FIELD(microchipNumber); KESTOVA_FIELD(registrationNumber); KESTOVA_FIELD(placementStatus);
    KESTOVA_FIELD(buyerName); KESTOVA_FIELD(buyerContact); KESTOVA_FIELD(contractDocumentPath);
    KESTOVA_FIELD(buyerId); KESTOVA_FIELD(notes); KESTOVA_FIELD(createdAt); KESTOVA_FIELD(updatedAt);
    return out;
}

inline QStringList differences(const Buyer& a, const Buyer& b)
{
    QStringList out;
    KESTOVA_FIELD(id); KESTOVA_FIELD(name); KESTOVA_FIELD(email); KESTOVA_FIELD(phone); KESTOVA_FIELD(address);
    KESTOVA_FIELD(notes); KESTOVA_FIELD(createdAt); KESTOVA_FIELD(updatedAt);
    return out;
}

// Timestamps count like other fields here and in the other record types: a record saved again with
// a new updatedAt is reported as different.
inline QStringList differences(const Payment& a, const Payment& b)
{
    QStringList out;
    KESTOVA_FIELD(id); KESTOVA_FIELD(buyerId); KESTOVA_FIELD(kittenId); KESTOVA_FIELD(category); KESTOVA_FIELD(amount);
    KESTOVA_FIELD(date); KESTOVA_FIELD(notes); KESTOVA_FIELD(createdAt); KESTOVA_FIELD(updatedAt);
    return out;
}

inline QStringList differences(const Expense& a, const Expense& b)
{
    QStringList out;
    KESTOVA_FIELD(id); KESTOVA_FIELD(category); KESTOVA_FIELD(amount); KESTOVA_FIELD(date); KESTOVA_FIELD(litterId);
    KESTOVA_FIELD(catId); KESTOVA_FIELD(notes); KESTOVA_FIELD(createdAt); KESTOVA_FIELD(updatedAt);
    return out;
}

inline QStringList differences(const Task& a, const Task& b)
{
    QStringList out;
    KESTOVA_FIELD(id); KESTOVA_FIELD(title); KESTOVA_FIELD(notes); KESTOVA_FIELD(category); KESTOVA_FIELD(dueDate);
    KESTOVA_FIELD(isCompleted); KESTOVA_FIELD(completedAt); KESTOVA_FIELD(catId); KESTOVA_FIELD(litterId);
    KESTOVA_FIELD(createdAt); KESTOVA_FIELD(updatedAt);
    return out;
}

inline QStringList differences(const Contract& a, const Contract& b)
{
    QStringList out;
    KESTOVA_FIELD(id); KESTOVA_FIELD(type); KESTOVA_FIELD(date); KESTOVA_FIELD(buyerId); KESTOVA_FIELD(kittenId);
    KESTOVA_FIELD(isSigned); KESTOVA_FIELD(purchasePrice); KESTOVA_FIELD(notes); KESTOVA_FIELD(createdAt);
    KESTOVA_FIELD(updatedAt);
    return out;
}

// Compares the stored file reference, not the content of the file it refers to.
inline QStringList differences(const CatDocument& a, const CatDocument& b)
{
    QStringList out;
    KESTOVA_FIELD(id); KESTOVA_FIELD(title); KESTOVA_FIELD(category); KESTOVA_FIELD(catId); KESTOVA_FIELD(date);
    KESTOVA_FIELD(fileReference); KESTOVA_FIELD(notes); KESTOVA_FIELD(createdAt); KESTOVA_FIELD(updatedAt);
    return out;
}

// Carries no timestamps, unlike the records above. Nested values such as the weight range or the
// recommended tests are reported under the field's own name, whichever part of them differs.
inline QStringList differences(const Breed& a, const Breed& b)
{
    QStringList out;
    KESTOVA_FIELD(id); KESTOVA_FIELD(name); KESTOVA_FIELD(kind); KESTOVA_FIELD(alternateNames);
    KESTOVA_FIELD(countryOfOrigin); KESTOVA_FIELD(recognition); KESTOVA_FIELD(breedGroup);
    KESTOVA_FIELD(originalPurpose); KESTOVA_FIELD(currentPurpose); KESTOVA_FIELD(weightRangeKg);
    KESTOVA_FIELD(heightRangeCm); KESTOVA_FIELD(lifespanYears); KESTOVA_FIELD(coatDescription);
    KESTOVA_FIELD(groomingNeeds); KESTOVA_FIELD(exerciseNeeds); KESTOVA_FIELD(temperamentSummary);
    KESTOVA_FIELD(trainingNotes); KESTOVA_FIELD(commonHealthConcernsSummary);
    KESTOVA_FIELD(recommendedHealthTests);
    return out;
}

#undef KESTOVA_FIELD

// Differences of two lists of one kind, as "cats[1].notes"; a length mismatch as "cats: 2 != 3".
template <class T>
QStringList listDifferences(const QList<T>& a, const QList<T>& b)
{
    // The kind's key opens every entry, so entries of different kinds stay apart when the lists
    // are joined.
    const QString key = QLatin1String(recordKindKey(recordKindOf<T>));
    // Stops at the sizes, as records are paired by position: with one missing at the front, each
    // later pair would hold two unrelated records and flood the output.
    if (a.size() != b.size())
        return {QStringLiteral("%1: %2 != %3").arg(key).arg(a.size()).arg(b.size())};
    QStringList out;
    // The index is the position in both lists, not an id, so the same records in another order are
    // reported as differences.
    for (qsizetype i = 0; i < a.size(); ++i)
        for (const QString& field : differences(a[i], b[i]))
            out << QStringLiteral("%1[%2].%3").arg(key).arg(i).arg(field);
    return out;
}

// Joins the results of all kinds in the order of kAllRecordKinds. A size mismatch in one kind adds
// a single entry and the remaining kinds are still compared, so an empty result means that every
// list matches.
inline QStringList listDifferences(const RecordLists& a, const RecordLists& b)
{
    QStringList out;
    for (RecordKind kind : kAllRecordKinds)
        visitRecordKind(kind, [&]<class T>(std::type_identity<T>) { out << listDifferences(a.of<T>(), b.of<T>()); });
    return out;
}
