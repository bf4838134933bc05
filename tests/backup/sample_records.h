/*
 * Builds fixed in-memory records for the backup tests, with one builder that fills a record and
 * one that sets little beyond its id and required values. Every builder takes an id with a
 * default, so a test can make several records of a kind, or change a field of the returned value
 * without touching the others. Links between records are plain id strings, and many default ids
 * meet: the full kitten names the full litter and the full buyer. sampleRecordLists gathers the
 * twelve kinds that go into a backup, while the breed builders stand apart. Dates go through
 * localTime and so depend on the process's time zone.
 */
#pragma once

#include "domain/models/breed.h"
#include "services/backup/record_lists.h"

#include <QDateTime>

// Records of every kind with every field set to a value that differs from its default and
// from the record's other fields of the same type (so that two swapped fields show), and
// the same records with every optional field absent.

inline QDateTime localTime(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0)
{
    // Omitted parts are zero: localTime(2024, 4, 1, 8, 30) is 1 April 2024 at 08:30:00.000, and
    // localTime(2024, 1, 5, 12) is noon. The value follows the zone of the process and not a fixed
    // offset, so a test that needs a certain zone must set it before it calls this or a builder.
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::LocalTime);
}

// The full health record, genetic test, task and document point to the default id cat-1. A cat
// made with another id is not linked to them.
inline Cat fullCat(const QString& id = QStringLiteral("cat-1"))
{
    Cat c;
    c.id = id;
    // The quotation marks must be escaped in JSON, and é, ø and ✓ take two or three bytes each in
    // UTF-8, so a writer that skips escaping or takes characters for bytes shows here.
    c.registeredName = QStringLiteral("Gr. Ch. Aurélie \"Fleur\" of Nørrebro ✓");
    c.callName = QStringLiteral("Fleur");
    c.breedId = QStringLiteral("maine-coon");
    c.variety = QStringLiteral("longhair");
    c.sex = Sex::female;
    c.dateOfBirth = localTime(2021, 4, 3);
    c.color = QStringLiteral("blue");
    c.coatType = QStringLiteral("dense");
    c.coatLength = QStringLiteral("long");
    // A raw line break is not allowed inside a JSON string, so this value comes back whole only if
    // the break is written as an escape.
    c.markings = QStringLiteral("tabby\nwith white");
    c.registrationOrganization = QStringLiteral("TICA");
    c.registrationNumber = QStringLiteral("SBT 123");
    c.microchipNumber = QStringLiteral("985112003456789");
    c.tattoo = QStringLiteral("T-1");
    c.dnaProfileNumber = QStringLiteral("DNA-9");
    c.breederName = QStringLiteral("Anna");
    c.ownerName = QStringLiteral("Ben");
    c.country = QStringLiteral("DK");
    c.location = QStringLiteral("Copenhagen");
    c.titles = QStringLiteral("GC, RW");
    c.photoPath = QStringLiteral("/photos/a.jpg");
    c.additionalPhotoPaths = {QStringLiteral("/photos/b.png"), QStringLiteral("/photos/c.JPG")};
    c.heightCm = 27.5;
    c.bodyConditionScore = 5;
    c.bloodType = BloodType::ab;
    // One weighing has a note and the other has none, which covers both cases of the optional
    // within one list. The second also has a time of day, where the first is at midnight.
    c.weightHistory = {WeightEntry{localTime(2024, 3, 1), 4.0, QStringLiteral("after meal")},
                       WeightEntry{localTime(2024, 4, 1, 8, 30), 4.35, std::nullopt}};
    // Each call works on the value returned by the one before, so what is stored is the result of
    // the last call. One axis has a note and the other has none; the welfare review below is built
    // the same way.
    c.temperament = TemperamentProfile{}
                        .withAxis(TemperamentAxis::people, {TemperamentRating::excellent, QStringLiteral("loves laps")})
                        .withAxis(TemperamentAxis::environmentalStability, {TemperamentRating::needsWork, std::nullopt})
                        .copyWithNotes(QStringLiteral("calm"));
    c.welfareReview = WelfareReviewProfile{}
                          .withConcern(WelfareConcern::severeBrachycephaly, {WelfareFlagStatus::noConcernObserved, std::nullopt})
                          .withConcern(WelfareConcern::severeDentalJawAbnormalities,
                                       {WelfareFlagStatus::confirmedConcern, QStringLiteral("overbite")})
                          .copyWithNotes(QStringLiteral("checked by vet"));
    // No cat in sampleRecordLists has the id cat-sire or cat-dam. The samples therefore need a
    // store that accepts parents it does not know, and they show that such links survive.
    c.sireId = QStringLiteral("cat-sire");
    c.damId = QStringLiteral("cat-dam");
    c.isRetired = true;
    c.notes = QStringLiteral("notes");
    c.isFavorite = true;
    // Year, month, day, hour, minute and second all differ between the two timestamps, and within
    // each one a swap of day and month or of hour and minute would give another moment.
    c.createdAt = localTime(2022, 1, 2, 3, 4, 5);
    c.updatedAt = localTime(2024, 5, 6, 7, 8, 9);
    return c;
}

