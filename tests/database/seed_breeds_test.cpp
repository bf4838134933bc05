/*
 * Checks the breed catalogue in two forms: as the list buildSeedBreeds returns, and as the rows
 * seedBreedsIfEmpty writes through a breed repository into a SQLite file. The seeding tests read
 * the result back either through the repository, which decodes and sorts it, or through
 * sqliteShell, which shows the raw columns. The statement log shows which statements ran. Together
 * the tests hold the seeding to one rule: the catalogue is written whole into an empty table, and
 * otherwise not at all.
 */
#include "repository_fixture.h"

#include "services/database/build_seed_breeds.h"
#include "services/database/seed_breeds_if_empty.h"

#include <QCryptographicHash>
#include <QFile>

namespace {

// Keeps the order of the list, so comparing the result checks the sorting as well as the contents.
QStringList englishNames(const QList<Breed>& breeds)
{
    QStringList out;
    for (const Breed& b : breeds)
        out.append(b.name.en);
    return out;
}

// Gives the 32 bytes of the SHA-256 of the whole file, or an empty array if the file can't be
// opened.
QByteArray fileDigest(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Returns a pointer into the given list, which stays valid only while that list lives unchanged.
// An unknown id gives nullptr, and the callers here dereference at once, so they must ask for ids
// of the catalogue.
const Breed* find(const QList<Breed>& breeds, const char* id)
{
    for (const Breed& b : breeds) {
        if (b.id == QLatin1String(id))
            return &b;
    }
    return nullptr;
}

} // namespace

TEST(SeedBreeds, TheCatalogueInItsOrderWithItsSharedValues)
{
    // Kept in a named variable because find hands out pointers into it further down.
    const QList<Breed> breeds = buildSeedBreeds();
    QStringList idList;
    for (const Breed& b : breeds)
        idList.append(b.id);
    // The order is part of the check, because the rows are expected to be inserted in this same
    // order.
    EXPECT_EQ(idList, (QStringList{"maine-coon", "ragdoll", "british-shorthair", "persian", "exotic-shorthair", "bengal",
                                   "siamese", "oriental", "abyssinian", "sphynx", "devon-rex", "norwegian-forest-cat",
                                   "siberian", "birman", "burmese", "scottish-fold", "manx", "russian-blue", "munchkin"}));
    QSet<QString> distinctTests;
    for (const Breed& b : breeds) {
        const std::string id = b.id.toStdString();
        EXPECT_EQ(b.kind, BreedKind::purebred) << id;
        EXPECT_TRUE(b.alternateNames.isEmpty()) << id;
        EXPECT_FALSE(b.heightRangeCm.has_value()) << id;
        EXPECT_FALSE(b.exerciseNeeds.has_value()) << id;
        EXPECT_FALSE(b.trainingNotes.has_value()) << id;
        // An assertion that ends the test, since the next line dereferences currentPurpose.
        ASSERT_TRUE(b.countryOfOrigin && b.breedGroup && b.currentPurpose) << id;
        EXPECT_EQ(b.currentPurpose->de, QStringLiteral("Begleit- und Ausstellungskatze")) << id;
        ASSERT_TRUE(b.weightRangeKg && b.lifespanYears) << id;
        // Walks over pointers to the optional texts, so an absent text is skipped. A text that is
        // present must carry French, Spanish, German and Italian besides English, and the Italian
        // must not be empty.
        for (const std::optional<LocalizedText>* t : {&b.countryOfOrigin, &b.breedGroup, &b.originalPurpose, &b.currentPurpose,
                                                      &b.coatDescription, &b.groomingNeeds, &b.temperamentSummary,
                                                      &b.commonHealthConcernsSummary}) {
            if (*t) {
                EXPECT_TRUE((*t)->fr && (*t)->es && (*t)->de && (*t)->it && !(*t)->it->isEmpty()) << id << " " << (*t)->en.toStdString();
            }
        }
        for (const RecommendedHealthTest& test : b.recommendedHealthTests) {
            EXPECT_NE(test.category, RecommendedTestCategory::registryRequired);
            EXPECT_TRUE(test.name.fr && test.name.es && test.name.de && test.name.it);
            // Keyed by the English name, so a health test that several breeds share counts once
            // towards the 17.
            distinctTests.insert(test.name.en);
        }
        const RegistryRecognition& r = b.recognition;
        // A registry may have no value at all, but a value that is present must be one of these
        // two; a third status fails the test.
        for (const std::optional<RecognitionStatus>* s : {&r.tica, &r.cfa, &r.fife, &r.gccf, &r.wcf})
            EXPECT_TRUE(!*s || **s == RecognitionStatus::recognized || **s == RecognitionStatus::notRecognized) << id;
    }
    EXPECT_EQ(distinctTests.size(), 17);

    const Breed& maineCoon = *find(breeds, "maine-coon");
    EXPECT_EQ(maineCoon.weightRangeKg->minimum, 4.5);
    EXPECT_EQ(maineCoon.weightRangeKg->maximum, 8.5);
    EXPECT_EQ(maineCoon.recommendedHealthTests.size(), 5);
    EXPECT_EQ(maineCoon.recommendedHealthTests.first().source, QStringLiteral("UC Davis Veterinary Genetics Laboratory"));
    // The stored name of this breed has English text alone, so asking for German falls back to
    // English.
    EXPECT_EQ(maineCoon.name.resolve(QStringLiteral("de")), QStringLiteral("Maine Coon"));
    // The fallback works per language: Spanish gives the English name here, while German has a
    // name of its own on the next line.
    EXPECT_EQ(find(breeds, "british-shorthair")->name.resolve(QStringLiteral("es")), QStringLiteral("British Shorthair"));
    EXPECT_EQ(find(breeds, "british-shorthair")->name.resolve(QStringLiteral("de")), QStringLiteral("Britisch Kurzhaar"));
    EXPECT_EQ(find(breeds, "russian-blue")->lifespanYears->maximum, 20);
    EXPECT_TRUE(find(breeds, "manx")->recommendedHealthTests.isEmpty());
    // No value and notRecognized are different states. Manx has no value for wcf, while munchkin
    // below is explicitly not recognized by cfa.
    EXPECT_FALSE(find(breeds, "manx")->recognition.wcf.has_value());
    EXPECT_EQ(find(breeds, "munchkin")->recognition.cfa, RecognitionStatus::notRecognized);
    EXPECT_EQ(find(breeds, "bengal")->originalPurpose->en,
              QString::fromUtf8("Developed from Asian leopard cat × domestic cat hybrids"));
    EXPECT_EQ(find(breeds, "sphynx")->breedGroup->fr, QStringLiteral("Nu / Rex"));
}

using Seeding = RepositoryFixture;

TEST_F(Seeding, AFirstStartWritesTheNineteenBreedsInCatalogueOrderAndListsThemByName)
{
    barrier(*db);  // the file is created in a transaction of its own
    // Cleared after the barrier, so that the single BEGIN expected at the end belongs to the
    // seeding and not to the creation of the file.
    log().clear();
    await(seedBreedsIfEmpty(*breeds));
    // The inner query sorts by rowid, which shows the order of insertion; the list from watchAll
    // below is sorted by name and could not show it.
    EXPECT_EQ(sqliteShell(filePath(), QStringLiteral("SELECT group_concat(id, ',') FROM (SELECT id FROM breeds ORDER BY rowid);")),
              QStringLiteral("maine-coon,ragdoll,british-shorthair,persian,exotic-shorthair,bengal,siamese,oriental,abyssinian,"
                             "sphynx,devon-rex,norwegian-forest-cat,siberian,birman,burmese,scottish-fold,manx,russian-blue,munchkin"));
    Recorder<QList<Breed>> list;
    list.listen(breeds->watchAll());
    ASSERT_TRUE(list.waitForDeliveries(1));
    EXPECT_EQ(englishNames(list.last()),
              (QStringList{"Abyssinian", "Bengal", "Birman", "British Shorthair", "Burmese", "Devon Rex", "Exotic Shorthair",
                           "Maine Coon", "Manx", "Munchkin", "Norwegian Forest Cat", "Oriental Shorthair", "Persian", "Ragdoll",
                           "Russian Blue", "Scottish Fold", "Siamese", "Siberian", "Sphynx"}));
    // Nineteen inserts under one BEGIN: the catalogue is written in one transaction, which is what
    // lets an interrupted seeding leave nothing behind.
    EXPECT_EQ(log().matching(QStringLiteral("BEGIN")).size(), 1);
}

TEST_F(Seeding, StoredRowsOfTheCatalogue)
{
    await(seedBreedsIfEmpty(*breeds));
    // The shell separates columns with a bar, so the expected text reads as the JSON, then 1 and 1
    // for the two heights being NULL, then two empty columns for exercise_needs and
    // training_notes. In the JSON a registry without a value is written as null, not left out.
    EXPECT_EQ(sqliteShell(filePath(), QStringLiteral("SELECT recognition_json, height_min_cm IS NULL, height_max_cm IS NULL, "
                                                     "exercise_needs, training_notes FROM breeds WHERE id = 'scottish-fold';")),
              QStringLiteral(R"({"tica":"recognized","cfa":"recognized","fife":"notRecognized","gccf":"notRecognized","wcf":null}|1|1||)"));
    // An empty list of tests is stored as the text [] and not as NULL. The order in which
    // group_concat joins the three rows doesn't matter, as they are equal.
    EXPECT_EQ(sqliteShell(filePath(), QStringLiteral("SELECT group_concat(recommended_health_tests_json, ',') FROM breeds "
                                                     "WHERE id IN ('manx', 'russian-blue', 'munchkin');")),
              QStringLiteral("[],[],[]"));
    // Absent texts are stored as empty strings. A NULL would make the comparison with '' not true
    // and drop the row from the count, so 3 proves that each of the three breeds has '' in these
    // five columns.
    EXPECT_EQ(sqliteShell(filePath(), QStringLiteral("SELECT count(*) FROM breeds WHERE id IN ('oriental', 'siberian', 'burmese') "
                                                     "AND original_purpose = '' AND coat_description = '' AND grooming_needs = '' "
                                                     "AND temperament_summary = '' AND common_health_concerns_summary = '' "
                                                     "AND country_of_origin <> '' AND breed_group <> '' AND current_purpose <> '';")),
              QStringLiteral("3"));
    // Languages without a text of their own get no key in the stored JSON.
    EXPECT_EQ(sqliteShell(filePath(), QStringLiteral("SELECT name FROM breeds WHERE id = 'maine-coon';")),
              QStringLiteral(R"({"en":"Maine Coon"})"));
}

// The search runs over the stored JSON text of the name, which explains why "en" and "{" find
// every breed: both occur in each stored name, as a key and as the opening brace.
TEST_F(Seeding, SearchMatchesTheStoredNameTextOfEveryLanguage)
{
    await(seedBreedsIfEmpty(*breeds));
    struct Case {
        const char* query;
        QStringList ids;
    };
    // Taken from a search with an empty query, so it has the search's own order, and the cases
    // that expect every breed can reuse it.
    const QStringList all = [&] {
        QStringList out;
        for (const Breed& b : await(breeds->search(QString())))
            out.append(b.id);
        return out;
    }();
    ASSERT_EQ(all.size(), 19);
    // The first breed by name, not maine-coon, which comes first in the catalogue.
    EXPECT_EQ(all.first(), QStringLiteral("abyssinian"));
    // The cases cover trimming ("  MAINE "), names in other languages, and blank queries that
    // match everything. "SACRÉ" needs case folding beyond ASCII, which SQLite's own LIKE doesn't
    // do. "_" finds nothing, so it is taken literally and not as the LIKE wildcard for any one
    // character.
    const Case cases[] = {
        {"maine", {"maine-coon"}},
        {"  MAINE ", {"maine-coon"}},
        {"persa", {"persian"}},
        {"sacré", {"birman"}},
        {"SACRÉ", {"birman"}},
        {"waldkatze", {"norwegian-forest-cat"}},
        {"", all},
        {"   ", all},
        {"en", all},
        {"{", all},
        {"_", {}},
        {"zzz", {}},
    };
    for (const Case& c : cases) {
        QStringList found;
        for (const Breed& b : await(breeds->search(QString::fromUtf8(c.query))))
            found.append(b.id);
        EXPECT_EQ(found, c.ids) << "query '" << c.query << "'";
    }
}

TEST_F(Seeding, ASecondStartWritesNothing)
{
    await(seedBreedsIfEmpty(*breeds));
    // The fixture's database and these repositories are let go before the digest is taken, so the
    // second start opens the file anew.
    db.reset();
    cats.reset();
    breeds.reset();
    const QByteArray before = fileDigest(filePath());
    // From here on the log holds the second start alone, so an INSERT found in it could not come
    // from the first seeding.
    log().clear();

    auto again = open();
    SqlBreedRepository secondBreeds(again);
    await(seedBreedsIfEmpty(secondBreeds));
    EXPECT_EQ(await(secondBreeds.search(QString())).size(), 19);
    again.reset();
    // The log would show an attempted insert, and the digest below would show changed bytes in the
    // file whatever statement had caused them.
    EXPECT_TRUE(log().matching(QStringLiteral("INSERT")).isEmpty());
    EXPECT_EQ(fileDigest(filePath()), before);
}

// What counts is whether the table has any row, not whether the catalogue's ids are there: one
// breed of the user's own is enough to keep the nineteen out.
TEST_F(Seeding, AnyRowStopsTheSeeding)
{
    Breed own;
    own.id = QStringLiteral("house-cat");
    own.name = LocalizedText{.en = QStringLiteral("House cat")};
    await(breeds->upsert(own));
    await(seedBreedsIfEmpty(*breeds));
    EXPECT_EQ(englishNames(await(breeds->search(QString()))), QStringList{"House cat"});
}

TEST_F(Seeding, AnInterruptedSeedingLeavesNoBreedAndTheNextStartSeedsAgain)
{
    // The table must exist before the shell can put a trigger on it.
    barrier(*db);
    // The eighth insert of the catalogue is refused, as if the start had stopped there.
    sqliteShell(filePath(), QStringLiteral("CREATE TRIGGER stop_seeding BEFORE INSERT ON breeds WHEN NEW.id = 'oriental' "
                                           "BEGIN SELECT RAISE(ABORT, 'interrupted'); END;"));
    // Seven breeds go in before 'oriental' is refused. The count of 0 below shows that they were
    // rolled back with it.
    EXPECT_THROW(await(seedBreedsIfEmpty(*breeds)), StorageError);
    EXPECT_EQ(sqliteShell(filePath(), QStringLiteral("SELECT count(*) FROM breeds;")), QStringLiteral("0"));

    // With the trigger gone the table is simply empty, so the next call seeds as on a first start.
    sqliteShell(filePath(), QStringLiteral("DROP TRIGGER stop_seeding;"));
    await(seedBreedsIfEmpty(*breeds));
    EXPECT_EQ(sqliteShell(filePath(), QStringLiteral("SELECT count(*) FROM breeds;")), QStringLiteral("19"));
}

// A failed read is not mistaken for an empty table: the error reaches the caller, and the one bad
// row stays alone in the table.
TEST_F(Seeding, AnUnreadableBreedRowFailsTheSeeding)
{
    await(db->execute(SqlStatement{QStringLiteral("INSERT INTO breeds (id, name, kind) VALUES ('x', 'not json', 'purebred');"),
                                   {},
                                   std::nullopt}));
    EXPECT_THROW(await(seedBreedsIfEmpty(*breeds)), StorageError);
    EXPECT_EQ(sqliteShell(filePath(), QStringLiteral("SELECT count(*) FROM breeds;")), QStringLiteral("1"));
}
