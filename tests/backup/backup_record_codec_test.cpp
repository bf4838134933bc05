/*
 * Checks the codec that turns breeding records into ordered JSON and reads them back. Three sets
 * of overloads put the codec's separately named functions for each record type behind one name
 * apiece, so a generic lambda called through visitRecordKind can run the same check on kind after
 * kind. Most input comes from the sample records, where index 0 of a list is the full record and
 * index 1 the bare one. The tests cover the round trip through text, key order and value format on
 * writing, the choice between throwing and falling back on reading, and writing over an object
 * that already holds something.
 */
#include "services/backup/backup_record_codec.h"
#include "services/backup/backup_record_error.h"

#include "record_differences.h"
#include "sample_records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using Json = nlohmann::ordered_json;

namespace {

// The codec has a differently named function for each type. Overloading on the record lets code
// that knows only a type parameter T pick the right one at compile time. A new record type needs
// an entry in each of the three sets before the generic lambdas below will compile for it.
Json toJson(const Cat& r) { return catToJson(r); }
Json toJson(const HealthRecord& r) { return healthRecordToJson(r); }
Json toJson(const GeneticTest& r) { return geneticTestToJson(r); }
Json toJson(const BreedingRecord& r) { return breedingRecordToJson(r); }
Json toJson(const Litter& r) { return litterToJson(r); }
Json toJson(const Kitten& r) { return kittenToJson(r); }
Json toJson(const Buyer& r) { return buyerToJson(r); }
Json toJson(const Payment& r) { return paymentToJson(r); }
Json toJson(const Expense& r) { return expenseToJson(r); }
Json toJson(const Task& r) { return taskToJson(r); }
Json toJson(const Contract& r) { return contractToJson(r); }
Json toJson(const CatDocument& r) { return documentToJson(r); }

// Uses the codec's two-argument form, which fills an object the caller already has, where toJson
// returns a new one. The last test compares the two forms.
void writeInto(const Cat& r, Json& out) { catToJson(r, out); }
void writeInto(const HealthRecord& r, Json& out) { healthRecordToJson(r, out); }
void writeInto(const GeneticTest& r, Json& out) { geneticTestToJson(r, out); }
void writeInto(const BreedingRecord& r, Json& out) { breedingRecordToJson(r, out); }
void writeInto(const Litter& r, Json& out) { litterToJson(r, out); }
void writeInto(const Kitten& r, Json& out) { kittenToJson(r, out); }
void writeInto(const Buyer& r, Json& out) { buyerToJson(r, out); }
void writeInto(const Payment& r, Json& out) { paymentToJson(r, out); }
void writeInto(const Expense& r, Json& out) { expenseToJson(r, out); }
void writeInto(const Task& r, Json& out) { taskToJson(r, out); }
void writeInto(const Contract& r, Json& out) { contractToJson(r, out); }
void writeInto(const CatDocument& r, Json& out) { documentToJson(r, out); }

// Overloads cannot differ in return type alone, so an empty type_identity tag carries the wanted
// record type. It is the same tag visitRecordKind hands to its callback, which can therefore pass
// it straight on.
Cat fromJson(std::type_identity<Cat>, const Json& j) { return catFromJson(j); }
HealthRecord fromJson(std::type_identity<HealthRecord>, const Json& j) { return healthRecordFromJson(j); }
GeneticTest fromJson(std::type_identity<GeneticTest>, const Json& j) { return geneticTestFromJson(j); }
BreedingRecord fromJson(std::type_identity<BreedingRecord>, const Json& j) { return breedingRecordFromJson(j); }
Litter fromJson(std::type_identity<Litter>, const Json& j) { return litterFromJson(j); }
Kitten fromJson(std::type_identity<Kitten>, const Json& j) { return kittenFromJson(j); }
Buyer fromJson(std::type_identity<Buyer>, const Json& j) { return buyerFromJson(j); }
Payment fromJson(std::type_identity<Payment>, const Json& j) { return paymentFromJson(j); }
Expense fromJson(std::type_identity<Expense>, const Json& j) { return expenseFromJson(j); }
Task fromJson(std::type_identity<Task>, const Json& j) { return taskFromJson(j); }
Contract fromJson(std::type_identity<Contract>, const Json& j) { return contractFromJson(j); }
CatDocument fromJson(std::type_identity<CatDocument>, const Json& j) { return documentFromJson(j); }

// Joins the keys with single blanks in the order they are iterated. An ordered_json iterates in
// insertion order, so comparing the string checks the set of keys and their order at once: an
// object written as id, then name, gives "id name". An empty object gives an empty string.
std::string keysOf(const Json& object)
{
    std::string out;
    for (const auto& [key, value] : object.items())
        out += (out.empty() ? "" : " ") + key;
    return out;
}

} // namespace