// Fields not set here, the sex among them, keep what a default Cat has. Tests also use this as a
// base for special cases, such as setting sireId afterwards to make the child of another cat.
inline Cat bareCat(const QString& id = QStringLiteral("cat-bare"))
{
    Cat c;
    c.id = id;
    c.registeredName = QStringLiteral("Plain");
    c.createdAt = localTime(2023, 1, 1);
    c.updatedAt = localTime(2023, 1, 1);
    return c;
}

inline HealthRecord fullHealthRecord(const QString& id = QStringLiteral("health-1"))
{
    HealthRecord h;
    h.id = id;
    h.catId = QStringLiteral("cat-1");
    h.type = HealthRecordType::cardiacExam;
    h.date = localTime(2024, 2, 10, 14, 0);
    h.veterinarian = QStringLiteral("Dr. Vet");
    h.reason = QStringLiteral("screening");
    h.diagnosis = QStringLiteral("normal");
    h.treatment = QStringLiteral("none");
    h.medication = QStringLiteral("—");
    h.dosage = QStringLiteral("0");
    h.durationDays = 14;
    h.weightKg = 4.2;
    h.notes = QStringLiteral("echo");
    // In memory the path has single backslashes, and JSON has to double each of them again when it
    // is written.
    h.attachments = {HealthAttachment{QStringLiteral("report"), QStringLiteral("C:\\docs\\echo.pdf")}};
    h.createdAt = localTime(2024, 2, 10, 15, 0);
    h.updatedAt = localTime(2024, 2, 11, 9, 0);
    return h;
}

// The cat id is the default id of bareCat, so the two stay linked in the sample lists. The type is
// left at its default.
inline HealthRecord bareHealthRecord(const QString& id = QStringLiteral("health-bare"))
{
    HealthRecord h;
    h.id = id;
    h.catId = QStringLiteral("cat-bare");
    h.date = localTime(2024, 1, 1);
    h.createdAt = h.updatedAt = localTime(2024, 1, 1);
    return h;
}

inline GeneticTest fullGeneticTest(const QString& id = QStringLiteral("gene-1"))
{
    GeneticTest g;
    g.id = id;
    g.catId = QStringLiteral("cat-1");
    g.geneName = QStringLiteral("MYBPC3");
    g.diseaseOrTraitName = QStringLiteral("HCM");
    g.mutationName = QStringLiteral("A31P");
    g.variantName = QStringLiteral("c.91G>C");
    g.inheritancePattern = GeneticInheritancePattern::autosomalDominant;
    g.chromosome = QStringLiteral("D1");
    g.laboratory = QStringLiteral("UC Davis");
    // The test date and the two timestamps fall on 1, 2 and 3 June 2023, close together but never
    // equal, so a mix-up of the three changes the record.
    g.testDate = localTime(2023, 6, 1);
    g.result = GeneticResultStatus::carrier;
    g.genotypeNotation = QStringLiteral("N/HCM");
    g.certificateNumber = QStringLiteral("CERT-1");
    g.source = QStringLiteral("lab");
    g.interpretationNotes = QStringLiteral("one copy");
    g.createdAt = localTime(2023, 6, 2);
    g.updatedAt = localTime(2023, 6, 3);
    return g;
}

