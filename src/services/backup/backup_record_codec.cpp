#include "services/backup/backup_record_codec.h"

#include "domain/models/json_text.h"
#include "services/backup/backup_field_reader.h"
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
    return enumName(member).toStdString();
}

template <class T, class ToJson>
Json arrayOf(const QList<T>& items, ToJson toJson)
{
    Json out = Json::array();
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
    Json o = Json::object();
    o["id"] = jsonText(c.id);
    o["registeredName"] = jsonText(c.registeredName);
    o["callName"] = jsonText(c.callName);
    o["breedId"] = jsonText(c.breedId);
    o["variety"] = jsonText(c.variety);
    o["sex"] = name(c.sex);
    o["dateOfBirth"] = _isoOrNull(c.dateOfBirth);
    o["color"] = jsonText(c.color);
    o["coatType"] = jsonText(c.coatType);
    o["coatLength"] = jsonText(c.coatLength);
    o["markings"] = jsonText(c.markings);
    o["registrationOrganization"] = jsonText(c.registrationOrganization);
    o["registrationNumber"] = jsonText(c.registrationNumber);
    o["microchipNumber"] = jsonText(c.microchipNumber);
    o["tattoo"] = jsonText(c.tattoo);
    o["dnaProfileNumber"] = jsonText(c.dnaProfileNumber);
    o["breederName"] = jsonText(c.breederName);
    o["ownerName"] = jsonText(c.ownerName);
    o["country"] = jsonText(c.country);
    o["location"] = jsonText(c.location);
    o["titles"] = jsonText(c.titles);
    o["photoPath"] = jsonText(c.photoPath);
    o["additionalPhotoPaths"] = texts(c.additionalPhotoPaths);
    o["heightCm"] = orNull(c.heightCm);
    o["bodyConditionScore"] = orNull(c.bodyConditionScore);
    o["bloodType"] = name(c.bloodType);
    o["weightHistory"] = arrayOf(c.weightHistory, weightEntryToJson);
    o["temperament"] = temperamentProfileToJson(c.temperament);
    o["welfareReview"] = welfareReviewProfileToJson(c.welfareReview);
    o["sireId"] = jsonText(c.sireId);
    o["damId"] = jsonText(c.damId);
    o["isRetired"] = c.isRetired;
    o["notes"] = jsonText(c.notes);
    o["isFavorite"] = c.isFavorite;
    o["createdAt"] = iso(c.createdAt);
    o["updatedAt"] = iso(c.updatedAt);
    return o;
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
    Json o = Json::object();
    o["id"] = jsonText(h.id);
    o["catId"] = jsonText(h.catId);
    o["type"] = name(h.type);
    o["date"] = iso(h.date);
    o["veterinarian"] = jsonText(h.veterinarian);
    o["reason"] = jsonText(h.reason);
    o["diagnosis"] = jsonText(h.diagnosis);
    o["treatment"] = jsonText(h.treatment);
    o["medication"] = jsonText(h.medication);
    o["dosage"] = jsonText(h.dosage);
    o["durationDays"] = orNull(h.durationDays);
    o["weightKg"] = orNull(h.weightKg);
    o["notes"] = jsonText(h.notes);
    o["attachments"] = arrayOf(h.attachments, healthAttachmentToJson);
    o["createdAt"] = iso(h.createdAt);
    o["updatedAt"] = iso(h.updatedAt);
    return o;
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
    Json o = Json::object();
    o["id"] = jsonText(g.id);
    o["catId"] = jsonText(g.catId);
    o["geneName"] = jsonText(g.geneName);
    o["diseaseOrTraitName"] = jsonText(g.diseaseOrTraitName);
    o["mutationName"] = jsonText(g.mutationName);
    o["variantName"] = jsonText(g.variantName);
    o["inheritancePattern"] = name(g.inheritancePattern);
    o["chromosome"] = jsonText(g.chromosome);
    o["laboratory"] = jsonText(g.laboratory);
    o["testDate"] = _isoOrNull(g.testDate);
    o["result"] = name(g.result);
    o["genotypeNotation"] = jsonText(g.genotypeNotation);
    o["certificateNumber"] = jsonText(g.certificateNumber);
    o["source"] = jsonText(g.source);
    o["interpretationNotes"] = jsonText(g.interpretationNotes);
    o["createdAt"] = iso(g.createdAt);
    o["updatedAt"] = iso(g.updatedAt);
    return o;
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
    Json o = Json::object();
    o["id"] = jsonText(b.id);
    o["sireId"] = jsonText(b.sireId);
    o["damId"] = jsonText(b.damId);
    o["matingDate"] = iso(b.matingDate);
    o["matingMethod"] = name(b.matingMethod);
    o["progesteroneNotes"] = jsonText(b.progesteroneNotes);
    o["pregnancyConfirmed"] = b.pregnancyConfirmed;
    o["pregnancyConfirmedDate"] = _isoOrNull(b.pregnancyConfirmedDate);
    o["pregnancyConfirmationMethod"] = name(b.pregnancyConfirmationMethod);
    o["estimatedDueDate"] = _isoOrNull(b.estimatedDueDate);
    o["kitteningDate"] = _isoOrNull(b.kitteningDate);
    o["liveBirths"] = orNull(b.liveBirths);
    o["stillbirths"] = orNull(b.stillbirths);
    o["kitteningComplicationsNotes"] = jsonText(b.kitteningComplicationsNotes);
    o["generalNotes"] = jsonText(b.generalNotes);
    o["createdAt"] = iso(b.createdAt);
    o["updatedAt"] = iso(b.updatedAt);
    return o;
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
    Json o = Json::object();
    o["id"] = jsonText(l.id);
    o["damId"] = jsonText(l.damId);
    o["sireId"] = jsonText(l.sireId);
    o["breedingRecordId"] = jsonText(l.breedingRecordId);
    o["kitteningDate"] = iso(l.kitteningDate);
    o["breedId"] = jsonText(l.breedId);
    o["notes"] = jsonText(l.notes);
    o["createdAt"] = iso(l.createdAt);
    o["updatedAt"] = iso(l.updatedAt);
    return o;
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
    Json o = Json::object();
    o["id"] = jsonText(k.id);
    o["litterId"] = jsonText(k.litterId);
    o["identifier"] = jsonText(k.identifier);
    o["sex"] = name(k.sex);
    o["color"] = jsonText(k.color);
    o["markings"] = jsonText(k.markings);
    o["birthWeightKg"] = orNull(k.birthWeightKg);
    o["weightHistory"] = arrayOf(k.weightHistory, weightEntryToJson);
    o["microchipNumber"] = jsonText(k.microchipNumber);
    o["registrationNumber"] = jsonText(k.registrationNumber);
    o["placementStatus"] = name(k.placementStatus);
    o["buyerName"] = jsonText(k.buyerName);
    o["buyerContact"] = jsonText(k.buyerContact);
    o["contractDocumentPath"] = jsonText(k.contractDocumentPath);
    o["buyerId"] = jsonText(k.buyerId);
    o["notes"] = jsonText(k.notes);
    o["createdAt"] = iso(k.createdAt);
    o["updatedAt"] = iso(k.updatedAt);
    return o;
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
    Json o = Json::object();
    o["id"] = jsonText(b.id);
    o["name"] = jsonText(b.name);
    o["email"] = jsonText(b.email);
    o["phone"] = jsonText(b.phone);
    o["address"] = jsonText(b.address);
    o["notes"] = jsonText(b.notes);
    o["createdAt"] = iso(b.createdAt);
    o["updatedAt"] = iso(b.updatedAt);
    return o;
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
    Json o = Json::object();
    o["id"] = jsonText(p.id);
    o["buyerId"] = jsonText(p.buyerId);
    o["kittenId"] = jsonText(p.kittenId);
    o["category"] = name(p.category);
    o["amount"] = p.amount;
    o["date"] = iso(p.date);
    o["notes"] = jsonText(p.notes);
    o["createdAt"] = iso(p.createdAt);
    o["updatedAt"] = iso(p.updatedAt);
    return o;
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
    Json o = Json::object();
    o["id"] = jsonText(e.id);
    o["category"] = name(e.category);
    o["amount"] = e.amount;
    o["date"] = iso(e.date);
    o["litterId"] = jsonText(e.litterId);
    o["catId"] = jsonText(e.catId);
    o["notes"] = jsonText(e.notes);
    o["createdAt"] = iso(e.createdAt);
    o["updatedAt"] = iso(e.updatedAt);
    return o;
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
    Json o = Json::object();
    o["id"] = jsonText(t.id);
    o["title"] = jsonText(t.title);
    o["notes"] = jsonText(t.notes);
    o["category"] = name(t.category);
    o["dueDate"] = _isoOrNull(t.dueDate);
    o["isCompleted"] = t.isCompleted;
    o["completedAt"] = _isoOrNull(t.completedAt);
    o["catId"] = jsonText(t.catId);
    o["litterId"] = jsonText(t.litterId);
    o["createdAt"] = iso(t.createdAt);
    o["updatedAt"] = iso(t.updatedAt);
    return o;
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
    Json o = Json::object();
    o["id"] = jsonText(c.id);
    o["type"] = name(c.type);
    o["date"] = iso(c.date);
    o["buyerId"] = jsonText(c.buyerId);
    o["kittenId"] = jsonText(c.kittenId);
    o["signed"] = c.isSigned;
    o["purchasePrice"] = orNull(c.purchasePrice);
    o["notes"] = jsonText(c.notes);
    o["createdAt"] = iso(c.createdAt);
    o["updatedAt"] = iso(c.updatedAt);
    return o;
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
    Json o = Json::object();
    o["id"] = jsonText(d.id);
    o["title"] = jsonText(d.title);
    o["category"] = name(d.category);
    o["catId"] = jsonText(d.catId);
    o["date"] = iso(d.date);
    o["fileReference"] = jsonText(d.fileReference);
    o["notes"] = jsonText(d.notes);
    o["createdAt"] = iso(d.createdAt);
    o["updatedAt"] = iso(d.updatedAt);
    return o;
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