TEST(BackupRecordCodec, EveryRecordOfEveryKindReadsBackFieldForField)
{
    // Not const, because the first cat gets a new updatedAt with 750 milliseconds before the loop.
    // A codec that cut times to whole seconds would then show up as a difference.
    RecordLists lists = sampleRecordLists();
    // Milliseconds survive the file.
    lists.of<Cat>()[0].updatedAt = localTime(2024, 5, 6, 7, 8, 9, 750);
    for (RecordKind kind : kAllRecordKinds) {
        // The kind is a run-time value. The visitor turns it into the compile-time type T, which
        // selects both the list and the codec overloads.
        visitRecordKind(kind, [&]<class T>(std::type_identity<T> type) {
            for (const T& record : lists.of<T>()) {
                // Goes through text and a parse instead of handing the object straight to the
                // reader. The reader thus sees the value types the parser produces, so a loss in
                // the written form of a number or date is caught too.
                const Json parsed = Json::parse(toJson(record).dump());
                EXPECT_EQ(differences(fromJson(type, parsed), record), QStringList{})
                    << recordKindKey(kind) << " " << record.id.toStdString();
            }
        });
    }
}

TEST(BackupRecordCodec, WritesEveryKeyInFileOrderWithNullForAbsentValues)
{
    // The keys are written exactly as keysOf joins them, with one blank between them and none at
    // the ends. Where a literal is split over source lines, each piece but the last must end in a
    // blank, or two keys run together.
    struct Case {
        RecordKind kind;
        const char* keys;
    };
    const Case cases[] = {
        {RecordKind::cats,
         "id registeredName callName breedId variety sex dateOfBirth color coatType coatLength markings "
         "registrationOrganization registrationNumber microchipNumber tattoo dnaProfileNumber breederName ownerName "
         "country location titles photoPath additionalPhotoPaths heightCm bodyConditionScore bloodType weightHistory "
         "temperament welfareReview sireId damId isRetired notes isFavorite createdAt updatedAt"},
        {RecordKind::healthRecords,
         "id catId type date veterinarian reason diagnosis treatment medication dosage durationDays weightKg notes "
         "attachments createdAt updatedAt"},
        {RecordKind::geneticTests,
         "id catId geneName diseaseOrTraitName mutationName variantName inheritancePattern chromosome laboratory "
         "testDate result genotypeNotation certificateNumber source interpretationNotes createdAt updatedAt"},
        {RecordKind::breedingRecords,
         "id sireId damId matingDate matingMethod progesteroneNotes pregnancyConfirmed pregnancyConfirmedDate "
         "pregnancyConfirmationMethod estimatedDueDate kitteningDate liveBirths stillbirths "
         "kitteningComplicationsNotes generalNotes createdAt updatedAt"},
        {RecordKind::litters, "id damId sireId breedingRecordId kitteningDate breedId notes createdAt updatedAt"},
        {RecordKind::kittens,
         "id litterId identifier sex color markings birthWeightKg weightHistory microchipNumber registrationNumber "
         "placementStatus buyerName buyerContact contractDocumentPath buyerId notes createdAt updatedAt"},
        {RecordKind::buyers, "id name email phone address notes createdAt updatedAt"},
        {RecordKind::payments, "id buyerId kittenId category amount date notes createdAt updatedAt"},
        {RecordKind::expenses, "id category amount date litterId catId notes createdAt updatedAt"},
        {RecordKind::tasks, "id title notes category dueDate isCompleted completedAt catId litterId createdAt updatedAt"},
        {RecordKind::contracts, "id type date buyerId kittenId signed purchasePrice notes createdAt updatedAt"},
        {RecordKind::documents, "id title category catId date fileReference notes createdAt updatedAt"},
    };
    const RecordLists lists = sampleRecordLists();
    for (const Case& c : cases) {
        visitRecordKind(c.kind, [&]<class T>(std::type_identity<T>) {
            // Full and bare records must yield the same keys. An absent value therefore has to be
            // written as null; leaving its key out would shorten the second string and fail the
            // comparison.
            const Json full = toJson(lists.of<T>()[0]);
            const Json bare = toJson(lists.of<T>()[1]);
            EXPECT_EQ(keysOf(full), c.keys) << recordKindKey(c.kind);
            EXPECT_EQ(keysOf(bare), c.keys) << recordKindKey(c.kind);
            // Guards the sample as much as the codec. If a newly added optional field were left
            // unset in the full record, its null would be reported here by kind and key. Only
            // top-level members are looked at, so a null inside a nested object passes.
            for (const auto& [key, value] : full.items())
                EXPECT_FALSE(value.is_null()) << recordKindKey(c.kind) << "." << key << " is set in the full sample";
        });
    }

    // Shows what unset means for each sort of member: optional values become null, an empty list
    // becomes [] and not null, an enum is written as its text, and a flag as false.
    const Json bare = catToJson(bareCat());
    EXPECT_TRUE(bare["callName"].is_null());
    EXPECT_TRUE(bare["dateOfBirth"].is_null());
    EXPECT_TRUE(bare["heightCm"].is_null());
    EXPECT_TRUE(bare["bodyConditionScore"].is_null());
    EXPECT_EQ(bare["additionalPhotoPaths"], Json::array());
    EXPECT_EQ(bare["bloodType"], "unknown");
    EXPECT_EQ(bare["isRetired"], false);
    // A default profile is written in full.
    EXPECT_EQ(bare["temperament"].size(), 17u);
    // Comparing the dumped text pins three things in one step: rating comes before notes, the enum
    // is written as text, and missing notes appear as null.
    EXPECT_EQ(bare["temperament"]["people"].dump(), R"({"rating":"notObserved","notes":null})");
    EXPECT_TRUE(bare["temperament"]["generalNotes"].is_null());
    EXPECT_EQ(bare["welfareReview"].size(), 16u);
    EXPECT_EQ(bare["welfareReview"]["previousCSection"].dump(), R"({"status":"notAssessed","notes":null})");
}