// Gene and trait name are given even here, while the test date is left unset and the result keeps
// its default.
inline GeneticTest bareGeneticTest(const QString& id = QStringLiteral("gene-bare"))
{
    GeneticTest g;
    g.id = id;
    g.catId = QStringLiteral("cat-bare");
    g.geneName = QStringLiteral("PKD1");
    g.diseaseOrTraitName = QStringLiteral("PKD");
    g.createdAt = g.updatedAt = localTime(2023, 1, 1);
    return g;
}

// fullLitter names this record by its default id and has the same kittening date, 9 March 2024.
// Change one of them and the other no longer agrees with it.
inline BreedingRecord fullBreedingRecord(const QString& id = QStringLiteral("breeding-1"))
{
    BreedingRecord b;
    b.id = id;
    b.sireId = QStringLiteral("cat-sire");
    b.damId = QStringLiteral("cat-dam");
    b.matingDate = localTime(2024, 1, 5);
    b.matingMethod = MatingMethod::artificialInsemination;
    b.progesteroneNotes = QStringLiteral("high");
    b.pregnancyConfirmed = true;
    b.pregnancyConfirmedDate = localTime(2024, 1, 30);
    b.pregnancyConfirmationMethod = PregnancyConfirmationMethod::ultrasound;
    b.estimatedDueDate = localTime(2024, 3, 10);
    b.kitteningDate = localTime(2024, 3, 9);
    // These counts stand on their own: the sample lists hold a single kitten for litter-1, not
    // four, so they do not fit a test that compares the counts with the kittens.
    b.liveBirths = 4;
    b.stillbirths = 1;
    b.kitteningComplicationsNotes = QStringLiteral("long labour");
    b.generalNotes = QStringLiteral("first litter");
    b.createdAt = localTime(2024, 1, 5, 12);
    b.updatedAt = localTime(2024, 3, 9, 12);
    return b;
}

// The parents s and d exist nowhere in the sample lists; bareLitter uses the same two ids.
inline BreedingRecord bareBreedingRecord(const QString& id = QStringLiteral("breeding-bare"))
{
    BreedingRecord b;
    b.id = id;
    b.sireId = QStringLiteral("s");
    b.damId = QStringLiteral("d");
    b.matingDate = localTime(2024, 1, 1);
    b.createdAt = b.updatedAt = localTime(2024, 1, 1);
    return b;
}

inline Litter fullLitter(const QString& id = QStringLiteral("litter-1"))
{
    Litter l;
    l.id = id;
    l.damId = QStringLiteral("cat-dam");
    l.sireId = QStringLiteral("cat-sire");
    l.breedingRecordId = QStringLiteral("breeding-1");
    l.kitteningDate = localTime(2024, 3, 9);
    l.breedId = QStringLiteral("maine-coon");
    l.notes = QStringLiteral("A litter");
    l.createdAt = localTime(2024, 3, 9, 13);
    l.updatedAt = localTime(2024, 3, 10, 13);
    return l;
}

// breedingRecordId stays unset, so this is the case of a litter that is not tied to a mating.
inline Litter bareLitter(const QString& id = QStringLiteral("litter-bare"))
{
    Litter l;
    l.id = id;
    l.damId = QStringLiteral("d");
    l.sireId = QStringLiteral("s");
    l.kitteningDate = localTime(2024, 1, 1);
    l.createdAt = l.updatedAt = localTime(2024, 1, 1);
    return l;
}

