#include "services/backup/backup_record_codec.h"

#include "domain/models/json_text.h"
#include "services/backup/backup_field_reader.h"
#include "services/backup/json_object_builder.h"
#include "services/backup/backup_nested_values.h"

using Json = nlohmann::ordered_json;

namespace {

Json _isoOrNull(const std::optional<QDateTime>& dateTime)
{
    if (!dateTime || !dateTime->isValid())
        return nullptr;
    return backupDateTimeText(*dateTime);
}

Json iso(const QDateTime& dateTime)
{
    return _isoOrNull(dateTime);
}

template <class T>
Json orNull(const std::optional<T>& value)
{
    return value ? Json(*value) : Json(nullptr);
}

template <DomainEnum E>
Json name(E member)
{
    return memberNameUtf8(member);
}

template <class T, class ToJson>
Json arrayOf(const QList<T>& items, ToJson toJson)
{
    Json out = Json::array();
    out.get_ref<Json::array_t&>().reserve(static_cast<size_t>(items.size()));
    for (const T& item : items)
        out.push_back(toJson(item));
    return out;
}

Json texts(const QStringList& items)
{
    Json out = Json::array();
    for (const QString& item : items)
        out.push_back(item.toStdString());
    return out;
}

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
    JsonObjectBuilder o(36);
    o.add("id", jsonText(c.id));
    o.add("registeredName", jsonText(c.registeredName));
    o.add("callName", jsonText(c.callName));
    o.add("breedId", jsonText(c.breedId));
    o.add("variety", jsonText(c.variety));
    o.add("sex", name(c.sex));
    o.add("dateOfBirth", _isoOrNull(c.dateOfBirth));
    o.add("color", jsonText(c.color));
    o.add("coatType", jsonText(c.coatType));
    o.add("coatLength", jsonText(c.coatLength));
    o.add("markings", jsonText(c.markings));
    o.add("registrationOrganization", jsonText(c.registrationOrganization));
    o.add("registrationNumber", jsonText(c.registrationNumber));
    o.add("microchipNumber", jsonText(c.microchipNumber));
    o.add("tattoo", jsonText(c.tattoo));
    o.add("dnaProfileNumber", jsonText(c.dnaProfileNumber));
    o.add("breederName", jsonText(c.breederName));
    o.add("ownerName", jsonText(c.ownerName));
    o.add("country", jsonText(c.country));
    o.add("location", jsonText(c.location));
    o.add("titles", jsonText(c.titles));
    o.add("photoPath", jsonText(c.photoPath));
    o.add("additionalPhotoPaths", texts(c.additionalPhotoPaths));
    o.add("heightCm", orNull(c.heightCm));
    o.add("bodyConditionScore", orNull(c.bodyConditionScore));
    o.add("bloodType", name(c.bloodType));
    o.add("weightHistory", arrayOf(c.weightHistory, weightEntryToJson));
    o.add("temperament", temperamentProfileToJson(c.temperament));
    o.add("welfareReview", welfareReviewProfileToJson(c.welfareReview));
    o.add("sireId", jsonText(c.sireId));
    o.add("damId", jsonText(c.damId));
    o.add("isRetired", c.isRetired);
    o.add("notes", jsonText(c.notes));
    o.add("isFavorite", c.isFavorite);
    o.add("createdAt", iso(c.createdAt));
    o.add("updatedAt", iso(c.updatedAt));
    return o.take();
}

Cat catFromJson(const Json& object)
{
    const BackupFieldReader r(object);
    Cat c;
    c.id = r.text("id");
    c.registeredName = r.text("registeredName");
    c.callName = r.optionalText("callName");
    c.breedId = r.optionalText("breedId");
    c.variety = r.optionalText("variety");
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
    c.additionalPhotoPaths = r.list<QString>("additionalPhotoPaths", textElement);
    c.heightCm = r.optionalNumber("heightCm");
    c.bodyConditionScore = r.optionalWhole("bodyConditionScore");
    c.bloodType = r.memberOr("bloodType", BloodType::unknown);
    c.weightHistory = r.list<WeightEntry>("weightHistory", weightEntryFromJson);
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
    JsonObjectBuilder o(16);
    o.add("id", jsonText(h.id));
    o.add("catId", jsonText(h.catId));
    o.add("type", name(h.type));
    o.add("date", iso(h.date));
    o.add("veterinarian", jsonText(h.veterinarian));
    o.add("reason", jsonText(h.reason));
    o.add("diagnosis", jsonText(h.diagnosis));
    o.add("treatment", jsonText(h.treatment));
    o.add("medication", jsonText(h.medication));
    o.add("dosage", jsonText(h.dosage));
    o.add("durationDays", orNull(h.durationDays));
    o.add("weightKg", orNull(h.weightKg));
    o.add("notes", jsonText(h.notes));
    o.add("attachments", arrayOf(h.attachments, healthAttachmentToJson));
    o.add("createdAt", iso(h.createdAt));
    o.add("updatedAt", iso(h.updatedAt));
    return o.take();
}