TEST(BackupRecordCodec, WritesDatesAsLocalTextAndDoublesInShortestFormKeepingAFraction)
{
    // The two entries cover both date shapes. A bare day is written as local midnight,
    // 2024-03-01T00:00:00.000, and a time of 18:45 keeps its hour and minute. Both have three
    // millisecond digits and no zone suffix.
    Cat cat = bareCat();
    cat.heightCm = 27.0;
    cat.weightHistory = {WeightEntry{localTime(2024, 3, 1), 4.0, std::nullopt}, WeightEntry{localTime(2024, 3, 2, 18, 45), 0.1, QStringLiteral("n")}};
    EXPECT_EQ(catToJson(cat)["weightHistory"].dump(),
              R"([{"date":"2024-03-01T00:00:00.000","weightKg":4.0,"notes":null},)"
              R"({"date":"2024-03-02T18:45:00.000","weightKg":0.1,"notes":"n"}])");
    EXPECT_EQ(catToJson(cat)["heightCm"].dump(), "27.0");

    Expense expense = bareExpense();
    // The first entry spells out std::pair, which fixes the element type for the braced entries
    // after it. The amounts cover an ordinary fraction, a size that needs an exponent, a negative
    // value, and a whole number that must keep its ".0".
    for (const auto& [amount, text] : {std::pair{19.99, "19.99"}, {1e21, "1e+21"}, {-0.5, "-0.5"}, {1234567.0, "1234567.0"}}) {
        expense.amount = amount;
        EXPECT_EQ(expenseToJson(expense)["amount"].dump(), text);
        // The comparison is exact, without tolerance. The shortest text of a double is still long
        // enough to parse back to the same value, so 19.99 must return as the identical double.
        EXPECT_EQ(expenseFromJson(Json::parse(expenseToJson(expense).dump())).amount, amount);
    }
    // The counterpart of the height above: an integer field is written as 10, without a fraction.
    // The distinction matters on reading, where an integer field rejects a number such as 1.5.
    HealthRecord record = bareHealthRecord();
    record.durationDays = 10;
    EXPECT_EQ(healthRecordToJson(record)["durationDays"].dump(), "10");
}