// The buyer appears twice, as text in the kitten itself and as a link to buyer-1. The two names
// differ, so a reader that takes the name from the linked buyer gives another result.
inline Kitten fullKitten(const QString& id = QStringLiteral("kitten-1"))
{
    Kitten k;
    k.id = id;
    k.litterId = QStringLiteral("litter-1");
    k.identifier = QStringLiteral("Blue collar");
    k.sex = Sex::female;
    k.color = QStringLiteral("cream");
    k.markings = QStringLiteral("van");
    // 0.11 has no exact binary form, nor has the 0.2 in the weight history below, so both depend
    // on how a writer turns a double into decimal text.
    k.birthWeightKg = 0.11;
    k.weightHistory = {WeightEntry{localTime(2024, 3, 16), 0.2, QStringLiteral("week 1")}};
    k.microchipNumber = QStringLiteral("chip");
    k.registrationNumber = QStringLiteral("reg");
    k.placementStatus = KittenPlacementStatus::retainedByBreeder;
    k.buyerName = QStringLiteral("Carla");
    k.buyerContact = QStringLiteral("carla@example.org");
    k.contractDocumentPath = QStringLiteral("/contracts/1.pdf");
    k.buyerId = QStringLiteral("buyer-1");
    k.notes = QStringLiteral("shy");
    k.createdAt = localTime(2024, 3, 9, 14);
    k.updatedAt = localTime(2024, 3, 20, 14);
    return k;
}

// The litter id is the default id of bareLitter, which keeps the two linked in the sample lists.
inline Kitten bareKitten(const QString& id = QStringLiteral("kitten-bare"))
{
    Kitten k;
    k.id = id;
    k.litterId = QStringLiteral("litter-bare");
    k.identifier = QStringLiteral("K");
    k.createdAt = k.updatedAt = localTime(2024, 1, 1);
    return k;
}

inline Buyer fullBuyer(const QString& id = QStringLiteral("buyer-1"))
{
    Buyer b;
    b.id = id;
    b.name = QStringLiteral("Carla Rossi");
    b.email = QStringLiteral("carla@example.org");
    b.phone = QStringLiteral("+39 06 1234");
    // A second value with a line break, this time in a kind other than the cat.
    b.address = QStringLiteral("Via Roma 1\nRoma");
    b.notes = QStringLiteral("wants a female");
    b.createdAt = localTime(2024, 2, 1);
    b.updatedAt = localTime(2024, 2, 2);
    return b;
}

inline Buyer bareBuyer(const QString& id = QStringLiteral("buyer-bare"))
{
    Buyer b;
    b.id = id;
    b.name = QStringLiteral("B");
    b.createdAt = b.updatedAt = localTime(2024, 1, 1);
    return b;
}

inline Payment fullPayment(const QString& id = QStringLiteral("payment-1"))
{
    Payment p;
    p.id = id;
    p.buyerId = QStringLiteral("buyer-1");
    p.kittenId = QStringLiteral("kitten-1");
    p.category = PaymentCategory::deposit;
    // 250.75 is 250 + 1/2 + 1/4 and so exact in binary: a difference in this amount is not a
    // matter of rounding.
    p.amount = 250.75;
    p.date = localTime(2024, 4, 1);
    p.notes = QStringLiteral("cash");
    p.createdAt = localTime(2024, 4, 1, 10);
    p.updatedAt = localTime(2024, 4, 1, 11);
    return p;
}

// Has neither buyer nor kitten. The amount of zero is a real value and must come back as 0, not as
// something missing.
inline Payment barePayment(const QString& id = QStringLiteral("payment-bare"))
{
    Payment p;
    p.id = id;
    p.amount = 0.0;
    p.date = localTime(2024, 1, 1);
    p.createdAt = p.updatedAt = localTime(2024, 1, 1);
    return p;
}

