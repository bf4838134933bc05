/*
 * Builds the starter list of purebred cat breeds, with texts in up to five languages, weight and
 * lifespan ranges, registry recognition and recommended health tests. For each breed,
 * buildSeedBreeds() lets breed() fill in the common fields, adds or overrides what is particular
 * to that breed, and then appends the result. Breeds refer to health tests by number, and tests()
 * turns the numbers into copies from one catalogue, so the order of that catalogue matters. The
 * catalogue and the repeated labels are created on first use and only read afterwards. Nothing is
 * stored here: the caller receives a new list from each call.
 */
#include "services/database/build_seed_breeds.h"

namespace {

// Packs one translation per language into a LocalizedText. The five parameters have the same type,
// so the compiler cannot notice two swapped languages: keep the order English, French, Spanish,
// German, Italian at each call. Long passages are written as adjacent literals that the compiler
// joins, so a comma marks the change of language, and a piece needs a trailing space where its
// sentence goes on in the next one. Forgetting the comma between two languages leaves four
// arguments, which does not compile.
LocalizedText text(const char* en, const char* fr, const char* es, const char* de, const char* it)
{
    // The literals hold accented letters, long dashes and signs such as ×, so they must reach
    // fromUtf8() as UTF-8 bytes or the text comes out garbled. Designated initialisers have to
    // follow the order in which the struct declares its members.
    return LocalizedText{
        .en = QString::fromUtf8(en),
        .fr = QString::fromUtf8(fr),
        .es = QString::fromUtf8(es),
        .de = QString::fromUtf8(de),
        .it = QString::fromUtf8(it),
    };
}

// A name whose other languages fall back to the English one.
LocalizedText englishOnly(const char* en)
{
    // Only en is set here. The English name is not copied into the other four members, so the
    // fallback takes place where the text is read. A later change to en therefore needs no change
    // in the other languages.
    return LocalizedText{.en = QString::fromUtf8(en)};
}

// Makes one catalogue entry. The name comes last because it is the long, multi-line argument, and
// it is taken by value so that the temporary made by text() can be moved into the entry. The
// source is a single string shown the same way in each language, which suits names of laboratories
// and programmes.
RecommendedHealthTest test(RecommendedTestCategory category, const char* source, LocalizedText name)
{
    return RecommendedHealthTest{.name = std::move(name), .category = category, .source = QString::fromUtf8(source)};
}

// Shared by 13 of the 17 catalogue entries. The blood type entry spells the same name inside a
// longer source string, so a change of wording has to be made there as well.
const char* const kUcDavis = "UC Davis Veterinary Genetics Laboratory";
// The category belongs to the test and not to the pairing of test and breed. Changing it on one
// catalogue entry changes it for each breed that lists that number.
constexpr auto kClub = RecommendedTestCategory::breedClubRecommended;
// Used by two entries, hip radiographs (5) and kidney ultrasound (9). Hip radiographs are
// therefore optional for both the Maine Coon and the Norwegian Forest Cat, which are the breeds
// that list number 5.
constexpr auto kOptional = RecommendedTestCategory::additionalOptional;

// The 17 recommended tests, numbered as the catalogue refers to them.
const QList<RecommendedHealthTest>& recommendedTests()
{
    // A test's number is its position in this list, counted from 1, and is written nowhere else in
    // the entry. Add new tests at the end: inserting one before the PKD1 entry (7) would make 7
    // mean the new test, and the Persian, Ragdoll, British Shorthair, Exotic Shorthair and
    // Scottish Fold would silently recommend the wrong thing. Removing or reordering entries has
    // the same effect. Entries 1 and 6 look alike but test different mutations of the same gene,
    // A31P for the Maine Coon and R820W for the Ragdoll.
    static const QList<RecommendedHealthTest> tests = {
        test(kClub, kUcDavis,
             text("HCM DNA test — MYBPC3 A31P (Maine Coon mutation)", "Test ADN CMH — MYBPC3 A31P (mutation du Maine Coon)",
                  "Prueba de ADN de MCH — MYBPC3 A31P (mutación del Maine Coon)",
                  "HCM-Gentest — MYBPC3 A31P (Maine-Coon-Mutation)",
                  "Test del DNA per HCM — MYBPC3 A31P (mutazione del Maine Coon)")),
        test(kClub, "PawPeds HCM health programme; International Cat Care",
             text("HCM screening — echocardiogram by a veterinary cardiologist (repeated periodically)",
                  "Dépistage de la CMH — échocardiographie par un cardiologue vétérinaire (à répéter régulièrement)",
                  "Cribado de MCH — ecocardiograma por un cardiólogo veterinario (repetido periódicamente)",
                  "HCM-Screening — Herzultraschall durch einen tierärztlichen Kardiologen (regelmäßig wiederholt)",
                  "Screening HCM — ecocardiografia eseguita da un cardiologo veterinario (ripetuta periodicamente)")),
        test(kClub, kUcDavis,
             text("Spinal muscular atrophy (SMA) DNA test", "Test ADN de l'amyotrophie spinale (SMA)",
                  "Prueba de ADN de atrofia muscular espinal (SMA)", "Gentest auf spinale Muskelatrophie (SMA)",
                  "Test del DNA per atrofia muscolare spinale (SMA)")),
        test(kClub, kUcDavis,
             text("Pyruvate kinase deficiency (PK-Def) DNA test", "Test ADN du déficit en pyruvate kinase (PK-Def)",
                  "Prueba de ADN de deficiencia de piruvato quinasa (PK-Def)", "Gentest auf Pyruvatkinase-Mangel (PK-Def)",
                  "Test del DNA per deficit di piruvato chinasi (PK-Def)")),
        test(kOptional, "Orthopedic Foundation for Animals (feline hip registry); PawPeds",
             text("Hip dysplasia radiographs", "Radiographies de dysplasie de la hanche", "Radiografías de displasia de cadera",
                  "Röntgenaufnahmen auf Hüftdysplasie", "Radiografie per displasia dell'anca")),
        test(kClub, kUcDavis,
             text("HCM DNA test — MYBPC3 R820W (Ragdoll mutation)", "Test ADN CMH — MYBPC3 R820W (mutation du Ragdoll)",
                  "Prueba de ADN de MCH — MYBPC3 R820W (mutación del Ragdoll)", "HCM-Gentest — MYBPC3 R820W (Ragdoll-Mutation)",
                  "Test del DNA per HCM — MYBPC3 R820W (mutazione del Ragdoll)")),
        test(kClub, kUcDavis,
             text("PKD1 DNA test (polycystic kidney disease, autosomal dominant)",
                  "Test ADN PKD1 (polykystose rénale, autosomique dominante)",
                  "Prueba de ADN PKD1 (enfermedad renal poliquística, autosómica dominante)",
                  "PKD1-Gentest (polyzystische Nierenerkrankung, autosomal-dominant)",
                  "Test del DNA PKD1 (malattia del rene policistico, autosomica dominante)")),
        test(kClub, "International Cat Care; UC Davis Veterinary Genetics Laboratory",
             text("Blood type (A / B / AB) — prevents neonatal isoerythrolysis",
                  "Groupe sanguin (A / B / AB) — prévient l'isoérythrolyse néonatale",
                  "Grupo sanguíneo (A / B / AB) — previene la isoeritrólisis neonatal",
                  "Blutgruppe (A / B / AB) — beugt der neonatalen Isoerythrolyse vor",
                  "Gruppo sanguigno (A / B / AB) — previene l'isoeritrolisi neonatale")),
        test(kOptional, "PawPeds PKD health programme",
             text("Kidney ultrasound for PKD (from about 10 months of age)",
                  "Échographie rénale pour la PKD (à partir d'environ 10 mois)",
                  "Ecografía renal para PKD (a partir de unos 10 meses de edad)", "Nierenultraschall auf PKD (ab etwa 10 Monaten)",
                  "Ecografia renale per PKD (a partire da circa 10 mesi di età)")),
        test(kClub, kUcDavis,
             text("Bengal progressive retinal atrophy (PRA-b) DNA test",
                  "Test ADN de l'atrophie progressive de la rétine du Bengal (PRA-b)",
                  "Prueba de ADN de atrofia progresiva de retina del Bengalí (PRA-b)",
                  "Gentest auf progressive Retinaatrophie des Bengalen (PRA-b)",
                  "Test del DNA per atrofia progressiva della retina del Bengala (PRA-b)")),
        test(kClub, kUcDavis,
             text("Progressive retinal atrophy (PRA-rdAc, CEP290) DNA test",
                  "Test ADN de l'atrophie progressive de la rétine (PRA-rdAc, CEP290)",
                  "Prueba de ADN de atrofia progresiva de retina (PRA-rdAc, CEP290)",
                  "Gentest auf progressive Retinaatrophie (PRA-rdAc, CEP290)",
                  "Test del DNA per atrofia progressiva della retina (PRA-rdAc, CEP290)")),
        test(kClub, kUcDavis,
             text("Congenital myasthenic syndrome (CMS, COLQ) DNA test",
                  "Test ADN du syndrome myasthénique congénital (CMS, COLQ)",
                  "Prueba de ADN del síndrome miasténico congénito (CMS, COLQ)",
                  "Gentest auf kongenitales myasthenes Syndrom (CMS, COLQ)",
                  "Test del DNA per sindrome miastenica congenita (CMS, COLQ)")),
        test(kClub, kUcDavis,
             text("Glycogen storage disease type IV (GSD IV) DNA test", "Test ADN de la glycogénose de type IV (GSD IV)",
                  "Prueba de ADN de glucogenosis tipo IV (GSD IV)", "Gentest auf Glykogenspeicherkrankheit Typ IV (GSD IV)",
                  "Test del DNA per glicogenosi di tipo IV (GSD IV)")),
        test(kClub, kUcDavis,
             text("Hypokalaemic polymyopathy (WNK4) DNA test", "Test ADN de la polymyopathie hypokaliémique (WNK4)",
                  "Prueba de ADN de polimiopatía hipopotasémica (WNK4)", "Gentest auf hypokaliämische Polymyopathie (WNK4)",
                  "Test del DNA per polimiopatia ipokaliemica (WNK4)")),
        test(kClub, kUcDavis,
             text("Burmese head defect (craniofacial defect, ALX1) DNA test",
                  "Test ADN du défaut crânien du Burmese (malformation craniofaciale, ALX1)",
                  "Prueba de ADN del defecto craneal del Burmés (malformación craneofacial, ALX1)",
                  "Gentest auf Burma-Kopfdefekt (kraniofaziale Fehlbildung, ALX1)",
                  "Test del DNA per difetto cranico del Burmese (malformazione craniofacciale, ALX1)")),
        test(kClub, kUcDavis,
             text("GM2 gangliosidosis DNA test", "Test ADN de la gangliosidose GM2", "Prueba de ADN de gangliosidosis GM2",
                  "Gentest auf GM2-Gangliosidose", "Test del DNA per gangliosidosi GM2")),
        test(kClub, kUcDavis,
             text("Fold (Fd / TRPV4) DNA test — confirms fold status of straight-eared cats",
                  "Test ADN Fold (Fd / TRPV4) — confirme le statut des chats aux oreilles droites",
                  "Prueba de ADN Fold (Fd / TRPV4) — confirma el estado de los gatos de orejas rectas",
                  "Fold-Gentest (Fd / TRPV4) — bestätigt den Fold-Status von Katzen mit geraden Ohren",
                  "Test del DNA Fold (Fd / TRPV4) — conferma lo stato dei gatti con orecchie dritte")),
    };
    // The list is static, so the reference stays valid after the return, and being const it keeps
    // callers from altering the catalogue that the breeds share.
    return tests;
}

// Turns catalogue numbers into the tests themselves, in the order given. For example, tests({6, 2,
// 7}) yields the Ragdoll HCM DNA test, the echocardiogram and the PKD1 test. An empty list of
// numbers gives an empty result, and a number given twice would appear twice, because duplicates
// are not filtered.
QList<RecommendedHealthTest> tests(std::initializer_list<int> numbers)
{
    // The result holds copies, so a breed's list can be changed later without touching the
    // catalogue or another breed.
    QList<RecommendedHealthTest> out;
    // Numbers start at 1 and list indexes at 0, hence the subtraction: 17 reads index 16, the last
    // entry. Valid numbers are 1 to 17. QList::at() guards its index only with an assertion, so in
    // a build without assertions 0 or 18 would read outside the list.
    for (int n : numbers)
        out.append(recommendedTests().at(n - 1));
    return out;
}

// One of four coat group labels that breed() copies into breedGroup. Taking the label from one
// function gives the five breeds in this group exactly the same wording in each language. The
// static is built on the first call, which the language makes thread-safe, and later calls return
// the same object.
const LocalizedText& semiLonghair()
{
    static const LocalizedText t = text("Semi-longhair", "Poil mi-long", "Pelo semilargo", "Halblanghaar", "Pelo semilungo");
    return t;
}

// The Spanish and Italian labels are both "Pelo corto"; the two languages really do share the
// phrase, so this is no copying slip.
const LocalizedText& shorthair()
{
    static const LocalizedText t = text("Shorthair", "Poil court", "Pelo corto", "Kurzhaar", "Pelo corto");
    return t;
}

// Kept apart from the semi-longhair group: of the breeds below, only the Persian uses it, while
// breeds such as the Maine Coon and Birman use the other label.
const LocalizedText& longhair()
{
    static const LocalizedText t = text("Longhair", "Poil long", "Pelo largo", "Langhaar", "Pelo lungo");
    return t;
}

// One group for two coat kinds: the Sphynx and the Devon Rex both get this label, and their coat
// descriptions tell hairless and wavy coats apart.
const LocalizedText& hairlessOrRex()
{
    static const LocalizedText t = text("Hairless / Rex", "Nu / Rex", "Sin pelo / Rex", "Nackt / Rex", "Nudo / Rex");
    return t;
}

// breed() gives this purpose to each breed it makes, so editing the text changes currentPurpose
// throughout the seed list. A breed with another role today has to overwrite the member after the
// call to breed(), as some do with recognition.
const LocalizedText& companionAndShowCat()
{
    static const LocalizedText t = text("Companion and show cat", "Chat de compagnie et d'exposition",
                                        "Gato de compañía y de exposición", "Begleit- und Ausstellungskatze",
                                        "Gatto da compagnia e da esposizione");
    return t;
}

// Serves the Exotic Shorthair, Bengal and Munchkin, whose origin is given as the country alone.
// The Maine Coon and Ragdoll name a state too and so bring their own text. breed() takes the
// country by value, so what it moves from is its own copy and this shared text stays intact for
// the next breed.
const LocalizedText& unitedStates()
{
    static const LocalizedText t = text("United States", "États-Unis", "Estados Unidos", "Vereinigte Staaten", "Stati Uniti");
    return t;
}

// The starting point for recognition, with all five registries set to recognized. It is an
// assumption that breed() makes for each breed, so a breed with a different standing must correct
// it afterwards, as the Scottish Fold, Manx and Munchkin do.
RegistryRecognition recognizedByAll()
{
    constexpr auto r = RecognitionStatus::recognized;
    return RegistryRecognition{.tica = r, .cfa = r, .fife = r, .gccf = r, .wcf = r};
}

// Creates a breed with the fields that each seed entry needs, and leaves the rest at the defaults
// of Breed. Original purpose, coat, temperament, grooming and health concerns are not parameters:
// the caller sets them on the returned object when there is something to say. Four numbers follow
// each other here, first the weights in kilograms and then the years, each pair with the minimum
// first. They are not checked, and a swapped pair would compile and be stored as it is.
Breed breed(const char* id, LocalizedText name, LocalizedText countryOfOrigin, const LocalizedText& group, double minKg,
            double maxKg, int minYears, int maxYears, QList<RecommendedHealthTest> recommended)
{
    Breed b;
    // Latin-1 is enough because the ids are lowercase ASCII words joined by hyphens, such as
    // "norwegian-forest-cat". Ids must differ from one another, since nothing in this code looks
    // for duplicates.
    b.id = QString::fromLatin1(id);
    b.name = std::move(name);
    b.kind = BreedKind::purebred;
    // The name, country and test list arrive by value and are moved on, so a temporary from text()
    // or tests() is not copied a second time. The group arrives as a const reference to a shared
    // label and is copied instead.
    b.countryOfOrigin = std::move(countryOfOrigin);
    // Set before the breed is returned, so a caller's later assignment to recognition wins.
    b.recognition = recognizedByAll();
    b.breedGroup = group;
    b.currentPurpose = companionAndShowCat();
    // Weights are doubles because many limits fall on half kilograms, while lifespans are whole
    // years. For the Ragdoll this stores 4.5 to 9.0 kg, and the next line stores 12 to 17 years.
    b.weightRangeKg = ValueRange<double>{minKg, maxKg};
    b.lifespanYears = ValueRange<int>{minYears, maxYears};
    b.recommendedHealthTests = std::move(recommended);
    return b;
}

} // namespace