HealthRecord healthRecordFromJson(const Json& object)
{
    const BackupFieldReader r(object);
    HealthRecord h;
    h.id = r.text("id");
    h.catId = r.text("catId");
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
    h.attachments = r.list<HealthAttachment>("attachments", healthAttachmentFromJson);
    h.createdAt = r.dateTime("createdAt");
    h.updatedAt = r.dateTime("updatedAt");
    return h;
}

// GeneticTest --------------------------------------------------------------------------

Json geneticTestToJson(const GeneticTest& g)
{
    JsonObjectBuilder o(17);
    o.add("id", jsonText(g.id));
    o.add("catId", jsonText(g.catId));
    o.add("geneName", jsonText(g.geneName));
    o.add("diseaseOrTraitName", jsonText(g.diseaseOrTraitName));
    o.add("mutationName", jsonText(g.mutationName));
    o.add("variantName", jsonText(g.variantName));
    o.add("inheritancePattern", name(g.inheritancePattern));
    o.add("chromosome", jsonText(g.chromosome));
    o.add("laboratory", jsonText(g.laboratory));
    o.add("testDate", _isoOrNull(g.testDate));
    o.add("result", name(g.result));
    o.add("genotypeNotation", jsonText(g.genotypeNotation));
    o.add("certificateNumber", jsonText(g.certificateNumber));
    o.add("source", jsonText(g.source));
    o.add("interpretationNotes", jsonText(g.interpretationNotes));
    o.add("createdAt", iso(g.createdAt));
    o.add("updatedAt", iso(g.updatedAt));
    return o.take();
}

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
    g.inheritancePattern = r.memberOr("inheritancePattern", GeneticInheritancePattern::unknownOrComplex);
    g.chromosome = r.optionalText("chromosome");
    g.laboratory = r.optionalText("laboratory");
    g.testDate = r.optionalDateTime("testDate");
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
    JsonObjectBuilder o(17);
    o.add("id", jsonText(b.id));
    o.add("sireId", jsonText(b.sireId));
    o.add("damId", jsonText(b.damId));
    o.add("matingDate", iso(b.matingDate));
    o.add("matingMethod", name(b.matingMethod));
    o.add("progesteroneNotes", jsonText(b.progesteroneNotes));
    o.add("pregnancyConfirmed", b.pregnancyConfirmed);
    o.add("pregnancyConfirmedDate", _isoOrNull(b.pregnancyConfirmedDate));
    o.add("pregnancyConfirmationMethod", name(b.pregnancyConfirmationMethod));
    o.add("estimatedDueDate", _isoOrNull(b.estimatedDueDate));
    o.add("kitteningDate", _isoOrNull(b.kitteningDate));
    o.add("liveBirths", orNull(b.liveBirths));
    o.add("stillbirths", orNull(b.stillbirths));
    o.add("kitteningComplicationsNotes", jsonText(b.kitteningComplicationsNotes));
    o.add("generalNotes", jsonText(b.generalNotes));
    o.add("createdAt", iso(b.createdAt));
    o.add("updatedAt", iso(b.updatedAt));
    return o.take();
}