// Linked to a litter and to a cat at once. The litter is in the sample lists, the cat cat-dam is
// not.
inline Expense fullExpense(const QString& id = QStringLiteral("expense-1"))
{
    Expense e;
    e.id = id;
    e.category = ExpenseCategory::emergencyCare;
    e.amount = 1234.5;
    e.date = localTime(2024, 3, 11);
    e.litterId = QStringLiteral("litter-1");
    e.catId = QStringLiteral("cat-dam");
    e.notes = QStringLiteral("night clinic");
    e.createdAt = localTime(2024, 3, 11, 23);
    e.updatedAt = localTime(2024, 3, 12, 8);
    return e;
}

inline Expense bareExpense(const QString& id = QStringLiteral("expense-bare"))
{
    Expense e;
    e.id = id;
    e.amount = 1.0;
    e.date = localTime(2024, 1, 1);
    e.createdAt = e.updatedAt = localTime(2024, 1, 1);
    return e;
}

inline Task fullTask(const QString& id = QStringLiteral("task-1"))
{
    Task t;
    t.id = id;
    t.title = QStringLiteral("Vaccinate kittens");
    t.notes = QStringLiteral("second shot");
    t.category = TaskCategory::kitten;
    t.dueDate = localTime(2024, 5, 1);
    t.isCompleted = true;
    // Set together with isCompleted, at 16:00 on the day the task was due, so the due date and the
    // completion differ only in the time of day.
    t.completedAt = localTime(2024, 5, 1, 16);
    t.catId = QStringLiteral("cat-1");
    t.litterId = QStringLiteral("litter-1");
    t.createdAt = localTime(2024, 4, 1);
    t.updatedAt = localTime(2024, 5, 2, 9);
    return t;
}

// An open task with no due date and no links.
inline Task bareTask(const QString& id = QStringLiteral("task-bare"))
{
    Task t;
    t.id = id;
    t.title = QStringLiteral("T");
    t.createdAt = t.updatedAt = localTime(2024, 1, 1);
    return t;
}

inline Contract fullContract(const QString& id = QStringLiteral("contract-1"))
{
    Contract c;
    c.id = id;
    c.type = ContractType::studAgreement;
    c.date = localTime(2024, 4, 2);
    c.buyerId = QStringLiteral("buyer-1");
    c.kittenId = QStringLiteral("kitten-1");
    c.isSigned = true;
    c.purchasePrice = 1500.0;
    c.notes = QStringLiteral("signed in person");
    c.createdAt = localTime(2024, 4, 2, 9);
    c.updatedAt = localTime(2024, 4, 3, 9);
    return c;
}

// Buyer, kitten and price are left out, but the date is set, because a default-constructed
// QDateTime is not a valid one.
inline Contract bareContract(const QString& id = QStringLiteral("contract-bare"))
{
    Contract c;
    c.id = id;
    c.date = localTime(2024, 1, 1);
    c.createdAt = c.updatedAt = localTime(2024, 1, 1);
    return c;
}

inline CatDocument fullDocument(const QString& id = QStringLiteral("document-1"))
{
    CatDocument d;
    d.id = id;
    d.title = QStringLiteral("Pedigree certificate");
    d.category = CatDocumentCategory::pedigree;
    d.catId = QStringLiteral("cat-1");
    d.date = localTime(2022, 8, 1);
    // Free text that is not a path: code that reads this field must not expect a file behind it.
    d.fileReference = QStringLiteral("binder 2, page 4");
    d.notes = QStringLiteral("original");
    d.createdAt = localTime(2022, 8, 1, 10);
    d.updatedAt = localTime(2022, 8, 2, 10);
    return d;
}

inline CatDocument bareDocument(const QString& id = QStringLiteral("document-bare"))
{
    CatDocument d;
    d.id = id;
    d.title = QStringLiteral("D");
    d.date = localTime(2024, 1, 1);
    d.createdAt = d.updatedAt = localTime(2024, 1, 1);
    return d;
}

