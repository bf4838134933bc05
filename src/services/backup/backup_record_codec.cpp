/*
 * Maps each top-level record type of a backup to a JSON object and back, field by field. Writers
 * list their keys once, in the overload that fills an existing object; the returning overload
 * wraps it with builtJson. Readers look up the same keys through a BackupFieldReader and decide
 * how strict each field is: plain accessors for what a record must have, optional ones for the
 * rest, and memberOr where an enum has a fallback. Values nested in cats, kittens and health
 * records are delegated to their own converters, passed as functions. A key spelled differently in
 * a writer and its reader would lose that field on restore.
 */
#include "services/backup/backup_record_codec.h"

#include "domain/models/json_text.h"
#include "services/backup/backup_field_reader.h"
#include "services/backup/json_object_builder.h"
#include "services/backup/backup_nested_values.h"

using Json = nlohmann::ordered_json;

namespace {

// Keeps the key in the object even without a value: an empty optional becomes JSON null, while an
// engaged zero stays 0. Both branches build a Json, because the conditional operator needs a
// common type.
template <class T>
Json orNull(const std::optional<T>& value)
{
    return value ? Json(*value) : Json(nullptr);
}

// Converts one element of a text list. The type is checked before textOf is called, so a number,
// an object or a null among the elements raises BackupRecordError instead of being turned into
// text.
QString textElement(const Json& element)
{
    if (!element.is_string())
        throw BackupRecordError("element must be text");
    return BackupFieldReader::textOf(element);
}

} // namespace

// Cat ----------------------------------------------------------------------------------

Json catToJson(const Cat& c)
{
    // builtJson supplies the object and passes it to the overload below; the other record types
    // follow the same pattern.
    return builtJson(catToJson, c);
}

// Members appear in the order of these calls, since ordered_json keeps insertion order. Reordering
// them changes the text of the file but not what catFromJson reads, because it looks fields up by
// key.
void catToJson(const Cat& c, Json& out)
{
    // 36 is the number of members written below, counting each list and nested profile as one.
    // Adding or removing a field means changing this count, the calls and catFromJson together.
    JsonObjectBuilder o(out, 36);
    o.text("id", c.id);
    o.text("registeredName", c.registeredName);
    o.text("callName", c.callName);
    o.text("breedId", c.breedId);
    o.text("variety", c.variety);
    o.name("sex", c.sex);
    o.dateTime("dateOfBirth", c.dateOfBirth);
    o.text("color", c.color);
    o.text("coatType", c.coatType);
    o.text("coatLength", c.coatLength);
    o.text("markings", c.markings);
    o.text("registrationOrganization", c.registrationOrganization);
    o.text("registrationNumber", c.registrationNumber);
    o.text("microchipNumber", c.microchipNumber);
    o.text("tattoo", c.tattoo);
    o.text("dnaProfileNumber", c.dnaProfileNumber);
    o.text("breederName", c.breederName);
    o.text("ownerName", c.ownerName);
    o.text("country", c.country);
    o.text("location", c.location);
    o.text("titles", c.titles);
    o.text("photoPath", c.photoPath);
    o.texts("additionalPhotoPaths", c.additionalPhotoPaths);
    // Height and condition score are optional in the model, so an unmeasured cat gets null here
    // rather than a misleading 0.
    o.add("heightCm", orNull(c.heightCm));
    o.add("bodyConditionScore", orNull(c.bodyConditionScore));
    o.name("bloodType", c.bloodType);
    // The converter is called for the entries of the list; the parameter type of array() picks the
    // right overload of the name.
    o.array("weightHistory", c.weightHistory, weightEntryToJson);
    o.object("temperament", c.temperament, temperamentProfileToJson);
    o.object("welfareReview", c.welfareReview, welfareReviewProfileToJson);
    o.text("sireId", c.sireId);
    o.text("damId", c.damId);
    o.add("isRetired", c.isRetired);
    o.text("notes", c.notes);
    o.add("isFavorite", c.isFavorite);
    o.dateTime("createdAt", c.createdAt);
    o.dateTime("updatedAt", c.updatedAt);
}