// Returns the 19 seed breeds in the order they are appended, starting with the Maine Coon and
// ending with the Munchkin. Breeds that need extra text are held in a local variable, completed
// and then appended; those described fully by breed() are appended directly. The function takes no
// input and changes nothing outside itself apart from creating the shared statics on the first
// call, so repeated calls give equal lists.
QList<Breed> buildSeedBreeds()
{
    QList<Breed> breeds;

    // The numbers select both HCM checks (1 and 2), SMA (3), PK deficiency (4) and hip radiographs
    // (5). The DNA test looks for one known mutation, so the repeated echocardiogram is listed
    // beside it: a heart can be diseased without that mutation.
    Breed maineCoon = breed("maine-coon", englishOnly("Maine Coon"),
                            text("United States (Maine)", "États-Unis (Maine)", "Estados Unidos (Maine)",
                                 "Vereinigte Staaten (Maine)", "Stati Uniti (Maine)"),
                            semiLonghair(), 4.5, 8.5, 12, 15, tests({1, 2, 3, 4, 5}));
    // Set separately because breed() fills in only the current purpose. Breeds without such a line
    // keep the default originalPurpose.
    maineCoon.originalPurpose = text("Farm and ship's cat (rodent control)", "Chat de ferme et de navire (chasse aux rongeurs)",
                                     "Gato de granja y de barco (control de roedores)", "Hof- und Schiffskatze (Nagetierbekämpfung)",
                                     "Gatto da fattoria e da nave (controllo dei roditori)");
    maineCoon.coatDescription =
        text("Heavy, water-resistant semi-long coat with a ruff, britches and a plumed tail",
             "Fourrure mi-longue, dense et déperlante, avec collerette, culottes et queue en panache",
             "Pelaje semilargo, denso y resistente al agua, con gorguera, calzones y cola en penacho",
             "Schweres, wasserabweisendes Halblanghaar mit Halskrause, Hosen und buschigem Schwanz",
             "Mantello semilungo, folto e idrorepellente, con collare, culottes e coda a pennacchio");
    maineCoon.temperamentSummary = text("Gentle, sociable and playful; matures slowly, up to 3 to 5 years",
                                        "Doux, sociable et joueur ; mûrit lentement, jusqu'à 3 à 5 ans",
                                        "Dulce, sociable y juguetón; madura lentamente, hasta los 3 a 5 años",
                                        "Sanft, gesellig und verspielt; reift langsam, bis zu 3 bis 5 Jahre",
                                        "Dolce, socievole e giocherellone; matura lentamente, fino a 3-5 anni");
    // append() copies the variable into the list, so this has to come after the last change to the
    // breed. An assignment placed below it would alter only the local object and would be missing
    // from the result.
    breeds.append(maineCoon);

    // Uses test 6, the R820W mutation, where the Maine Coon uses test 1: the HCM mutations differ
    // between the two breeds, so one DNA test cannot stand in for the other.
    Breed ragdoll = breed("ragdoll", englishOnly("Ragdoll"),
                          text("United States (California)", "États-Unis (Californie)", "Estados Unidos (California)",
                               "Vereinigte Staaten (Kalifornien)", "Stati Uniti (California)"),
                          semiLonghair(), 4.5, 9.0, 12, 17, tests({6, 2, 7}));
    ragdoll.coatDescription = text("Silky semi-long coat with little undercoat; pointed pattern with blue eyes",
                                   "Fourrure mi-longue soyeuse avec peu de sous-poil ; robe colourpoint aux yeux bleus",
                                   "Pelaje semilargo y sedoso con poca subcapa; patrón point con ojos azules",
                                   "Seidiges Halblanghaar mit wenig Unterwolle; Point-Zeichnung mit blauen Augen",
                                   "Mantello semilungo e setoso con poco sottopelo; disegno point con occhi azzurri");
    ragdoll.temperamentSummary = text("Calm, docile and people-oriented", "Calme, docile et tourné vers l'humain",
                                      "Tranquilo, dócil y apegado a las personas", "Ruhig, sanftmütig und menschenbezogen",
                                      "Calmo, docile e legato alle persone");
    breeds.append(ragdoll);

    // Built member by member because englishOnly() would lose the German name, "Britisch
    // Kurzhaar". Spanish is left out and so falls back to English, which is the form the Spanish
    // health text below uses as well. The members still have to stay in declaration order even
    // though one is skipped.
    Breed british = breed("british-shorthair",
                          LocalizedText{.en = QStringLiteral("British Shorthair"),
                                        .fr = QStringLiteral("British Shorthair"),
                                        .de = QStringLiteral("Britisch Kurzhaar"),
                                        .it = QStringLiteral("British Shorthair")},
                          text("United Kingdom", "Royaume-Uni", "Reino Unido", "Vereinigtes Königreich", "Regno Unito"),
                          shorthair(), 3.5, 8.0, 12, 17, tests({8, 7, 2}));
    // The three prose fields of this breed can be set in any order, as none of them reads another;
    // they only have to be in place before the append.
    british.coatDescription = text("Short, very dense, plush coat, classically blue-grey",
                                   "Poil court, très dense et pelucheux, classiquement bleu-gris",
                                   "Pelo corto, muy denso y afelpado, clásicamente gris azulado",
                                   "Kurzes, sehr dichtes, plüschiges Fell, klassisch blaugrau",
                                   "Pelo corto, molto denso e felpato, classicamente grigio-blu");
    british.temperamentSummary = text("Calm, even-tempered and independent, affectionate without being demanding",
                                      "Calme, équilibré et indépendant, affectueux sans être exigeant",
                                      "Tranquilo, equilibrado e independiente, cariñoso sin ser exigente",
                                      "Ruhig, ausgeglichen und unabhängig, anhänglich ohne fordernd zu sein",
                                      "Calmo, equilibrato e indipendente, affettuoso senza essere esigente");
    // Explains why the blood type test (8) comes first in this breed's list. A type B queen has
    // strong antibodies against type A, and her kittens take them in with the first milk, so the
    // risk depends on the pairing and not on either parent being ill. Keep the text and the test
    // number together when editing.
    british.commonHealthConcernsSummary = text(
        "A high share of British Shorthairs have blood type B. Blood-type every breeding cat: a type B queen mated to a type A "
        "or AB tom risks fatal neonatal isoerythrolysis in her kittens.",
        "Une forte proportion de British Shorthair est de groupe sanguin B. Déterminez le groupe sanguin de chaque "
        "reproducteur : une femelle B saillie par un mâle A ou AB expose ses chatons à une isoérythrolyse néonatale mortelle.",
        "Una proporción elevada de British Shorthair tiene el grupo sanguíneo B. Determine el grupo sanguíneo de cada "
        "reproductor: una hembra B cruzada con un macho A o AB expone a sus gatitos a una isoeritrólisis neonatal mortal.",
        "Ein hoher Anteil der Britisch Kurzhaar hat Blutgruppe B. Bestimmen Sie die Blutgruppe jeder Zuchtkatze: Wird eine "
        "Kätzin der Gruppe B von einem Kater der Gruppe A oder AB gedeckt, droht ihren Kitten eine tödliche neonatale "
        "Isoerythrolyse.",
        "Un'alta percentuale di British Shorthair ha gruppo sanguigno B. Determinare il gruppo sanguigno di ogni riproduttore: "
        "una femmina B accoppiata con un maschio A o AB espone i suoi gattini a un'isoeritrolisi neonatale fatale.");
    breeds.append(british);

    // Lists two checks for polycystic kidneys: the PKD1 DNA test (7) finds the inherited mutation
    // at any age, while the ultrasound (9) shows actual cysts and, by its own title, is meant from
    // about 10 months.
    Breed persian = breed("persian", text("Persian", "Persan", "Persa", "Perser", "Persiano"),
                          text("Iran (Persia); developed in the United Kingdom and United States",
                               "Iran (Perse) ; développé au Royaume-Uni et aux États-Unis",
                               "Irán (Persia); desarrollado en el Reino Unido y Estados Unidos",
                               "Iran (Persien); weiterentwickelt im Vereinigten Königreich und den USA",
                               "Iran (Persia); sviluppato nel Regno Unito e negli Stati Uniti"),
                          longhair(), 3.0, 6.0, 12, 15, tests({7, 9, 2, 8}));
    persian.coatDescription =
        text("Long, thick, flowing coat with a dense undercoat in many colours and patterns",
             "Fourrure longue, épaisse et fluide avec un sous-poil dense, en de nombreuses couleurs et robes",
             "Pelaje largo, espeso y suelto con una subcapa densa, en muchos colores y patrones",
             "Langes, dichtes, fließendes Fell mit dichter Unterwolle in vielen Farben und Zeichnungen",
             "Mantello lungo, folto e fluente con sottopelo denso, in molti colori e disegni");
    // Grooming text is given only to the Persian and the Sphynx, the two breeds here whose coat or
    // skin needs more than ordinary care.
    persian.groomingNeeds = text("Daily combing to prevent mats, and daily cleaning of the face and eyes",
                                 "Peignage quotidien pour éviter les nœuds et nettoyage quotidien de la face et des yeux",
                                 "Peinado diario para evitar nudos y limpieza diaria de la cara y los ojos",
                                 "Tägliches Kämmen gegen Verfilzung und tägliche Reinigung von Gesicht und Augen",
                                 "Pettinatura quotidiana per evitare i nodi e pulizia quotidiana del muso e degli occhi");
    // The advice to test for PKD relies on numbers 7 and 9 above, so dropping either from the list
    // would leave the text recommending something the breed's tests no longer fully cover.
    persian.commonHealthConcernsSummary = text(
        "The extreme flat-faced type brings breathing, tear-duct, dental and birth problems. Polycystic kidney disease is "
        "common: test all breeding cats for PKD. Favour a moderate, open-nosed type and review each cat under the welfare "
        "review.",
        "Le type extrême au visage plat entraîne des problèmes respiratoires, lacrymaux, dentaires et de mise bas. La "
        "polykystose rénale est fréquente : testez tous les reproducteurs pour la PKD. Privilégiez un type modéré au nez "
        "ouvert et évaluez chaque chat avec la revue de bien-être.",
        "El tipo extremo de cara plana provoca problemas respiratorios, lagrimales, dentales y en el parto. La enfermedad "
        "renal poliquística es frecuente: haga la prueba de PKD a todos los reproductores. Favorezca un tipo moderado de nariz "
        "abierta y evalúe cada gato con la revisión de bienestar.",
        "Der extrem flachgesichtige Typ bringt Atem-, Tränenkanal-, Zahn- und Geburtsprobleme mit sich. Polyzystische "
        "Nierenerkrankung ist häufig: Testen Sie alle Zuchtkatzen auf PKD. Bevorzugen Sie einen moderaten Typ mit offener "
        "Nase und prüfen Sie jede Katze mit der Tierschutzbewertung.",
        "Il tipo estremo dal muso piatto comporta problemi respiratori, dei dotti lacrimali, dentali e del parto. La malattia "
        "del rene policistico è frequente: testare per la PKD tutti i riproduttori. Preferire un tipo moderato con naso "
        "aperto e valutare ogni gatto con la revisione del benessere.");
    breeds.append(persian);

    // Shares the PKD1, echocardiogram and blood type tests with the Persian, whose short-haired
    // counterpart it is, but belongs to the shorthair group. unitedStates() is copied into the
    // parameter, so the shared text can be used again for the Bengal.
    Breed exotic = breed("exotic-shorthair", englishOnly("Exotic Shorthair"), unitedStates(), shorthair(), 3.0, 6.5, 12, 15,
                         tests({7, 2, 8}));
    exotic.coatDescription = text("Short, dense, plush coat standing off the body; the Persian type in short hair",
                                  "Poil court, dense et pelucheux, décollé du corps ; le type Persan en poil court",
                                  "Pelo corto, denso y afelpado, separado del cuerpo; el tipo persa en pelo corto",
                                  "Kurzes, dichtes, plüschiges Fell, das vom Körper absteht; der Perser-Typ in Kurzhaar",
                                  "Pelo corto, denso e felpato, staccato dal corpo; il tipo persiano a pelo corto");
    // Repeats the Persian's main risks in brief instead of referring to that entry, because each
    // breed is a separate record and carries its own text. A change to the advice on PKD or face
    // type should be made in both places.
    exotic.commonHealthConcernsSummary = text(
        "Shares the Persian's brachycephalic risks (breathing, eyes, teeth, birth) and PKD. Test breeding cats for PKD1 and "
        "favour a moderate face.",
        "Partage les risques brachycéphales du Persan (respiration, yeux, dents, mise bas) et la PKD. Testez les "
        "reproducteurs pour PKD1 et privilégiez une face modérée.",
        "Comparte los riesgos braquicéfalos del persa (respiración, ojos, dientes, parto) y la PKD. Haga la prueba PKD1 a los "
        "reproductores y favorezca una cara moderada.",
        "Teilt die brachyzephalen Risiken des Persers (Atmung, Augen, Zähne, Geburt) und PKD. Testen Sie Zuchtkatzen auf "
        "PKD1 und bevorzugen Sie ein moderates Gesicht.",
        "Condivide i rischi brachicefalici del persiano (respirazione, occhi, denti, parto) e la PKD. Testare i riproduttori "
        "per PKD1 e preferire un muso moderato.");
    breeds.append(exotic);

    // Test 10 is the retinal atrophy test specific to the Bengal. Number 11 has a similar title
    // but covers another form of the disease, tied to CEP290, and is the one used for the Siamese,
    // Oriental and Abyssinian.
    Breed bengal = breed("bengal", englishOnly("Bengal"), unitedStates(), shorthair(), 3.5, 7.0, 12, 16, tests({10, 4, 2}));
    // Original purpose here holds the hybrid ancestry rather than a job, since the field is free
    // text.
    bengal.originalPurpose = text("Developed from Asian leopard cat × domestic cat hybrids",
                                  "Issu d'hybrides de chat-léopard du Bengale × chat domestique",
                                  "Desarrollado a partir de híbridos de gato leopardo asiático × gato doméstico",
                                  "Aus Hybriden von Asiatischer Leopardkatze × Hauskatze entwickelt",
                                  "Sviluppato da ibridi di gatto leopardo asiatico × gatto domestico");
    bengal.coatDescription =
        text("Short, sleek, pelt-like coat with spots or marbling, often with glitter",
             "Poil court, lisse et serré comme une fourrure sauvage, tacheté ou marbré, souvent pailleté",
             "Pelo corto, liso y tupido como una piel salvaje, con manchas o marmoleado, a menudo con brillo",
             "Kurzes, glattes, pelzartiges Fell mit Tupfen oder Marmorierung, oft mit Glitzer",
             "Pelo corto, liscio e fitto come una pelliccia, maculato o marmorizzato, spesso con glitter");
    bengal.temperamentSummary = text("Very active, curious and intelligent; needs plenty of play and stimulation",
                                     "Très actif, curieux et intelligent ; a besoin de beaucoup de jeu et de stimulation",
                                     "Muy activo, curioso e inteligente; necesita mucho juego y estimulación",
                                     "Sehr aktiv, neugierig und intelligent; braucht viel Spiel und Beschäftigung",
                                     "Molto attivo, curioso e intelligente; ha bisogno di molto gioco e stimoli");
    breeds.append(bengal);

    // A single test still goes through tests() with braces: the function takes a list of numbers,
    // so {11} gives a list holding the CEP290 retinal atrophy test alone.
    Breed siamese = breed("siamese", text("Siamese", "Siamois", "Siamés", "Siam", "Siamese"),
                          text("Thailand", "Thaïlande", "Tailandia", "Thailand", "Thailandia"), shorthair(), 2.5, 5.5, 12, 18,
                          tests({11}));
    siamese.coatDescription = text("Short, fine, close-lying coat; pointed pattern with deep blue eyes",
                                   "Poil court, fin et couché ; robe colourpoint aux yeux bleu profond",
                                   "Pelo corto, fino y pegado al cuerpo; patrón point con ojos azul intenso",
                                   "Kurzes, feines, anliegendes Fell; Point-Zeichnung mit tiefblauen Augen",
                                   "Pelo corto, fine e aderente; disegno point con occhi blu intenso");
    siamese.temperamentSummary = text("Vocal, outgoing and strongly attached to its people",
                                      "Bavard, extraverti et très attaché à ses humains",
                                      "Hablador, extrovertido y muy apegado a sus personas",
                                      "Gesprächig, aufgeschlossen und stark auf seine Menschen bezogen",
                                      "Loquace, estroverso e molto legato alle sue persone");
    breeds.append(siamese);

    // Appended without a local variable because breed() already sets all that is recorded for this
    // breed. The weights, lifespan and test match those of the Siamese, from whose lines the breed
    // comes. To add a coat or temperament text, first put the result in a variable, as the
    // neighbouring breeds do.
    breeds.append(breed("oriental",
                        text("Oriental Shorthair", "Oriental à poil court", "Oriental de pelo corto", "Orientalisch Kurzhaar",
                             "Orientale a pelo corto"),
                        text("United Kingdom and United States (from Siamese lines)",
                             "Royaume-Uni et États-Unis (lignées siamoises)", "Reino Unido y Estados Unidos (líneas siamesas)",
                             "Vereinigtes Königreich und USA (aus Siam-Linien)", "Regno Unito e Stati Uniti (da linee siamesi)"),
                        shorthair(), 2.5, 5.5, 12, 18, tests({11})));

    // Combines the CEP290 retinal atrophy test (11) with the PK deficiency test (4). Both
    // conditions are inherited recessively, so healthy-looking carriers can be mated unknowingly,
    // and only a DNA test shows them beforehand.
    Breed abyssinian = breed(
        "abyssinian", text("Abyssinian", "Abyssin", "Abisinio", "Abessinier", "Abissino"),
        text("Developed in the United Kingdom (ancestry linked to the Indian Ocean coast / Southeast Asia)",
             "Développé au Royaume-Uni (ascendance liée à l'océan Indien / Asie du Sud-Est)",
             "Desarrollado en el Reino Unido (ascendencia ligada al océano Índico / Sudeste Asiático)",
             "Im Vereinigten Königreich entwickelt (Abstammung Indischer Ozean / Südostasien)",
             "Sviluppato nel Regno Unito (origini legate all'Oceano Indiano / Sud-est asiatico)"),
        shorthair(), 3.0, 5.5, 12, 15, tests({11, 4}));
    abyssinian.coatDescription = text("Short, fine, close-lying ticked coat with a warm, glowing colour",
                                      "Poil court, fin et couché, tiqueté, aux couleurs chaudes et lumineuses",
                                      "Pelo corto, fino y pegado al cuerpo, con ticking y un color cálido y luminoso",
                                      "Kurzes, feines, anliegendes Fell mit Ticking in warmer, leuchtender Farbe",
                                      "Pelo corto, fine e aderente, ticked, dal colore caldo e luminoso");
    breeds.append(abyssinian);

    // The echocardiogram (2) stands first and the CMS test (12) second. No HCM DNA test is listed,
    // because numbers 1 and 6 are for mutations of the Maine Coon and Ragdoll, so heart screening
    // here rests on ultrasound.
    Breed sphynx = breed("sphynx", englishOnly("Sphynx"),
                         text("Canada (Ontario)", "Canada (Ontario)", "Canadá (Ontario)", "Kanada (Ontario)", "Canada (Ontario)"),
                         hairlessOrRex(), 3.0, 5.5, 10, 15, tests({2, 12}));
    sphynx.coatDescription = text("Hairless or with a fine peach-fuzz down; wrinkled, warm skin",
                                  "Nu ou couvert d'un fin duvet de pêche ; peau ridée et chaude",
                                  "Sin pelo o con una fina pelusa de melocotón; piel arrugada y cálida",
                                  "Nackt oder mit feinem Pfirsichflaum; faltige, warme Haut",
                                  "Nudo o con una fine peluria simile alla pesca; pelle rugosa e calda");
    // Hairless skin still produces oil but has no coat to absorb it, which is why a cat without
    // fur gets more grooming advice than the short-haired breeds. The Spanish text is split over
    // two literals that form one argument.
    sphynx.groomingNeeds =
        text("Regular bathing and ear cleaning to remove skin oils; protect from cold and sunburn",
             "Bains réguliers et nettoyage des oreilles pour éliminer le sébum ; protéger du froid et des coups de soleil",
             "Baños regulares y limpieza de oídos para eliminar la grasa de la piel; protegerlo del frío y las quemaduras "
             "solares",
             "Regelmäßiges Baden und Ohrenreinigung gegen Hautfett; Schutz vor Kälte und Sonnenbrand",
             "Bagni regolari e pulizia delle orecchie per rimuovere il sebo; proteggerlo dal freddo e dalle scottature");
    // Gives the reason for the echocardiogram in the list above. The warning about cold and sun
    // also appears in the grooming text, so the two should keep saying the same.
    sphynx.commonHealthConcernsSummary = text(
        "Hypertrophic cardiomyopathy occurs in the breed; echocardiogram screening of breeding cats is strongly advised. "
        "Hairless cats must be protected from cold and sun.",
        "La cardiomyopathie hypertrophique est présente dans la race ; le dépistage par échocardiographie des reproducteurs "
        "est vivement conseillé. Les chats nus doivent être protégés du froid et du soleil.",
        "La miocardiopatía hipertrófica aparece en la raza; se recomienda encarecidamente el cribado con ecocardiograma de "
        "los reproductores. Los gatos sin pelo deben protegerse del frío y del sol.",
        "Hypertrophe Kardiomyopathie kommt in der Rasse vor; ein Herzultraschall-Screening der Zuchtkatzen wird dringend "
        "empfohlen. Nackte Katzen müssen vor Kälte und Sonne geschützt werden.",
        "La cardiomiopatia ipertrofica è presente nella razza; lo screening ecocardiografico dei riproduttori è vivamente "
        "consigliato. I gatti nudi vanno protetti dal freddo e dal sole.");
    breeds.append(sphynx);

    // Shares the CMS test (12) with the Sphynx and adds blood typing (8), the same check against
    // incompatible matings that the British Shorthair has.
    Breed devon = breed("devon-rex", englishOnly("Devon Rex"),
                        text("United Kingdom (Devon)", "Royaume-Uni (Devon)", "Reino Unido (Devon)",
                             "Vereinigtes Königreich (Devon)", "Regno Unito (Devon)"),
                        hairlessOrRex(), 2.5, 4.5, 12, 16, tests({12, 8, 2}));
    devon.coatDescription = text("Short, soft, wavy coat that can be sparse in places",
                                 "Poil court, doux et ondulé, parfois clairsemé par endroits",
                                 "Pelo corto, suave y ondulado, que puede ser escaso en algunas zonas",
                                 "Kurzes, weiches, gewelltes Fell, stellenweise mitunter licht",
                                 "Pelo corto, morbido e ondulato, che può essere rado in alcuni punti");
    breeds.append(devon);

    // Test 13, for GSD IV, is used by this breed alone. The list then runs on with PK deficiency
    // (4), the echocardiogram (2) and the optional hip radiographs (5); the order shown is the
    // order in which the tests are stored.
    Breed norwegian = breed("norwegian-forest-cat",
                            text("Norwegian Forest Cat", "Chat des forêts norvégiennes", "Bosque de Noruega",
                                 "Norwegische Waldkatze", "Gatto delle foreste norvegesi"),
                            text("Norway", "Norvège", "Noruega", "Norwegen", "Norvegia"), semiLonghair(), 3.5, 7.5, 12, 16,
                            tests({13, 4, 2, 5}));
    norwegian.coatDescription =
        text("Long, water-repellent double coat with a full ruff and a bushy tail",
             "Double fourrure longue et imperméable, avec une collerette fournie et une queue touffue",
             "Doble capa larga e impermeable, con gorguera abundante y cola tupida",
             "Langes, wasserabweisendes Doppelfell mit voller Halskrause und buschigem Schwanz",
             "Doppio mantello lungo e idrorepellente, con collare folto e coda folta");
    breeds.append(norwegian);

    // Needs no further text, so the temporary goes straight into the list. For polycystic kidneys
    // it lists the ultrasound (9), which looks at the kidneys themselves and so does not depend on
    // a particular mutation.
    breeds.append(breed("siberian", text("Siberian", "Sibérien", "Siberiano", "Sibirische Katze", "Siberiano"),
                        text("Russia", "Russie", "Rusia", "Russland", "Russia"), semiLonghair(), 3.5, 8.0, 12, 16,
                        tests({2, 4, 9})));

    // The name is translated in full because the breed goes by quite different names, such as
    // "Sacré de Birmanie" in French. The English "Birman" is also easy to confuse with the Burmese
    // further down, which is a separate breed with its own id and tests.
    Breed birman = breed("birman",
                         text("Birman", "Sacré de Birmanie", "Sagrado de Birmania", "Heilige Birma", "Sacro di Birmania"),
                         text("France (legendary origin in Burma)", "France (origine légendaire en Birmanie)",
                              "Francia (origen legendario en Birmania)", "Frankreich (legendärer Ursprung in Birma)",
                              "Francia (origine leggendaria in Birmania)"),
                         semiLonghair(), 3.0, 6.5, 12, 16, tests({2, 8}));
    birman.coatDescription =
        text("Silky semi-long coat without much undercoat; pointed with white gloves and blue eyes",
             "Fourrure mi-longue soyeuse avec peu de sous-poil ; colourpoint aux gants blancs et yeux bleus",
             "Pelaje semilargo y sedoso con poca subcapa; point con guantes blancos y ojos azules",
             "Seidiges Halblanghaar mit wenig Unterwolle; Point-Zeichnung mit weißen Handschuhen und blauen Augen",
             "Mantello semilungo e setoso con poco sottopelo; point con guanti bianchi e occhi azzurri");
    breeds.append(birman);

    // Numbers 14, 15 and 16 (WNK4, ALX1 and GM2) are used by this breed alone and sit next to each
    // other in the catalogue. All three are DNA tests, and no echocardiogram is listed.
    breeds.append(breed("burmese", text("Burmese", "Burmese", "Burmés", "Burma", "Burmese"),
                        text("Myanmar (Burma); developed in the United States and United Kingdom",
                             "Myanmar (Birmanie) ; développé aux États-Unis et au Royaume-Uni",
                             "Myanmar (Birmania); desarrollado en EE. UU. y el Reino Unido",
                             "Myanmar (Birma); weiterentwickelt in den USA und im Vereinigten Königreich",
                             "Myanmar (Birmania); sviluppato negli USA e nel Regno Unito"),
                        shorthair(), 3.0, 6.0, 12, 18, tests({14, 15, 16})));

    // Test 17 comes first because it shows whether a straight-eared cat carries the fold gene,
    // which its ears alone may not reveal. That matters when choosing a mate for a folded cat.
    Breed fold = breed("scottish-fold", englishOnly("Scottish Fold"),
                       text("United Kingdom (Scotland)", "Royaume-Uni (Écosse)", "Reino Unido (Escocia)",
                            "Vereinigtes Königreich (Schottland)", "Regno Unito (Scozia)"),
                       shorthair(), 2.5, 6.0, 10, 15, tests({17, 7, 2}));
    // Replaces the whole struct that breed() filled in, so none of the earlier statuses survive.
    // The member wcf is not named and therefore takes its default instead of staying recognized.
    // FIFe and GCCF must agree with the health text below, which names both as not recognising the
    // breed.
    fold.recognition = RegistryRecognition{.tica = RecognitionStatus::recognized,
                                           .cfa = RecognitionStatus::recognized,
                                           .fife = RecognitionStatus::notRecognized,
                                           .gccf = RecognitionStatus::notRecognized};
    // The gene is dominant, so one copy is enough to fold the ears and harm the cartilage. If two
    // folded cats with one copy each are mated, on average 1 kitten in 4 inherits two copies and
    // is hit hardest, 2 in 4 have one copy and 1 in 4 has none. This is why the text warns against
    // Fold × Fold and not merely against untested cats.
    fold.commonHealthConcernsSummary = text(
        "The dominant fold gene causes osteochondrodysplasia in every folded cat, most severely in Fold × Fold kittens. Never "
        "mate two folded cats. Several registries, FIFe and GCCF among them, do not recognise the breed on welfare grounds, "
        "and some countries restrict the breeding of folded cats by law.",
        "Le gène dominant des oreilles pliées provoque une ostéochondrodysplasie chez tout chat aux oreilles pliées, de façon "
        "plus grave chez les chatons Fold × Fold. N'accouplez jamais deux chats aux oreilles pliées. Plusieurs registres, dont "
        "la FIFe et le GCCF, ne reconnaissent pas la race pour des raisons de bien-être, et certains pays limitent par la loi "
        "l'élevage des chats aux oreilles pliées.",
        "El gen dominante de las orejas plegadas causa osteocondrodisplasia en todo gato plegado, de forma más grave en los "
        "gatitos Fold × Fold. No cruce nunca dos gatos plegados. Varios registros, entre ellos la FIFe y el GCCF, no reconocen "
        "la raza por motivos de bienestar, y algunos países restringen por ley la cría de gatos plegados.",
        "Das dominante Faltohr-Gen verursacht bei jeder Faltohrkatze eine Osteochondrodysplasie, am schwersten bei "
        "Fold × Fold-Kitten. Verpaaren Sie nie zwei Faltohrkatzen. Mehrere Verbände, darunter FIFe und GCCF, erkennen die "
        "Rasse aus Tierschutzgründen nicht an, und einige Länder schränken die Zucht von Faltohrkatzen gesetzlich ein.",
        "Il gene dominante delle orecchie piegate causa osteocondrodisplasia in ogni gatto con orecchie piegate, in modo più "
        "grave nei gattini Fold × Fold. Non accoppiare mai due gatti con orecchie piegate. Diversi registri, tra cui FIFe e "
        "GCCF, non riconoscono la razza per motivi di benessere e alcuni paesi limitano per legge l'allevamento dei gatti con "
        "orecchie piegate.");
    breeds.append(fold);

    // The empty braces build an empty test list directly, without tests(), so no catalogue number
    // is involved. The breed has no entry in the catalogue for its known spinal risk, and the
    // advice is given as text instead.
    Breed manx = breed("manx", englishOnly("Manx"),
                       text("Isle of Man", "Île de Man", "Isla de Man", "Isle of Man", "Isola di Man"), shorthair(), 3.5, 5.5,
                       10, 14, {});
    // Clears one registry and keeps the other four as recognized. An unset value is not the same
    // as notRecognized, which would state that the registry refuses the breed; here nothing is
    // stated. Assigning a whole new struct, as for the Scottish Fold, would mean repeating the
    // four statuses.
    manx.recognition.wcf.reset();
    // The smaller litters follow from the genetics: when both parents carry one copy of the gene,
    // on average 1 embryo in 4 gets two copies and dies before birth. Of the 3 that survive, 2
    // carry one copy and 1 carries none.
    manx.commonHealthConcernsSummary = text(
        "The dominant tailless gene is lethal before birth when homozygous, so litters of two tailless parents are smaller, "
        "and tailless cats can suffer spinal, bowel and bladder problems. Never mate two tailless cats, and watch kittens for "
        "incontinence or hind-leg weakness.",
        "Le gène dominant de l'absence de queue est létal avant la naissance à l'état homozygote : les portées de deux parents "
        "sans queue sont donc plus petites, et les chats sans queue peuvent souffrir de troubles de la colonne, de l'intestin "
        "et de la vessie. N'accouplez jamais deux chats sans queue et surveillez chez les chatons une incontinence ou une "
        "faiblesse des membres postérieurs.",
        "El gen dominante de la ausencia de cola es letal antes del nacimiento en homocigosis, por lo que las camadas de dos "
        "progenitores sin cola son más pequeñas, y los gatos sin cola pueden sufrir problemas de columna, intestino y vejiga. "
        "No cruce nunca dos gatos sin cola y vigile en los gatitos la incontinencia o la debilidad de las patas traseras.",
        "Das dominante Gen für Schwanzlosigkeit ist reinerbig schon vor der Geburt tödlich, daher sind Würfe zweier "
        "schwanzloser Eltern kleiner, und schwanzlose Katzen können an Wirbelsäulen-, Darm- und Blasenproblemen leiden. "
        "Verpaaren Sie nie zwei schwanzlose Katzen und achten Sie bei Kitten auf Inkontinenz oder Schwäche der Hinterbeine.",
        "Il gene dominante dell'assenza di coda è letale prima della nascita in omozigosi, perciò le cucciolate di due "
        "genitori senza coda sono più piccole e i gatti senza coda possono soffrire di problemi alla colonna, all'intestino e "
        "alla vescica. Non accoppiare mai due gatti senza coda e osservare nei gattini incontinenza o debolezza degli arti "
        "posteriori.");
    breeds.append(manx);

    // Has an empty test list, like the Manx and the Munchkin, and unlike them no health text. Its
    // lifespan of 15 to 20 years has the highest limits in the list.
    Breed russianBlue = breed("russian-blue",
                              text("Russian Blue", "Bleu russe", "Azul ruso", "Russisch Blau", "Blu di Russia"),
                              text("Russia (Arkhangelsk)", "Russie (Arkhangelsk)", "Rusia (Arcángel)", "Russland (Archangelsk)",
                                   "Russia (Arcangelo)"),
                              shorthair(), 3.0, 5.5, 15, 20, {});
    russianBlue.coatDescription = text("Short, dense, plush double coat in silver-tipped blue, with green eyes",
                                       "Double poil court, dense et pelucheux, bleu aux pointes argentées, yeux verts",
                                       "Doble capa corta, densa y afelpada, azul con puntas plateadas y ojos verdes",
                                       "Kurzes, dichtes, plüschiges Doppelfell in silbrig getipptem Blau, mit grünen Augen",
                                       "Doppio mantello corto, denso e felpato, blu con punte argentate e occhi verdi");
    breeds.append(russianBlue);

    // The last breed to be added. It starts out as recognized by all registries like the others,
    // which the next statement corrects before the breed is appended.
    Breed munchkin = breed("munchkin", englishOnly("Munchkin"), unitedStates(), shorthair(), 2.5, 4.5, 12, 15, {});
    // Only TICA is set to recognized. As with the Scottish Fold, assigning a new struct discards
    // the earlier values, and the unnamed wcf falls back to its default.
    munchkin.recognition = RegistryRecognition{.tica = RecognitionStatus::recognized,
                                               .cfa = RecognitionStatus::notRecognized,
                                               .fife = RecognitionStatus::notRecognized,
                                               .gccf = RecognitionStatus::notRecognized};
    // Names CFA, FIFe and GCCF as not recognising the breed, the same three marked notRecognized
    // just above. If a registry changes its position, the status and all five translations need
    // the same edit, since nothing links them.
    munchkin.commonHealthConcernsSummary = text(
        "The short legs come from a dominant chondrodysplasia gene thought to be lethal when homozygous. Breeding for them "
        "raises welfare concerns (mobility, jumping, spine and joints), and CFA, FIFe and GCCF do not recognise the breed.",
        "Les pattes courtes proviennent d'un gène dominant de chondrodysplasie considéré comme létal à l'état homozygote. "
        "Sélectionner ce caractère pose des problèmes de bien-être (mobilité, saut, colonne et articulations), et le CFA, la "
        "FIFe et le GCCF ne reconnaissent pas la race.",
        "Las patas cortas proceden de un gen dominante de condrodisplasia que se considera letal en homocigosis. Criar para "
        "obtenerlas plantea problemas de bienestar (movilidad, salto, columna y articulaciones), y la CFA, la FIFe y el GCCF "
        "no reconocen la raza.",
        "Die kurzen Beine beruhen auf einem dominanten Chondrodysplasie-Gen, das reinerbig als tödlich gilt. Die Zucht darauf "
        "wirft Tierschutzfragen auf (Beweglichkeit, Springen, Wirbelsäule und Gelenke), und CFA, FIFe und GCCF erkennen die "
        "Rasse nicht an.",
        "Le zampe corte derivano da un gene dominante di condrodisplasia ritenuto letale in omozigosi. Selezionarle solleva "
        "problemi di benessere (mobilità, salto, colonna e articolazioni) e CFA, FIFe e GCCF non riconoscono la razza.");
    breeds.append(munchkin);

    return breeds;
}