TEST(BackupRecordCodec, ReadsCatFieldsByTheirRules)
{
    using Check = std::function<void(const Cat&)>;
    // Each row makes one change to the JSON of the full cat, so that change alone decides the
    // outcome. The change may erase a key, set it to null or give it a value of another type.
    struct Case {
        const char* what;
        std::function<void(Json&)> change;
        Check check;   // none: the read must fail
    };
    // Shared by the rows for a missing, a null and an empty temperament, which must all read
    // alike: every axis at notObserved without notes, and no general notes.
    const auto defaultTemperament = [](const Cat& c) {
        for (const auto& [axis, o] : c.temperament.axes()) {
            EXPECT_EQ(o.rating, TemperamentRating::notObserved);
            EXPECT_FALSE(o.notes);
        }
        EXPECT_FALSE(c.temperament.generalNotes);
    };
    const auto defaultWelfare = [](const Cat& c) {
        for (const auto& [concern, f] : c.welfareReview.flags()) {
            EXPECT_EQ(f.status, WelfareFlagStatus::notAssessed);
            EXPECT_FALSE(f.notes);
        }
    };
    // Blood type falls back instead of failing. Missing, null, "AB" in capitals and the number 1
    // all read as unknown. Sex is the strict contrast: missing, "Female" and "female " with a
    // trailing blank must each throw.
    const auto unknownBlood = [](const Cat& c) { EXPECT_EQ(c.bloodType, BloodType::unknown); };
    // The number rows fix the limits of an integer field. 5.0 fails although its value is whole,
    // because it is stored as a floating-point number. 3000000000 fails because it exceeds
    // 2147483647. The largest unsigned 64-bit value has a row of its own, since a plain conversion
    // to a signed type would turn it into -1. A real -2 is accepted, so the reader checks whether
    // the value fits, not whether it makes sense as a score.
    const Case cases[] = {
        {"no temperament", [](Json& j) { j.erase("temperament"); }, defaultTemperament},
        {"null temperament", [](Json& j) { j["temperament"] = nullptr; }, defaultTemperament},
        {"empty temperament", [](Json& j) { j["temperament"] = Json::object(); }, defaultTemperament},
        {"temperament not an object", [](Json& j) { j["temperament"] = "calm"; }, nullptr},
        {"axis not an object", [](Json& j) { j["temperament"]["people"] = 3; }, nullptr},
        {"axis with unknown rating keeps notes",
         [](Json& j) { j["temperament"]["people"] = {{"rating", "Excellent"}, {"notes", "n"}}; },
         [](const Cat& c) {
             // An unreadable rating costs only the rating. The notes beside it are kept, so the
             // fallback works on the single value and not on the whole axis.
             EXPECT_EQ(c.temperament.people.rating, TemperamentRating::notObserved);
             EXPECT_EQ(c.temperament.people.notes, QStringLiteral("n"));
         }},
        {"axis notes not text", [](Json& j) { j["temperament"]["people"]["notes"] = 1; }, nullptr},
        {"no welfare review", [](Json& j) { j.erase("welfareReview"); }, defaultWelfare},
        {"empty welfare review", [](Json& j) { j["welfareReview"] = Json::object(); }, defaultWelfare},
        {"concern with unknown status", [](Json& j) { j["welfareReview"]["narrowNostrils"] = {{"status", 2}}; },
         [](const Cat& c) { EXPECT_EQ(c.welfareReview.narrowNostrils.status, WelfareFlagStatus::notAssessed); }},
        {"welfare general notes not text", [](Json& j) { j["welfareReview"]["generalNotes"] = true; }, nullptr},
        {"no blood type", [](Json& j) { j.erase("bloodType"); }, unknownBlood},
        {"null blood type", [](Json& j) { j["bloodType"] = nullptr; }, unknownBlood},
        {"blood type in other case", [](Json& j) { j["bloodType"] = "AB"; }, unknownBlood},
        {"blood type a number", [](Json& j) { j["bloodType"] = 1; }, unknownBlood},
        {"no sex", [](Json& j) { j.erase("sex"); }, nullptr},
        {"sex in other case", [](Json& j) { j["sex"] = "Female"; }, nullptr},
        {"sex with a blank", [](Json& j) { j["sex"] = "female "; }, nullptr},
        {"no registered name", [](Json& j) { j.erase("registeredName"); }, nullptr},
        {"id a number", [](Json& j) { j["id"] = 7; }, nullptr},
        {"call name a number", [](Json& j) { j["callName"] = 7; }, nullptr},
        {"no photo list or weights",
         [](Json& j) {
             // One list is erased and the other set to null, so a single row covers both ways of
             // being absent. Either must give an empty list.
             j.erase("additionalPhotoPaths");
             j["weightHistory"] = nullptr;
         },
         [](const Cat& c) {
             EXPECT_TRUE(c.additionalPhotoPaths.isEmpty());
             EXPECT_TRUE(c.weightHistory.isEmpty());
         }},
        {"photo path a number", [](Json& j) { j["additionalPhotoPaths"] = {"a", 1}; }, nullptr},
        {"photo list an object", [](Json& j) { j["additionalPhotoPaths"] = Json::object(); }, nullptr},
        {"weight entry not an object", [](Json& j) { j["weightHistory"] = {1}; }, nullptr},
        {"weight entry without weight", [](Json& j) { j["weightHistory"][0].erase("weightKg"); }, nullptr},
        {"weight entry with a bad date", [](Json& j) { j["weightHistory"][0]["date"] = "01.03.2024"; }, nullptr},
        {"whole weight reads as a double", [](Json& j) { j["weightHistory"][0]["weightKg"] = 5; },
         [](const Cat& c) { EXPECT_EQ(c.weightHistory[0].weightKg, 5.0); }},
        {"height as text", [](Json& j) { j["heightCm"] = "27"; }, nullptr},
        {"body condition with a fraction", [](Json& j) { j["bodyConditionScore"] = 5.0; }, nullptr},
        {"body condition beyond a whole number", [](Json& j) { j["bodyConditionScore"] = 3000000000LL; }, nullptr},
        {"body condition far beyond", [](Json& j) { j["bodyConditionScore"] = std::numeric_limits<std::uint64_t>::max(); }, nullptr},
        {"negative body condition reads", [](Json& j) { j["bodyConditionScore"] = -2; },
         [](const Cat& c) { EXPECT_EQ(c.bodyConditionScore, -2); }},
        {"height not finite", [](Json& j) { j["heightCm"] = std::numeric_limits<double>::infinity(); }, nullptr},
        {"flag missing", [](Json& j) { j.erase("isRetired"); }, [](const Cat& c) { EXPECT_FALSE(c.isRetired); }},
        {"flag as text", [](Json& j) { j["isFavorite"] = "true"; }, nullptr},
        {"flag as number", [](Json& j) { j["isFavorite"] = 1; }, nullptr},
        {"no created date", [](Json& j) { j.erase("createdAt"); }, nullptr},
        {"created date not a date", [](Json& j) { j["createdAt"] = "yesterday"; }, nullptr},
        {"created date beyond year 9999", [](Json& j) { j["createdAt"] = "10000-01-01T00:00:00"; }, nullptr},
        {"birth date null", [](Json& j) { j["dateOfBirth"] = nullptr; }, [](const Cat& c) { EXPECT_FALSE(c.dateOfBirth); }},
        {"birth date a number", [](Json& j) { j["dateOfBirth"] = 20210403; }, nullptr},
        {"birth date with zone is that instant",
         [](Json& j) { j["dateOfBirth"] = "2021-04-03T10:00:00Z"; },
         [](const Cat& c) {
             // The text ends in Z, so 10:00 is UTC, and the local clock time it becomes depends on
             // the machine's zone. Comparing milliseconds since the epoch gives the same result in
             // every zone.
             EXPECT_EQ(c.dateOfBirth->toMSecsSinceEpoch(),
                       QDateTime(QDate(2021, 4, 3), QTime(10, 0), Qt::UTC).toMSecsSinceEpoch());
         }},
        {"extra keys are ignored", [](Json& j) { j["breedName"] = "Maine Coon"; j["temperament"]["mood"] = 1; },
         [](const Cat& c) { EXPECT_EQ(differences(c, fullCat()), QStringList{}); }},
    };
    for (const Case& c : cases) {
        // Built afresh for each row, so that no change carries over into the next. Parsing the
        // dumped text gives the values the types they have after a real read.
        Json object = Json::parse(catToJson(fullCat()).dump());
        // Applied to the parsed object, after the trip through text. This is what lets the
        // infinite height reach the reader as a number; dumping it would have turned it into null.
        c.change(object);
        // A row with nullptr holds an empty std::function, which tests as false. Such a row passes
        // only if the read throws BackupRecordError; another exception type fails it.
        if (!c.check) {
            EXPECT_THROW(catFromJson(object), BackupRecordError) << c.what;
            continue;
        }
        // An unexpected exception is recorded under the name of its row, and the loop goes on.
        // Uncaught, it would end the test and hide the rows that follow.
        try {
            c.check(catFromJson(object));
        } catch (const std::exception& e) {
            ADD_FAILURE() << c.what << ": " << e.what();
        }
    }
    // A top-level value that is not an object must also be reported as BackupRecordError, not as
    // an exception of the JSON library.
    EXPECT_THROW(catFromJson(Json::array()), BackupRecordError);
}