// A full and a bare record of every kind.
inline RecordLists sampleRecordLists()
{
    // Each list holds the full record first and the bare one second, and tests change fields by
    // these positions. Twelve kinds with two records make the 24 that the tests count, so a new
    // kind has to be added here and in those counts.
    RecordLists lists;
    lists.of<Cat>() = {fullCat(), bareCat()};
    lists.of<HealthRecord>() = {fullHealthRecord(), bareHealthRecord()};
    lists.of<GeneticTest>() = {fullGeneticTest(), bareGeneticTest()};
    lists.of<BreedingRecord>() = {fullBreedingRecord(), bareBreedingRecord()};
    lists.of<Litter>() = {fullLitter(), bareLitter()};
    lists.of<Kitten>() = {fullKitten(), bareKitten()};
    lists.of<Buyer>() = {fullBuyer(), bareBuyer()};
    lists.of<Payment>() = {fullPayment(), barePayment()};
    lists.of<Expense>() = {fullExpense(), bareExpense()};
    lists.of<Task>() = {fullTask(), bareTask()};
    lists.of<Contract>() = {fullContract(), bareContract()};
    lists.of<CatDocument>() = {fullDocument(), bareDocument()};
    return lists;
}

// Breeds are not in a backup; the store keeps them like the other kinds.
inline Breed fullBreed(const QString& id = QStringLiteral("breed-1"))
{
    // Fills in English alone and leaves the other languages at their defaults; only the name below
    // is given in several languages.
    const auto text = [](const char* en) { return LocalizedText{.en = QString::fromUtf8(en)}; };
    Breed b;
    b.id = id;
    b.name = LocalizedText{.en = QStringLiteral("Norwegian Forest Cat"), .fr = QStringLiteral("Chat des forêts norvégiennes"),
                           .es = QStringLiteral("Bosque de Noruega"), .de = QStringLiteral("Norwegische Waldkatze"),
                           .it = QStringLiteral("")};
    b.kind = BreedKind::mixedOrDesignerCross;
    b.alternateNames = {QStringLiteral("Wegie"), QStringLiteral("Skogkatt")};
    b.countryOfOrigin = text("Norway");
    // The four registries have four different statuses, so an exchange of any two of them is seen.
    b.recognition = RegistryRecognition{.tica = RecognitionStatus::recognized, .cfa = RecognitionStatus::provisional,
                                        .fife = RecognitionStatus::notRecognized, .gccf = RecognitionStatus::unknown};
    b.breedGroup = text("semi-longhair");
    b.originalPurpose = text("farm mouser");
    b.currentPurpose = text("companion");
    // Weight and height have the same range type, so the compiler would not notice if they were
    // exchanged; their numbers differ at both ends to make it visible.
    b.weightRangeKg = ValueRange<double>{3.5, 9.25};
    b.heightRangeCm = ValueRange<double>{23.0, 30.5};
    b.lifespanYears = ValueRange<int>{12, 16};
    b.coatDescription = text("double coat");
    b.groomingNeeds = text("weekly");
    b.exerciseNeeds = text("climbing");
    b.temperamentSummary = text("gentle");
    b.trainingNotes = text("clicker");
    b.commonHealthConcernsSummary = text("GSD IV");
    // Two entries with different categories and sources, so that their order and the pairing of
    // test, category and source can be checked.
    b.recommendedHealthTests = {RecommendedHealthTest{text("GSD IV DNA test"), RecommendedTestCategory::registryRequired,
                                                      QStringLiteral("FIFe")},
                                RecommendedHealthTest{text("Echocardiogram"), RecommendedTestCategory::breedClubRecommended,
                                                      QStringLiteral("club")}};
    return b;
}

// Has a name in English and nothing else beyond its id.
inline Breed bareBreed(const QString& id = QStringLiteral("breed-bare"))
{
    Breed b;
    b.id = id;
    b.name = LocalizedText{.en = QStringLiteral("B")};
    return b;
}