// Starts from a default Cat and overwrites it field by field. Only id, registeredName, sex and the
// two timestamps use the strict accessors; most other fields go through optional ones, so a sparse
// record can still be read.
Cat catFromJson(const Json& object)
{
    const BackupFieldReader r(object);
    Cat c;
    c.id = r.text("id");
    c.registeredName = r.text("registeredName");
    c.callName = r.optionalText("callName");
    c.breedId = r.optionalText("breedId");
    c.variety = r.optionalText("variety");
    // No fallback is given for sex, unlike bloodType below, where unknown is a meaningful answer.
    c.sex = r.member<Sex>("sex");
    c.dateOfBirth = r.optionalDateTime("dateOfBirth");
    c.color = r.optionalText("color");
    c.coatType = r.optionalText("coatType");
    c.coatLength = r.optionalText("coatLength");
    c.markings = r.optionalText("markings");
    c.registrationOrganization = r.optionalText("registrationOrganization");
    c.registrationNumber = r.optionalText("registrationNumber");
    c.microchipNumber = r.optionalText("microchipNumber");
    c.tattoo = r.optionalText("tattoo");
    c.dnaProfileNumber = r.optionalText("dnaProfileNumber");
    c.breederName = r.optionalText("breederName");
    c.ownerName = r.optionalText("ownerName");
    c.country = r.optionalText("country");
    c.location = r.optionalText("location");
    c.titles = r.optionalText("titles");
    c.photoPath = r.optionalText("photoPath");
    // Elements pass through textElement, which refuses anything that is not a string.
    c.additionalPhotoPaths = r.list<QString>("additionalPhotoPaths", textElement);
    c.heightCm = r.optionalNumber("heightCm");
    // Read as a whole number, while heightCm above may have a fraction.
    c.bodyConditionScore = r.optionalWhole("bodyConditionScore");
    c.bloodType = r.memberOr("bloodType", BloodType::unknown);
    c.weightHistory = r.list<WeightEntry>("weightHistory", weightEntryFromJson);
    // Nesting goes two levels deep: this call hands the inner object to the profile reader, which
    // calls nested again for each axis.
    c.temperament = r.nested<TemperamentProfile>("temperament", temperamentProfileFromJson);
    c.welfareReview = r.nested<WelfareReviewProfile>("welfareReview", welfareReviewProfileFromJson);
    c.sireId = r.optionalText("sireId");
    c.damId = r.optionalText("damId");
    c.isRetired = r.flag("isRetired");
    c.notes = r.optionalText("notes");
    c.isFavorite = r.flag("isFavorite");
    c.createdAt = r.dateTime("createdAt");
    c.updatedAt = r.dateTime("updatedAt");
    return c;
}

// HealthRecord -------------------------------------------------------------------------

Json healthRecordToJson(const HealthRecord& h)
{
    return builtJson(healthRecordToJson, h);
}

// Medication, dosage, duration and weight are written whatever the record type is, so the object
// has the same 16 keys for a record that uses none of them.
void healthRecordToJson(const HealthRecord& h, Json& out)
{
    JsonObjectBuilder o(out, 16);
    o.text("id", h.id);
    o.text("catId", h.catId);
    o.name("type", h.type);
    o.dateTime("date", h.date);
    o.text("veterinarian", h.veterinarian);
    o.text("reason", h.reason);
    o.text("diagnosis", h.diagnosis);
    o.text("treatment", h.treatment);
    o.text("medication", h.medication);
    o.text("dosage", h.dosage);
    // A duration of 0 days is written as 0, an unset one as null; the reader's optionalWhole is
    // the counterpart.
    o.add("durationDays", orNull(h.durationDays));
    o.add("weightKg", orNull(h.weightKg));
    o.text("notes", h.notes);
    o.array("attachments", h.attachments, healthAttachmentToJson);
    o.dateTime("createdAt", h.createdAt);
    o.dateTime("updatedAt", h.updatedAt);
}

