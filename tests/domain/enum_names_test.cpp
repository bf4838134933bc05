/*
 * Guards the texts that stand for enumeration members, and the lookups between text, member and
 * position. One table lists the names of each enumeration in declaration order and compares them
 * with what the enumeration itself reports. The other tests cover the way back: an exact lookup
 * that yields nothing for unknown text, and variants that yield a fallback member instead. Since
 * names are stored, a difference here means that existing data may no longer be read as the same
 * member.
 */
#include "domain/models/blood_type.h"
#include "domain/models/breed_kind.h"
#include "domain/models/breeding_stage.h"
#include "domain/models/cat_document_category.h"
#include "domain/models/contract_type.h"
#include "domain/models/expense_category.h"
#include "domain/models/genetic_inheritance_pattern.h"
#include "domain/models/genetic_result_status.h"
#include "domain/models/health_record_type.h"
#include "domain/models/kitten_placement_status.h"
#include "domain/models/legal_document_id.h"
#include "domain/models/mating_method.h"
#include "domain/models/ni_risk.h"
#include "domain/models/payment_category.h"
#include "domain/models/pregnancy_confirmation_method.h"
#include "domain/models/recognition_status.h"
#include "domain/models/recommended_test_category.h"
#include "domain/models/sex.h"
#include "domain/models/task_category.h"
#include "domain/models/temperament_axis.h"
#include "domain/models/temperament_rating.h"
#include "domain/models/weight_unit.h"
#include "domain/models/welfare_concern.h"
#include "domain/models/welfare_flag_status.h"

#include <gtest/gtest.h>

// Each enumeration's names, exactly and in declaration order, as stored by every reader
// and writer. A member added, renamed or moved shows up here.
template <class E>
static QStringList namesOfMembers()
{
    // Builds the list from the enumeration's own members and not from a copy of them, so a new
    // member appears without any change here.
    QStringList out;
    for (E member : enumMembers<E>())
        out.append(enumName(member));
    return out;
}

static QStringList split(const char* names)
{
    // Splits at each single space. Two spaces in a row, or one at either end, would add an empty
    // name and fail the comparison, so the expected texts need exact spacing.
    return QString::fromLatin1(names).split(QLatin1Char(' '));
}

TEST(EnumNames, MembersAndNamesInDeclarationOrder)
{
    // The names are gathered while the table is built, which lets enumerations of different types
    // share one plain list of cases.
    struct Case {
        const char* enumeration;
        QStringList actual;
        const char* expected;
    };
    // Neighbouring literals are joined without anything between them, so a text that goes on to
    // the next line must end in a space; otherwise the two names around the break would merge into
    // one. When a member is added, its name goes at the same position here as in the declaration.
    const Case cases[] = {
        {"Sex", namesOfMembers<Sex>(), "male female"},
        {"BloodType", namesOfMembers<BloodType>(), "unknown a b ab"},
        {"NiRisk", namesOfMembers<NiRisk>(), "none unknown high"},
        {"BreedKind", namesOfMembers<BreedKind>(), "purebred mixedOrDesignerCross"},
        {"RecognitionStatus", namesOfMembers<RecognitionStatus>(), "recognized provisional notRecognized unknown"},
        {"RecommendedTestCategory", namesOfMembers<RecommendedTestCategory>(),
         "registryRequired breedClubRecommended additionalOptional"},
        {"MatingMethod", namesOfMembers<MatingMethod>(), "natural artificialInsemination"},
        {"PregnancyConfirmationMethod", namesOfMembers<PregnancyConfirmationMethod>(),
         "none palpation ultrasound radiograph"},
        {"BreedingStage", namesOfMembers<BreedingStage>(), "mated pregnant kittened"},
        {"HealthRecordType", namesOfMembers<HealthRecordType>(),
         "veterinaryVisit vaccination deworming parasitePrevention dentalCare surgery laboratoryResult imaging "
         "specialistReport orthopedicExam eyeExam cardiacExam other"},
        {"GeneticInheritancePattern", namesOfMembers<GeneticInheritancePattern>(),
         "autosomalRecessive autosomalDominant xLinkedRecessive unknownOrComplex"},
        {"GeneticResultStatus", namesOfMembers<GeneticResultStatus>(),
         "clear carrier affected atRisk unknown notTested"},
        {"KittenPlacementStatus", namesOfMembers<KittenPlacementStatus>(),
         "available reserved placed retainedByBreeder deceased"},
        {"PaymentCategory", namesOfMembers<PaymentCategory>(), "deposit balance fullPrice other"},
        {"ExpenseCategory", namesOfMembers<ExpenseCategory>(),
         "veterinary dna healthTesting studFee reproductiveServices food supplies vaccinations microchips "
         "registration transportation advertising emergencyCare other"},
        {"TaskCategory", namesOfMembers<TaskCategory>(), "general veterinary breeding litter kitten administrative"},
        {"ContractType", namesOfMembers<ContractType>(),
         "kittenReservation kittenPurchaseInFull saleAgreement healthGuarantee spayNeuterAgreement studAgreement "
         "coOwnership other"},
        {"CatDocumentCategory", namesOfMembers<CatDocumentCategory>(),
         "registration health pedigree insurance contract other"},
        {"LegalDocumentId", namesOfMembers<LegalDocumentId>(),
         "termsOfUse privacyPolicy eula welfareDisclaimer geneticsDisclaimer breedingDecisionDisclaimer "
         "copyrightNotice thirdPartyNotice dataBackupDisclaimer dataDeletionPolicy acceptableUsePolicy "
         "emergencyDisclaimer limitationOfLiability warrantyDisclaimer appStoreDisclaimer"},
        {"TemperamentRating", namesOfMembers<TemperamentRating>(), "notObserved needsWork developing reliable excellent"},
        {"TemperamentAxis", namesOfMembers<TemperamentAxis>(),
         "people children cats otherAnimals strangers handling grooming veterinaryHandling noiseSensitivity fear "
         "anxiety carrierAndTravel aggression litterBoxHabits playfulness environmentalStability"},
        {"WelfareFlagStatus", namesOfMembers<WelfareFlagStatus>(),
         "notAssessed noConcernObserved possibleConcern confirmedConcern"},
        {"WelfareConcern", namesOfMembers<WelfareConcern>(),
         "severeBrachycephaly respiratoryCompromise narrowNostrils congenitalDeafness severeOrthopedicAbnormalities "
         "extremeBodyProportions reproductiveDifficulty naturalMatingDifficulty highRiskPregnancy highRiskDelivery "
         "previousCSection seriousInheritedNeurologicalConditions seriousInheritedEyeDisease seriousChronicDisease "
         "severeDentalJawAbnormalities"},
        {"WeightUnit", namesOfMembers<WeightUnit>(), "kilograms pounds"},
    };
    // Whole lists are compared, so a missing, extra or swapped name fails alike. The enumeration's
    // name is added because the failure would otherwise show only two lists.
    for (const Case& c : cases)
        EXPECT_EQ(c.actual, split(c.expected)) << c.enumeration;
}