BreedingRecord breedingRecordFromJson(const Json& object)
{
    const BackupFieldReader r(object);
    BreedingRecord b;
    b.id = r.text("id");
    b.sireId = r.text("sireId");
    b.damId = r.text("damId");
    b.matingDate = r.dateTime("matingDate");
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
    JsonObjectBuilder o(9);
    o.add("id", jsonText(l.id));
    o.add("damId", jsonText(l.damId));
    o.add("sireId", jsonText(l.sireId));
    o.add("breedingRecordId", jsonText(l.breedingRecordId));
    o.add("kitteningDate", iso(l.kitteningDate));
    o.add("breedId", jsonText(l.breedId));
    o.add("notes", jsonText(l.notes));
    o.add("createdAt", iso(l.createdAt));
    o.add("updatedAt", iso(l.updatedAt));
    return o.take();
}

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
    JsonObjectBuilder o(18);
    o.add("id", jsonText(k.id));
    o.add("litterId", jsonText(k.litterId));
    o.add("identifier", jsonText(k.identifier));
    o.add("sex", name(k.sex));
    o.add("color", jsonText(k.color));
    o.add("markings", jsonText(k.markings));
    o.add("birthWeightKg", orNull(k.birthWeightKg));
    o.add("weightHistory", arrayOf(k.weightHistory, weightEntryToJson));
    o.add("microchipNumber", jsonText(k.microchipNumber));
    o.add("registrationNumber", jsonText(k.registrationNumber));
    o.add("placementStatus", name(k.placementStatus));
    o.add("buyerName", jsonText(k.buyerName));
    o.add("buyerContact", jsonText(k.buyerContact));
    o.add("contractDocumentPath", jsonText(k.contractDocumentPath));
    o.add("buyerId", jsonText(k.buyerId));
    o.add("notes", jsonText(k.notes));
    o.add("createdAt", iso(k.createdAt));
    o.add("updatedAt", iso(k.updatedAt));
    return o.take();
}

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
    JsonObjectBuilder o(8);
    o.add("id", jsonText(b.id));
    o.add("name", jsonText(b.name));
    o.add("email", jsonText(b.email));
    o.add("phone", jsonText(b.phone));
    o.add("address", jsonText(b.address));
    o.add("notes", jsonText(b.notes));
    o.add("createdAt", iso(b.createdAt));
    o.add("updatedAt", iso(b.updatedAt));
    return o.take();
}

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
    JsonObjectBuilder o(9);
    o.add("id", jsonText(p.id));
    o.add("buyerId", jsonText(p.buyerId));
    o.add("kittenId", jsonText(p.kittenId));
    o.add("category", name(p.category));
    o.add("amount", p.amount);
    o.add("date", iso(p.date));
    o.add("notes", jsonText(p.notes));
    o.add("createdAt", iso(p.createdAt));
    o.add("updatedAt", iso(p.updatedAt));
    return o.take();
}

Payment paymentFromJson(const Json& object)
{
    const BackupFieldReader r(object);
    Payment p;
    p.id = r.text("id");
    p.buyerId = r.optionalText("buyerId");
    p.kittenId = r.optionalText("kittenId");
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
    JsonObjectBuilder o(9);
    o.add("id", jsonText(e.id));
    o.add("category", name(e.category));
    o.add("amount", e.amount);
    o.add("date", iso(e.date));
    o.add("litterId", jsonText(e.litterId));
    o.add("catId", jsonText(e.catId));
    o.add("notes", jsonText(e.notes));
    o.add("createdAt", iso(e.createdAt));
    o.add("updatedAt", iso(e.updatedAt));
    return o.take();
}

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
    JsonObjectBuilder o(11);
    o.add("id", jsonText(t.id));
    o.add("title", jsonText(t.title));
    o.add("notes", jsonText(t.notes));
    o.add("category", name(t.category));
    o.add("dueDate", _isoOrNull(t.dueDate));
    o.add("isCompleted", t.isCompleted);
    o.add("completedAt", _isoOrNull(t.completedAt));
    o.add("catId", jsonText(t.catId));
    o.add("litterId", jsonText(t.litterId));
    o.add("createdAt", iso(t.createdAt));
    o.add("updatedAt", iso(t.updatedAt));
    return o.take();
}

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
    JsonObjectBuilder o(10);
    o.add("id", jsonText(c.id));
    o.add("type", name(c.type));
    o.add("date", iso(c.date));
    o.add("buyerId", jsonText(c.buyerId));
    o.add("kittenId", jsonText(c.kittenId));
    o.add("signed", c.isSigned);
    o.add("purchasePrice", orNull(c.purchasePrice));
    o.add("notes", jsonText(c.notes));
    o.add("createdAt", iso(c.createdAt));
    o.add("updatedAt", iso(c.updatedAt));
    return o.take();
}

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
    JsonObjectBuilder o(9);
    o.add("id", jsonText(d.id));
    o.add("title", jsonText(d.title));
    o.add("category", name(d.category));
    o.add("catId", jsonText(d.catId));
    o.add("date", iso(d.date));
    o.add("fileReference", jsonText(d.fileReference));
    o.add("notes", jsonText(d.notes));
    o.add("createdAt", iso(d.createdAt));
    o.add("updatedAt", iso(d.updatedAt));
    return o.take();
}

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