// A health record needs its own id, the id of its cat, a type and a date, besides the timestamps.
// The cat id is taken as text; matching it to a cat is not done here.
HealthRecord healthRecordFromJson(const Json& object)
{
    const BackupFieldReader r(object);
    HealthRecord h;
    h.id = r.text("id");
    h.catId = r.text("catId");
    // The type has no fallback value, so this function offers no substitute for a name it does not
    // know.
    h.type = r.member<HealthRecordType>("type");
    h.date = r.dateTime("date");
    h.veterinarian = r.optionalText("veterinarian");
    h.reason = r.optionalText("reason");
    h.diagnosis = r.optionalText("diagnosis");
    h.treatment = r.optionalText("treatment");
    h.medication = r.optionalText("medication");
    h.dosage = r.optionalText("dosage");
    h.durationDays = r.optionalWhole("durationDays");
    h.weightKg = r.optionalNumber("weightKg");
    h.notes = r.optionalText("notes");
    // The attachment reader asks for both label and filePath as plain text, so the optional
    // treatment of the record's notes does not extend to its attachments.
    h.attachments = r.list<HealthAttachment>("attachments", healthAttachmentFromJson);
    h.createdAt = r.dateTime("createdAt");
    h.updatedAt = r.dateTime("updatedAt");
    return h;
}

// GeneticTest --------------------------------------------------------------------------

Json geneticTestToJson(const GeneticTest& g)
{
    return builtJson(geneticTestToJson, g);
}

// Inheritance pattern and result are stored as enum member names, which ties the file to those
// names: renaming one makes older files fall back to the defaults chosen in the reader.
void geneticTestToJson(const GeneticTest& g, Json& out)
{
    JsonObjectBuilder o(out, 17);
    o.text("id", g.id);
    o.text("catId", g.catId);
    o.text("geneName", g.geneName);
    o.text("diseaseOrTraitName", g.diseaseOrTraitName);
    o.text("mutationName", g.mutationName);
    o.text("variantName", g.variantName);
    o.name("inheritancePattern", g.inheritancePattern);
    o.text("chromosome", g.chromosome);
    o.text("laboratory", g.laboratory);
    // The same dateTime call serves required and optional dates. Whether a date may be absent is
    // decided in the reader, which uses optionalDateTime for this one.
    o.dateTime("testDate", g.testDate);
    o.name("result", g.result);
    o.text("genotypeNotation", g.genotypeNotation);
    o.text("certificateNumber", g.certificateNumber);
    o.text("source", g.source);
    o.text("interpretationNotes", g.interpretationNotes);
    o.dateTime("createdAt", g.createdAt);
    o.dateTime("updatedAt", g.updatedAt);
}

// Gene name and disease or trait name are required along with the two ids; the finer details of
// mutation, variant and laboratory are optional.
GeneticTest geneticTestFromJson(const Json& object)
{
    const BackupFieldReader r(object);
    GeneticTest g;
    g.id = r.text("id");
    g.catId = r.text("catId");
    g.geneName = r.text("geneName");
    g.diseaseOrTraitName = r.text("diseaseOrTraitName");
    g.mutationName = r.optionalText("mutationName");
    g.variantName = r.optionalText("variantName");
    // The fallback is the member that claims least about inheritance, so an unreadable pattern
    // does not pass for a specific one.
    g.inheritancePattern = r.memberOr("inheritancePattern", GeneticInheritancePattern::unknownOrComplex);
    g.chromosome = r.optionalText("chromosome");
    g.laboratory = r.optionalText("laboratory");
    g.testDate = r.optionalDateTime("testDate");
    // Falls back to notTested, so a result that cannot be matched never turns into a genetic
    // finding.
    g.result = r.memberOr("result", GeneticResultStatus::notTested);
    g.genotypeNotation = r.optionalText("genotypeNotation");
    g.certificateNumber = r.optionalText("certificateNumber");
    g.source = r.optionalText("source");
    g.interpretationNotes = r.optionalText("interpretationNotes");
    g.createdAt = r.dateTime("createdAt");
    g.updatedAt = r.dateTime("updatedAt");
    return g;
}