TEST(BackupRecordCodec, ReadsStrictAndFallingBackMembersOfTheOtherKinds)
{
    // The read and the check of its result share one function. A failed EXPECT inside it is
    // reported on its own without throwing, so the fails flag speaks only of whether the read
    // throws.
    struct Case {
        const char* what;
        std::function<void()> read;   // throws BackupRecordError when the read fails
        bool fails;
    };
    // Takes the object by value, so the shared base objects stay unchanged and the rows are
    // independent of each other. A discarded value means "remove this key". Null could not serve
    // as that marker, because some rows set a key to null on purpose.
    const auto with = [](Json object, const char* key, Json value) {
        if (value.is_discarded())
            object.erase(key);
        else
            object[key] = std::move(value);
        return object;
    };
    const Json missing(Json::value_t::discarded);
    const Json health = healthRecordToJson(fullHealthRecord());
    const Json gene = geneticTestToJson(fullGeneticTest());
    const Json kitten = kittenToJson(fullKitten());
    const Json task = taskToJson(fullTask());
    const Json contract = contractToJson(fullContract());
    const Json expense = expenseToJson(fullExpense());
    const Json breeding = breedingRecordToJson(fullBreedingRecord());
    // Two rules run through the rows. Members the record cannot do without, such as the health
    // type, kitten sex, gene name, expense amount and litter dam, throw when missing or
    // unreadable. Categories, states and flags fall back: an unknown placement reads as available,
    // a missing signed as false. A whole number is accepted for a double, so 4 reads as 4.0, but
    // 1.5 is refused for an integer. The live births of -3000000000 lie below the smallest 32-bit
    // integer, -2147483648, and must throw instead of wrapping round.
    const Case cases[] = {
        {"health type unknown", [&] { healthRecordFromJson(with(health, "type", "checkup")); }, true},
        {"health type missing", [&] { healthRecordFromJson(with(health, "type", missing)); }, true},
        {"health duration with a fraction", [&] { healthRecordFromJson(with(health, "durationDays", 1.5)); }, true},
        {"health attachment without path", [&] { healthRecordFromJson(with(health, "attachments", Json::array({{{"label", "x"}}}))); }, true},
        {"health weight as whole number", [&] { EXPECT_EQ(healthRecordFromJson(with(health, "weightKg", 4)).weightKg, 4.0); }, false},
        {"gene result unknown",
         [&] { EXPECT_EQ(geneticTestFromJson(with(gene, "result", "positive")).result, GeneticResultStatus::notTested); }, false},
        {"gene pattern missing",
         [&] { EXPECT_EQ(geneticTestFromJson(with(gene, "inheritancePattern", missing)).inheritancePattern, GeneticInheritancePattern::unknownOrComplex); }, false},
        {"gene name missing", [&] { geneticTestFromJson(with(gene, "geneName", missing)); }, true},
        {"kitten sex unknown", [&] { kittenFromJson(with(kitten, "sex", "unknown")); }, true},
        {"kitten placement unknown",
         [&] { EXPECT_EQ(kittenFromJson(with(kitten, "placementStatus", "sold")).placementStatus, KittenPlacementStatus::available); }, false},
        {"task without completion flag", [&] { EXPECT_FALSE(taskFromJson(with(task, "isCompleted", missing)).isCompleted); }, false},
        {"task category unknown", [&] { EXPECT_EQ(taskFromJson(with(task, "category", "chores")).category, TaskCategory::general); }, false},
        {"contract without signed", [&] { EXPECT_FALSE(contractFromJson(with(contract, "signed", missing)).isSigned); }, false},
        {"contract type unknown", [&] { EXPECT_EQ(contractFromJson(with(contract, "type", 3)).type, ContractType::other); }, false},
        {"expense whole amount", [&] { EXPECT_EQ(expenseFromJson(with(expense, "amount", 12)).amount, 12.0); }, false},
        {"expense amount missing", [&] { expenseFromJson(with(expense, "amount", missing)); }, true},
        {"expense amount as text", [&] { expenseFromJson(with(expense, "amount", "12")); }, true},
        {"expense category unknown", [&] { EXPECT_EQ(expenseFromJson(with(expense, "category", "toys")).category, ExpenseCategory::other); }, false},
        {"breeding method unknown",
         [&] { EXPECT_EQ(breedingRecordFromJson(with(breeding, "matingMethod", "x")).matingMethod, MatingMethod::natural); }, false},
        {"breeding confirmation unknown",
         [&] { EXPECT_EQ(breedingRecordFromJson(with(breeding, "pregnancyConfirmationMethod", nullptr)).pregnancyConfirmationMethod, PregnancyConfirmationMethod::none); }, false},
        {"breeding live births beyond a whole number", [&] { breedingRecordFromJson(with(breeding, "liveBirths", -3000000000LL)); }, true},
        {"breeding mating date missing", [&] { breedingRecordFromJson(with(breeding, "matingDate", missing)); }, true},
        {"document category unknown",
         [&] { EXPECT_EQ(documentFromJson(with(documentToJson(fullDocument()), "category", "misc")).category, CatDocumentCategory::other); }, false},
        {"payment category unknown",
         [&] { EXPECT_EQ(paymentFromJson(with(paymentToJson(fullPayment()), "category", "tip")).category, PaymentCategory::other); }, false},
        {"buyer name missing", [&] { buyerFromJson(with(buyerToJson(fullBuyer()), "name", missing)); }, true},
        {"litter dam missing", [&] { litterFromJson(with(litterToJson(fullLitter()), "damId", nullptr)); }, true},
    };
    for (const Case& c : cases) {
        if (c.fails) {
            EXPECT_THROW(c.read(), BackupRecordError) << c.what;
        } else {
            EXPECT_NO_THROW(c.read()) << c.what;
        }
    }
}

