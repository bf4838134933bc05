/*
 * Pins the schema as AppDatabase describes it: table order, columns, exact SQL text, references
 * and field names. The tests read TableInfo objects and compare strings, and no statement is
 * executed. Most of them get the tables from descriptions() and pick one by name with table(). The
 * later tests cover behaviour of the descriptions themselves: validateIntegrity(), which checks
 * column values before a write, and the equality of two table objects. A deliberate schema change
 * has to be repeated in the expected values.
 */
#include "services/database/app_database.h"

#include <gtest/gtest.h>

namespace {

// Gives null for an unknown name. The callers use the result at once, so the name must be that of
// an existing table.
const TableInfo* table(const QList<const TableInfo*>& tables, const char* name)
{
    for (const TableInfo* t : tables) {
        if (t->tableName() == QLatin1String(name))
            return t;
    }
    return nullptr;
}

QList<const TableInfo*> descriptions()
{
    // Static, so the database outlives the call and the raw pointers handed out stay usable, also
    // between separate calls in one test.
    static const std::unique_ptr<AppDatabase> db = std::make_unique<AppDatabase>(nullptr);
    return db->allSchemaEntities();
}

} // namespace

TEST(Schema, ThirteenTablesInCreateOrderWithTheirColumnCounts)
{
    const QList<const TableInfo*> tables = descriptions();
    // Referenced tables stand before those that refer to them: breeds before cats, litters and
    // buyers before kittens, kittens before payments. A new table must keep to this.
    const QList<std::pair<QString, int>> expected = {
        {"breeds", 22},   {"cats", 36},     {"health_records", 16}, {"genetic_tests", 17}, {"breeding_records", 17},
        {"litters", 9},   {"buyers", 8},    {"kittens", 18},            {"payments", 9},       {"expenses", 9},
        {"tasks", 11},    {"contracts", 10}, {"documents", 9},
    };
    // Fatal, because the loop uses the same index in both lists.
    ASSERT_EQ(tables.size(), expected.size());
    for (int i = 0; i < tables.size(); ++i) {
        EXPECT_EQ(tables[i]->tableName(), expected[i].first);
        EXPECT_EQ(tables[i]->columns().size(), expected[i].second) << expected[i].first.toStdString();
        EXPECT_EQ(tables[i]->columns().first().name, QStringLiteral("id"));
        EXPECT_EQ(tables[i]->primaryKey(), QStringLiteral("id"));
        // breeds, at index 0, has no time columns. Every other table ends with the two: for the 8
        // columns of buyers they are at index 6 and 7.
        if (i > 0) {
            EXPECT_EQ(tables[i]->columns().at(tables[i]->columns().size() - 2).name, QStringLiteral("created_at"));
            EXPECT_EQ(tables[i]->columns().last().name, QStringLiteral("updated_at"));
        }
    }
    // column() gives null for a name the table does not have.
    EXPECT_FALSE(table(tables, "breeds")->column(QStringLiteral("created_at")));
}