// BreedingRecord -----------------------------------------------------------------------

Json breedingRecordToJson(const BreedingRecord& b)
{
    return builtJson(breedingRecordToJson, b);
}

// The pregnancy flag, its date and its method are written as three independent members. None is
// derived from another, so a record with a date but no confirmation is written exactly as it is
// held.
void breedingRecordToJson(const BreedingRecord& b, Json& out)
{
    JsonObjectBuilder o(out, 17);
    o.text("id", b.id);
    o.text("sireId", b.sireId);
    o.text("damId", b.damId);
    o.dateTime("matingDate", b.matingDate);
    o.name("matingMethod", b.matingMethod);
    o.text("progesteroneNotes", b.progesteroneNotes);
    o.add("pregnancyConfirmed", b.pregnancyConfirmed);
    o.dateTime("pregnancyConfirmedDate", b.pregnancyConfirmedDate);
    o.name("pregnancyConfirmationMethod", b.pregnancyConfirmationMethod);
    o.dateTime("estimatedDueDate", b.estimatedDueDate);
    o.dateTime("kitteningDate", b.kitteningDate);
    // Zero and unknown must stay apart here: 0 stillbirths is written as 0, but a count that was
    // never entered becomes null.
    o.add("liveBirths", orNull(b.liveBirths));
    o.add("stillbirths", orNull(b.stillbirths));
    o.text("kitteningComplicationsNotes", b.kitteningComplicationsNotes);
    o.text("generalNotes", b.generalNotes);
    o.dateTime("createdAt", b.createdAt);
    o.dateTime("updatedAt", b.updatedAt);
}

// Both parents and the mating date are required. Due date, kittening date and birth counts are
// optional, because a breeding exists before any of these are known.
BreedingRecord breedingRecordFromJson(const Json& object)
{
    const BackupFieldReader r(object);
    BreedingRecord b;
    b.id = r.text("id");
    b.sireId = r.text("sireId");
    b.damId = r.text("damId");
    b.matingDate = r.dateTime("matingDate");
    // Unlike the fallbacks that mean unknown, this one names a real method: a value that cannot be
    // matched is read as natural.
    b.matingMethod = r.memberOr("matingMethod", MatingMethod::natural);
    b.progesteroneNotes = r.optionalText("progesteroneNotes");
    b.pregnancyConfirmed = r.flag("pregnancyConfirmed");
    b.pregnancyConfirmedDate = r.optionalDateTime("pregnancyConfirmedDate");
    b.pregnancyConfirmationMethod = r.memberOr("pregnancyConfirmationMethod", PregnancyConfirmationMethod::none);
    b.estimatedDueDate = r.optionalDateTime("estimatedDueDate");
    b.kitteningDate = r.optionalDateTime("kitteningDate");
    b.liveBirths = r.optionalWhole("liveBirths");
    b.stillbirths = r.optionalWhole("stillbirths");
    b.kitteningComplicationsNotes = r.optionalText("kitteningComplicationsNotes");
    b.generalNotes = r.optionalText("generalNotes");
    b.createdAt = r.dateTime("createdAt");
    b.updatedAt = r.dateTime("updatedAt");
    return b;
}

// Litter -------------------------------------------------------------------------------

Json litterToJson(const Litter& l)
{
    return builtJson(litterToJson, l);
}

// Only the litter's own fields are written. It carries no list of kittens; they point back to it
// through their litterId.
void litterToJson(const Litter& l, Json& out)
{
    JsonObjectBuilder o(out, 9);
    o.text("id", l.id);
    o.text("damId", l.damId);
    o.text("sireId", l.sireId);
    o.text("breedingRecordId", l.breedingRecordId);
    o.dateTime("kitteningDate", l.kitteningDate);
    o.text("breedId", l.breedId);
    o.text("notes", l.notes);
    o.dateTime("createdAt", l.createdAt);
    o.dateTime("updatedAt", l.updatedAt);
}