// The writer writes the records of a page one after another into one object, which keeps
// the keys and the room of the record before.
TEST(BackupRecordCodec, AnObjectWrittenOverAnotherRecordIsTheObjectOfItsOwnRecord)
{
    const RecordLists lists = sampleRecordLists();
    // Holds twice the weight entries and one photo path more than the full cat. Written over with
    // the shorter lists, an object that reused array elements without cutting off the rest would
    // show the leftovers.
    Cat longerHistory = fullCat();
    longerHistory.weightHistory.append(longerHistory.weightHistory);
    longerHistory.additionalPhotoPaths.append(QStringLiteral("/photos/more.jpg"));
    for (RecordKind kind : kAllRecordKinds) {
        visitRecordKind(kind, [&]<class T>(std::type_identity<T>) {
            const T& full = lists.of<T>()[0];
            const T& bare = lists.of<T>()[1];
            struct Case {
                const char* before;
                Json object;
            };
            // The starting contents go from nothing usable to nearly right: null, a text, an
            // object with the same keys, nested arrays that are too long, the keys of another
            // kind, keys in a different order, and one key too many. None of it may show in the
            // result.
            const Case cases[] = {
                {"nothing", Json()},
                {"a text", Json("cat")},
                {"the full record", toJson(full)},
                {"the bare record", toJson(bare)},
                {"a cat with a longer history", toJson(longerHistory)},
                {"a health record", toJson(fullHealthRecord())},
                {"the keys in another order", Json::parse(R"({"updatedAt":1,"id":"x","extra":[1,2]})")},
                {"the full record and a member more", [&] {
                     // A key new to an ordered_json goes to the end, so "extra" follows the
                     // record's own last key. A writer that only compared the leading keys would
                     // leave it in place.
                     Json more = toJson(full);
                     more["extra"] = 1;
                     return more;
                 }()},
            };
            for (const Case& c : cases) {
                // Both directions count. The bare record over the full one shows that old values
                // are reset to null, and the full over the bare one that nulls are filled in.
                for (const T* record : {&full, &bare}) {
                    // A copy, because writeInto changes its target and the same starting object is
                    // needed again for the second record.
                    Json object = c.object;
                    writeInto(*record, object);
                    // Comparing text makes key order, leftover members and number format all
                    // count. After the row that starts with updatedAt, for example, id must come
                    // first again.
                    EXPECT_EQ(object.dump(), toJson(*record).dump())
                        << recordKindKey(kind) << " " << record->id.toStdString() << " over " << c.before;
                }
            }
        });
    }
}