// The comparison is by character, so spaces, quotes and the order of clauses count as well.
TEST(Schema, CreateStatementsAreWrittenExactly)
{
    const QList<const TableInfo*> tables = descriptions();
    // IF NOT EXISTS leaves a table that is already there as it is, so a changed definition does
    // not reach existing database files through this statement.
    EXPECT_EQ(table(tables, "buyers")->createStatement(),
              QStringLiteral(R"(CREATE TABLE IF NOT EXISTS "buyers" ("id" TEXT NOT NULL, "name" TEXT NOT NULL, "email" TEXT NULL, )"
                             R"("phone" TEXT NULL, "address" TEXT NULL, "notes" TEXT NULL, "created_at" INTEGER NOT NULL, )"
                             R"("updated_at" INTEGER NOT NULL, PRIMARY KEY ("id"));)"));
    // ON DELETE SET NULL needs columns that allow NULL: a payment outlives its buyer or kitten and
    // only loses the link.
    EXPECT_EQ(table(tables, "payments")->createStatement(),
              QStringLiteral(R"(CREATE TABLE IF NOT EXISTS "payments" ("id" TEXT NOT NULL, )"
                             R"("buyer_id" TEXT NULL REFERENCES buyers (id) ON DELETE SET NULL, )"
                             R"("kitten_id" TEXT NULL REFERENCES kittens (id) ON DELETE SET NULL, "category" TEXT NOT NULL, )"
                             R"("amount" REAL NOT NULL, "date" INTEGER NOT NULL, "notes" TEXT NULL, "created_at" INTEGER NOT NULL, )"
                             R"("updated_at" INTEGER NOT NULL, PRIMARY KEY ("id"));)"));

    struct Case {
        const char* table;
        int column; // 1-based
        const char* definition;
    };
    // The cases cover the forms a definition can take: booleans as INTEGER with a CHECK for 0 and
    // 1, defaults, nullable columns and references. CASCADE removes health records with their cat
    // and kittens with their litter; breed_id names no delete action, so with foreign keys
    // enforced SQLite refuses to delete a breed still in use.
    const Case cases[] = {
        {"cats", 32, R"("is_retired" INTEGER NOT NULL DEFAULT 0 CHECK ("is_retired" IN (0, 1)))"},
        {"cats", 3, R"("call_name" TEXT NULL)"},
        {"cats", 4, R"("breed_id" TEXT NULL REFERENCES breeds (id))"},
        {"cats", 26, R"("blood_type" TEXT NOT NULL DEFAULT 'unknown')"},
        {"cats", 28, R"("temperament_json" TEXT NOT NULL DEFAULT '{}')"},
        {"cats", 30, R"("sire_id" TEXT NULL)"},
        {"breeds", 2, R"("name" TEXT NOT NULL)"},
        {"breeds", 5, R"("country_of_origin" TEXT NOT NULL DEFAULT '')"},
        {"breeds", 14, R"("lifespan_min_years" INTEGER NULL)"},
        {"health_records", 2, R"("cat_id" TEXT NOT NULL REFERENCES cats (id) ON DELETE CASCADE)"},
        {"health_records", 12, R"("weight_kg" REAL NULL)"},
        {"kittens", 2, R"("litter_id" TEXT NOT NULL REFERENCES litters (id) ON DELETE CASCADE)"},
        {"kittens", 15, R"("buyer_id" TEXT NULL REFERENCES buyers (id) ON DELETE SET NULL)"},
        {"breeding_records", 7, R"("pregnancy_confirmed" INTEGER NOT NULL DEFAULT 0 CHECK ("pregnancy_confirmed" IN (0, 1)))"},
        {"breeding_records", 9, R"("pregnancy_confirmation_method" TEXT NOT NULL)"},
        {"litters", 4, R"("breeding_record_id" TEXT NULL)"},
        {"contracts", 6, R"("signed" INTEGER NOT NULL DEFAULT 0 CHECK ("signed" IN (0, 1)))"},
        {"tasks", 6, R"("is_completed" INTEGER NOT NULL DEFAULT 0 CHECK ("is_completed" IN (0, 1)))"},
    };
    // The position becomes an index: cats column 32 is at index 31. Inserting a column in the
    // middle of a table shifts the numbers of the cases after it.
    for (const Case& c : cases)
        EXPECT_EQ(table(tables, c.table)->columns().at(c.column - 1).definition(), QString::fromUtf8(c.definition))
            << c.table << " " << c.column;
}

// Only constraints that begin with REFERENCES are counted. The undeclared links are dam_id and
// breeding_record_id, checked below, and the sire_id of cats, whose definition is checked above.
// The database does not verify that the rows they point to exist.
TEST(Schema, NineteenDeclaredReferencesAndThreeUndeclaredLinks)
{
    int references = 0;
    for (const TableInfo* t : descriptions()) {
        for (const ColumnInfo& c : t->columns())
            references += c.constraint.startsWith(QStringLiteral("REFERENCES")) ? 1 : 0;
    }
    EXPECT_EQ(references, 19);
    EXPECT_TRUE(table(descriptions(), "cats")->column(QStringLiteral("dam_id"))->constraint.isEmpty());
    EXPECT_TRUE(table(descriptions(), "litters")->column(QStringLiteral("breeding_record_id"))->constraint.isEmpty());
}

// Each underscore is dropped and the letter after it raised, so dna_profile_number gives
// dnaProfileNumber. A single word such as "signed" stays unchanged.
TEST(Schema, FieldNamesAreTheColumnsInLowerCamelCase)
{
    const TableInfo* cats = table(descriptions(), "cats");
    EXPECT_EQ(cats->column(QStringLiteral("additional_photo_paths_json"))->field, QStringLiteral("additionalPhotoPathsJson"));
    EXPECT_EQ(cats->column(QStringLiteral("dna_profile_number"))->field, QStringLiteral("dnaProfileNumber"));
    EXPECT_EQ(table(descriptions(), "contracts")->column(QStringLiteral("signed"))->field, QStringLiteral("signed"));
}