// Dam, sire and kittening date are required, whereas the breeding record and breed may be absent,
// so a litter can be read without a recorded mating.
Litter litterFromJson(const Json& object)
{
    const BackupFieldReader r(object);
    Litter l;
    l.id = r.text("id");
    l.damId = r.text("damId");
    l.sireId = r.text("sireId");
    l.breedingRecordId = r.optionalText("breedingRecordId");
    l.kitteningDate = r.dateTime("kitteningDate");
    l.breedId = r.optionalText("breedId");
    l.notes = r.optionalText("notes");
    l.createdAt = r.dateTime("createdAt");
    l.updatedAt = r.dateTime("updatedAt");
    return l;
}

// Kitten -------------------------------------------------------------------------------

Json kittenToJson(const Kitten& k)
{
    return builtJson(kittenToJson, k);
}

// The buyer appears both as free text, in buyerName and buyerContact, and as a reference in
// buyerId. All are written side by side, without checking that they agree.
void kittenToJson(const Kitten& k, Json& out)
{
    JsonObjectBuilder o(out, 18);
    o.text("id", k.id);
    o.text("litterId", k.litterId);
    o.text("identifier", k.identifier);
    o.name("sex", k.sex);
    o.text("color", k.color);
    o.text("markings", k.markings);
    // The birth weight has its own member and is not added to weightHistory, so the two remain
    // separate in the file.
    o.add("birthWeightKg", orNull(k.birthWeightKg));
    // Uses the same entry converter as a cat's history, so a change to the weight entry format
    // affects both record types.
    o.array("weightHistory", k.weightHistory, weightEntryToJson);
    o.text("microchipNumber", k.microchipNumber);
    o.text("registrationNumber", k.registrationNumber);
    o.name("placementStatus", k.placementStatus);
    o.text("buyerName", k.buyerName);
    o.text("buyerContact", k.buyerContact);
    o.text("contractDocumentPath", k.contractDocumentPath);
    o.text("buyerId", k.buyerId);
    o.text("notes", k.notes);
    o.dateTime("createdAt", k.createdAt);
    o.dateTime("updatedAt", k.updatedAt);
}

// Id, litterId, identifier and sex are the strict fields besides the timestamps. Everything about
// the buyer is optional, as a kitten may not have one yet.
Kitten kittenFromJson(const Json& object)
{
    const BackupFieldReader r(object);
    Kitten k;
    k.id = r.text("id");
    k.litterId = r.text("litterId");
    k.identifier = r.text("identifier");
    k.sex = r.member<Sex>("sex");
    k.color = r.optionalText("color");
    k.markings = r.optionalText("markings");
    k.birthWeightKg = r.optionalNumber("birthWeightKg");
    k.weightHistory = r.list<WeightEntry>("weightHistory", weightEntryFromJson);
    k.microchipNumber = r.optionalText("microchipNumber");
    k.registrationNumber = r.optionalText("registrationNumber");
    // An unmatched status reads as available, which means a kitten whose status name is not
    // recognised shows as not yet placed.
    k.placementStatus = r.memberOr("placementStatus", KittenPlacementStatus::available);
    k.buyerName = r.optionalText("buyerName");
    k.buyerContact = r.optionalText("buyerContact");
    k.contractDocumentPath = r.optionalText("contractDocumentPath");
    k.buyerId = r.optionalText("buyerId");
    k.notes = r.optionalText("notes");
    k.createdAt = r.dateTime("createdAt");
    k.updatedAt = r.dateTime("updatedAt");
    return k;
}

// Buyer --------------------------------------------------------------------------------

Json buyerToJson(const Buyer& b)
{
    return builtJson(buyerToJson, b);
}

// Contact details use the same text call as id and name; the distinction between required and
// optional exists only in buyerFromJson.
void buyerToJson(const Buyer& b, Json& out)
{
    JsonObjectBuilder o(out, 8);
    o.text("id", b.id);
    o.text("name", b.name);
    o.text("email", b.email);
    o.text("phone", b.phone);
    o.text("address", b.address);
    o.text("notes", b.notes);
    o.dateTime("createdAt", b.createdAt);
    o.dateTime("updatedAt", b.updatedAt);
}