TEST(EnumNames, LookupIsExactAndCaseSensitive)
{
    struct Case {
        QString text;
        std::optional<WeightUnit> expected;
    };
    // Text is neither trimmed nor folded to lower case, and a text that merely contains a name
    // does not match. Anything but an exact name, the empty text included, gives no value, and it
    // is up to the caller to decide what that means.
    const Case cases[] = {
        {"kilograms", WeightUnit::kilograms},
        {"pounds", WeightUnit::pounds},
        {"KILOGRAMS", std::nullopt},
        {"Pounds", std::nullopt},
        {" pounds", std::nullopt},
        {"pounds ", std::nullopt},
        {"", std::nullopt},
        {"kilograms, pounds", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(enumFromName<WeightUnit>(c.text), c.expected) << c.text.toStdString();
    // The same rule on a second enumeration: "Male" with a capital finds nothing, while "female"
    // is found.
    EXPECT_EQ(enumFromName<Sex>("Male"), std::nullopt);
    EXPECT_EQ(enumFromName<Sex>("female"), Sex::female);
}

TEST(EnumNames, NameRoundTripsForEveryMemberAndPositionIsDeclarationIndex)
{
    int i = 0;
    // The counter follows the walk, so the first member must have index 0, the next 1, and so on.
    // Each name must also lead back to the member it came from, which fails if two members share a
    // name.
    for (LegalDocumentId id : enumMembers<LegalDocumentId>()) {
        EXPECT_EQ(enumIndex(id), i++);
        EXPECT_EQ(enumFromName<LegalDocumentId>(enumName(id)), id);
    }
    // Proves that the loop really visited fifteen members; with an empty list its checks would
    // pass without running.
    EXPECT_EQ(i, 15);
    // Here the unknown member is declared first, so it holds position 0; in other enumerations,
    // such as RecognitionStatus, it stands elsewhere.
    EXPECT_EQ(enumIndex(BloodType::unknown), 0);
}

TEST(EnumNames, FallbacksOfTheReaders)
{
    // The fallback belongs to each enumeration and is not simply its first member: for
    // RecognitionStatus and RecommendedTestCategory it is the last one declared.
    EXPECT_EQ(enumFromNameOrDefault<RecognitionStatus>("bogus"), RecognitionStatus::unknown);
    EXPECT_EQ(enumFromNameOrDefault<RecommendedTestCategory>(""), RecommendedTestCategory::additionalOptional);
    // Matching stays case-sensitive here too, so "Reliable" ends in the fallback while "reliable"
    // on the next line is found.
    EXPECT_EQ(enumFromNameOrDefault<TemperamentRating>("Reliable"), TemperamentRating::notObserved);
    EXPECT_EQ(enumFromNameOrDefault<TemperamentRating>("reliable"), TemperamentRating::reliable);
    EXPECT_EQ(enumFromNameOrDefault<WelfareFlagStatus>("x"), WelfareFlagStatus::notAssessed);
    // A wrong case is not reported: "POUNDS" quietly becomes kilograms, so a caller that has to
    // notice bad text needs the lookup that returns an optional.
    EXPECT_EQ(enumFromNameOrDefault<WeightUnit>("POUNDS"), WeightUnit::kilograms);
    EXPECT_EQ(enumFromNameOrDefault<BloodType>("ab"), BloodType::ab);
    // This variant takes the fallback from the caller; kitten is neither the first nor the last
    // task category, so it can only come from the argument.
    EXPECT_EQ(enumFromNameOr<TaskCategory>("nope", TaskCategory::kitten), TaskCategory::kitten);
}