// With no values given, an insert must report every required field, by field name and in column
// order. Columns with a default, nullable columns and converted ones are not in the lists, which
// is why breeds needs only its id.
TEST(IntegrityTest, RequiredFieldsPerTable)
{
    struct Case {
        const char* table;
        QStringList required;
    };
    const Case cases[] = {
        {"breeds", {"id"}},
        {"cats", {"id", "registeredName", "createdAt", "updatedAt"}},
        {"health_records", {"id", "catId", "date", "createdAt", "updatedAt"}},
        {"genetic_tests", {"id", "catId", "geneName", "diseaseOrTraitName", "createdAt", "updatedAt"}},
        {"breeding_records", {"id", "sireId", "damId", "matingDate", "createdAt", "updatedAt"}},
        {"litters", {"id", "damId", "sireId", "kitteningDate", "createdAt", "updatedAt"}},
        {"buyers", {"id", "name", "createdAt", "updatedAt"}},
        {"kittens", {"id", "litterId", "identifier", "createdAt", "updatedAt"}},
        {"payments", {"id", "amount", "date", "createdAt", "updatedAt"}},
        {"expenses", {"id", "amount", "date", "createdAt", "updatedAt"}},
        {"tasks", {"id", "title", "createdAt", "updatedAt"}},
        {"contracts", {"id", "date", "createdAt", "updatedAt"}},
        {"documents", {"id", "title", "date", "createdAt", "updatedAt"}},
    };
    for (const Case& c : cases) {
        QStringList failed;
        for (const IntegrityFailure& f : table(descriptions(), c.table)->validateIntegrity({}, true)) {
            EXPECT_EQ(f.reason, IntegrityFailure::Reason::requiredButAbsent);
            failed.append(f.field);
        }
        EXPECT_EQ(failed, c.required) << c.table;
        // With false as the second argument absent columns are accepted, as an update of some
        // columns needs.
        EXPECT_TRUE(table(descriptions(), c.table)->validateIntegrity({}, false).isEmpty()) << c.table;
    }
}

// Three columns are NULL but only one is reported: call_name allows NULL, and sex is converted to
// an enum, which the test passes over.
TEST(IntegrityTest, NullInNotNullColumnAndConvertedColumnsPassedOver)
{
    const TableInfo* cats = table(descriptions(), "cats");
    const QList<IntegrityFailure> nullName = cats->validateIntegrity(
        {{"id", QStringLiteral("c1")}, {"registered_name", SqlValue()}, {"call_name", SqlValue()},
         {"sex", SqlValue()}, {"created_at", qint64(1)}, {"updated_at", qint64(1)}},
        true);
    // Fatal, since the next check reads the first element.
    ASSERT_EQ(nullName.size(), 1);
    EXPECT_EQ(nullName[0], (IntegrityFailure{"registeredName", IntegrityFailure::Reason::nullNotAllowed}));

    // sex is absent here as well and again not reported, so only the two times remain.
    const QList<IntegrityFailure> noTimes =
        cats->validateIntegrity({{"id", QStringLiteral("c1")}, {"registered_name", QStringLiteral("A")}}, true);
    ASSERT_EQ(noTimes.size(), 2);
    EXPECT_EQ(noTimes[0].field, QStringLiteral("createdAt"));
    EXPECT_EQ(noTimes[1].field, QStringLiteral("updatedAt"));

    // The name is a JSON column: the test passes over it.
    EXPECT_TRUE(table(descriptions(), "breeds")->validateIntegrity({{"id", QStringLiteral("b")}}, true).isEmpty());
}

// Equality depends on the table and on the database object: two databases built alike still have
// unequal descriptions.
TEST(TableDescriptions, EqualWhenSameTableOfTheSameDatabase)
{
    AppDatabase first(nullptr);
    AppDatabase second(nullptr);
    EXPECT_TRUE(first.cats() == first.cats());
    EXPECT_FALSE(first.cats() == second.cats());
    // Seen as TableInfo, descriptions of different table classes can be compared, and they differ
    // even within one database.
    EXPECT_FALSE(static_cast<const TableInfo&>(first.cats()) == static_cast<const TableInfo&>(first.kittens()));
    // A newly made CatsTable for the same database equals the one the database holds, so the
    // object's own address plays no part in equality or hash.
    EXPECT_EQ(qHash(first.cats()), qHash(CatsTable(&first)));
    EXPECT_TRUE(CatsTable(&first) == first.cats());
}