// A name is enough to make a buyer: email, phone, address and notes are all optional.
Buyer buyerFromJson(const Json& object)
{
    const BackupFieldReader r(object);
    Buyer b;
    b.id = r.text("id");
    b.name = r.text("name");
    b.email = r.optionalText("email");
    b.phone = r.optionalText("phone");
    b.address = r.optionalText("address");
    b.notes = r.optionalText("notes");
    b.createdAt = r.dateTime("createdAt");
    b.updatedAt = r.dateTime("updatedAt");
    return b;
}

// Payment ------------------------------------------------------------------------------

Json paymentToJson(const Payment& p)
{
    return builtJson(paymentToJson, p);
}

// The amount is a plain number rather than an optional, so it is added directly, without orNull.
// No currency is written with it.
void paymentToJson(const Payment& p, Json& out)
{
    JsonObjectBuilder o(out, 9);
    o.text("id", p.id);
    o.text("buyerId", p.buyerId);
    o.text("kittenId", p.kittenId);
    o.name("category", p.category);
    o.add("amount", p.amount);
    o.dateTime("date", p.date);
    o.text("notes", p.notes);
    o.dateTime("createdAt", p.createdAt);
    o.dateTime("updatedAt", p.updatedAt);
}

// Amount and date are required, but both references are optional, so a payment can be read without
// a buyer or a kitten.
Payment paymentFromJson(const Json& object)
{
    const BackupFieldReader r(object);
    Payment p;
    p.id = r.text("id");
    p.buyerId = r.optionalText("buyerId");
    p.kittenId = r.optionalText("kittenId");
    // An unmatched category becomes other, which keeps the payment and its amount instead of
    // losing the record over a label.
    p.category = r.memberOr("category", PaymentCategory::other);
    p.amount = r.number("amount");
    p.date = r.dateTime("date");
    p.notes = r.optionalText("notes");
    p.createdAt = r.dateTime("createdAt");
    p.updatedAt = r.dateTime("updatedAt");
    return p;
}

// Expense ------------------------------------------------------------------------------

Json expenseToJson(const Expense& e)
{
    return builtJson(expenseToJson, e);
}

// Litter and cat references are both written, so an expense may belong to either, to both or to
// neither.
void expenseToJson(const Expense& e, Json& out)
{
    JsonObjectBuilder o(out, 9);
    o.text("id", e.id);
    o.name("category", e.category);
    o.add("amount", e.amount);
    o.dateTime("date", e.date);
    o.text("litterId", e.litterId);
    o.text("catId", e.catId);
    o.text("notes", e.notes);
    o.dateTime("createdAt", e.createdAt);
    o.dateTime("updatedAt", e.updatedAt);
}

// Follows the payment rules: strict amount and date, other as the category fallback, and optional
// references. PaymentCategory and ExpenseCategory are separate enums, so their names are matched
// separately.
Expense expenseFromJson(const Json& object)
{
    const BackupFieldReader r(object);
    Expense e;
    e.id = r.text("id");
    e.category = r.memberOr("category", ExpenseCategory::other);
    e.amount = r.number("amount");
    e.date = r.dateTime("date");
    e.litterId = r.optionalText("litterId");
    e.catId = r.optionalText("catId");
    e.notes = r.optionalText("notes");
    e.createdAt = r.dateTime("createdAt");
    e.updatedAt = r.dateTime("updatedAt");
    return e;
}

// Task ---------------------------------------------------------------------------------

Json taskToJson(const Task& t)
{
    return builtJson(taskToJson, t);
}

// Completion is held in two members, the flag and completedAt, each copied from the task without
// adjusting one to the other.
void taskToJson(const Task& t, Json& out)
{
    JsonObjectBuilder o(out, 11);
    o.text("id", t.id);
    o.text("title", t.title);
    o.text("notes", t.notes);
    o.name("category", t.category);
    o.dateTime("dueDate", t.dueDate);
    o.add("isCompleted", t.isCompleted);
    o.dateTime("completedAt", t.completedAt);
    o.text("catId", t.catId);
    o.text("litterId", t.litterId);
    o.dateTime("createdAt", t.createdAt);
    o.dateTime("updatedAt", t.updatedAt);
}

// Only id, title and the timestamps are strict. A due date is optional, so an open-ended task
// survives the round trip.
Task taskFromJson(const Json& object)
{
    const BackupFieldReader r(object);
    Task t;
    t.id = r.text("id");
    t.title = r.text("title");
    t.notes = r.optionalText("notes");
    t.category = r.memberOr("category", TaskCategory::general);
    t.dueDate = r.optionalDateTime("dueDate");
    t.isCompleted = r.flag("isCompleted");
    // Read independently of isCompleted: a completed task without a completion time is accepted as
    // it stands.
    t.completedAt = r.optionalDateTime("completedAt");
    t.catId = r.optionalText("catId");
    t.litterId = r.optionalText("litterId");
    t.createdAt = r.dateTime("createdAt");
    t.updatedAt = r.dateTime("updatedAt");
    return t;
}

// Contract -----------------------------------------------------------------------------

Json contractToJson(const Contract& c)
{
    return builtJson(contractToJson, c);
}

// Price and notes are optional in the reader, yet their keys are written for every contract, so
// the object has ten members in each case.
void contractToJson(const Contract& c, Json& out)
{
    JsonObjectBuilder o(out, 10);
    o.text("id", c.id);
    o.name("type", c.type);
    o.dateTime("date", c.date);
    o.text("buyerId", c.buyerId);
    o.text("kittenId", c.kittenId);
    // The key and the field differ because signed is a C++ keyword and cannot name a field. The
    // reader uses the same key, so both must change together.
    o.add("signed", c.isSigned);
    // A price of 0 is kept as 0 and differs from null, which means that no price was set.
    o.add("purchasePrice", orNull(c.purchasePrice));
    o.text("notes", c.notes);
    o.dateTime("createdAt", c.createdAt);
    o.dateTime("updatedAt", c.updatedAt);
}

// The date is required, while buyer, kitten and price are not, so a contract can be read before it
// is tied to a sale.
Contract contractFromJson(const Json& object)
{
    const BackupFieldReader r(object);
    Contract c;
    c.id = r.text("id");
    c.type = r.memberOr("type", ContractType::other);
    c.date = r.dateTime("date");
    c.buyerId = r.optionalText("buyerId");
    c.kittenId = r.optionalText("kittenId");
    c.isSigned = r.flag("signed");
    c.purchasePrice = r.optionalNumber("purchasePrice");
    c.notes = r.optionalText("notes");
    c.createdAt = r.dateTime("createdAt");
    c.updatedAt = r.dateTime("updatedAt");
    return c;
}

// CatDocument --------------------------------------------------------------------------

Json documentToJson(const CatDocument& d)
{
    return builtJson(documentToJson, d);
}

// Writes the reference to the document's file as text. The contents of that file are not put into
// the object.
void documentToJson(const CatDocument& d, Json& out)
{
    JsonObjectBuilder o(out, 9);
    o.text("id", d.id);
    o.text("title", d.title);
    o.name("category", d.category);
    o.text("catId", d.catId);
    o.dateTime("date", d.date);
    o.text("fileReference", d.fileReference);
    o.text("notes", d.notes);
    o.dateTime("createdAt", d.createdAt);
    o.dateTime("updatedAt", d.updatedAt);
}

// Title and date are required; the cat and even the file reference are optional, so an entry
// without an attached file is still a valid document.
CatDocument documentFromJson(const Json& object)
{
    const BackupFieldReader r(object);
    CatDocument d;
    d.id = r.text("id");
    d.title = r.text("title");
    d.category = r.memberOr("category", CatDocumentCategory::other);
    d.catId = r.optionalText("catId");
    d.date = r.dateTime("date");
    d.fileReference = r.optionalText("fileReference");
    d.notes = r.optionalText("notes");
    d.createdAt = r.dateTime("createdAt");
    d.updatedAt = r.dateTime("updatedAt");
    return d;
}
