/*
 * Runs the repositories against a real file and checks that records come back as written, that
 * lists have the right order and filters, and that watches follow each write. Tests write through
 * upsert, or in one batch through upsertStatement and writeAll, and read through getById,
 * firstValue or a Recorder that counts deliveries. Where the stored form matters, sqliteShell
 * reads or changes the same file from outside. A write is awaited before its effect is checked,
 * because writes and deliveries both happen asynchronously.
 */
#include "repository_fixture.h"

#include "backup/record_differences.h"
#include "backup/sample_records.h"

#include <QDate>

namespace {

// Gives the first delivery of a watch as a plain value, for tests that do not care about later
// changes. A watch that delivers nothing in time becomes an exception, so it cannot be mistaken
// for an empty list.
template <class T>
T firstValue(const Observable<T>& observable)
{
    Recorder<T> recorder;
    recorder.listen(observable);
    if (!recorder.waitForDeliveries(1))
        throw std::runtime_error("no result");
    // A failed read counts as a delivery too, so errors must be looked at before the last value is
    // taken; rethrowing keeps the original exception.
    if (!recorder.errors().isEmpty())
        std::rethrow_exception(recorder.errors().first());
    return recorder.last();
}

QStringList catNames(const QList<Cat>& list)
{
    QStringList out;
    for (const Cat& c : list)
        out.append(c.registeredName);
    return out;
}

// Works for whatever type has an id, so the same helper serves records, breeds and cat summaries.
// The order of the list is kept, which is what the order tests compare.
template <class R>
QStringList ids(const QList<R>& list)
{
    QStringList out;
    for (const R& r : list)
        out.append(r.id);
    return out;
}

} // namespace

using Repositories = RepositoryFixture;

// The round trip's failure names the fields that differ. A test file of this program that
// prints a list of texts without the printers would have the list printed byte by byte.
TEST(RoundTripFailure, NamesTheFieldsThatDiffer)
{
    // Starts from a cat with every field set, so clearing one field and replacing another gives
    // exactly two differences.
    Cat changed = fullCat();
    changed.tattoo.reset();
    changed.notes = QStringLiteral("other");
    EXPECT_EQ(testing::PrintToString(differences(changed, fullCat())), "[tattoo, notes]");
}

TEST_F(Repositories, EveryFieldOfEveryKindReadsBackFromTheFileFieldForField)
{
    // One record with every field set and one with every optional field absent, per kind.
    const RecordLists written = sampleRecordLists();
    // Breeds are not part of the record lists, so they are written separately here and read back
    // below one at a time by id.
    const QList<Breed> writtenBreeds = {fullBreed(), bareBreed()};
    for (RecordKind kind : kAllRecordKinds) {
        // The type tag passed to the lambda selects T, so one body handles every kind and a kind
        // added to kAllRecordKinds is covered without a change here.
        visitRecordKind(kind, [&]<class T>(std::type_identity<T>) {
            for (const T& record : written.of<T>())
                await(repositoryOf<T>().upsert(record));
        });
    }
    for (const Breed& breed : writtenBreeds)
        await(breeds->upsert(breed));

    // Closes and opens the file again before reading, so the values must come from storage and not
    // from anything the first connection still held.
    reopen();

    for (RecordKind kind : kAllRecordKinds) {
        visitRecordKind(kind, [&]<class T>(std::type_identity<T>) {
            const QList<T> read = firstValue(repositoryOf<T>().watchAll());
            // An ASSERT leaves only the lambda, so a kind with the wrong number of records does
            // not keep the remaining kinds from being checked.
            ASSERT_EQ(read.size(), written.of<T>().size()) << recordKindKey(kind);
            for (const T& record : written.of<T>()) {
                // The list comes in its own sort order and not in the order of writing, so records
                // are paired by id.
                const auto back = std::find_if(read.begin(), read.end(), [&](const T& r) { return r.id == record.id; });
                ASSERT_NE(back, read.end()) << record.id.toStdString();
                // Comparing with an empty list makes a failure print the names of the fields that
                // differ.
                EXPECT_EQ(differences(*back, record), QStringList{}) << recordKindKey(kind) << " " << record.id.toStdString();
            }
        });
    }
    for (const Breed& breed : writtenBreeds) {
        const std::optional<Breed> back = await(breeds->getById(breed.id));
        ASSERT_TRUE(back.has_value()) << breed.id.toStdString();
        EXPECT_EQ(differences(*back, breed), QStringList{}) << breed.id.toStdString();
    }
    const Cat back = *await(cats->getById(QStringLiteral("cat-1")));
    // Equality of two QDateTime values compares the moment and ignores the time spec, so the spec
    // needs a check of its own.
    EXPECT_EQ(back.createdAt.timeSpec(), Qt::LocalTime);
    // Looks at the raw columns: a true flag is stored as 1 and a time as whole seconds since the
    // epoch.
    EXPECT_EQ(sqliteShell(filePath(), QStringLiteral("SELECT signed, created_at FROM contracts WHERE id = 'contract-1';")),
              QStringLiteral("1|%1").arg(localTime(2024, 4, 2, 9).toSecsSinceEpoch()));
}

TEST_F(Repositories, SubSecondPartsAreDroppedOnStorage)
{
    Cat cat = makeCat("c1");
    // With 750 milliseconds, cutting off gives second 30 and rounding would give 31, so the check
    // below tells the two apart.
    cat.updatedAt = QDateTime(QDate(2024, 5, 6), QTime(10, 15, 30, 750));
    await(cats->upsert(cat));
    EXPECT_EQ(await(cats->getById("c1"))->updatedAt, QDateTime(QDate(2024, 5, 6), QTime(10, 15, 30)));
}

TEST_F(Repositories, ListsAreOrderedBySqliteDefaults)
{
    // Within each kind the rows are mostly written in an order other than the expected one, so a
    // list returned in order of insertion would fail.
    writeAll({cats->upsertStatement(makeCat("1", "bella")), cats->upsertStatement(makeCat("2", "Zorro")),
              cats->upsertStatement(makeCat("3", QString::fromUtf8("Émile"))), cats->upsertStatement(makeCat("4", "Anna")),
              kittens->upsertStatement(makeKitten("k1", "l", "Kitten 1")), kittens->upsertStatement(makeKitten("k10", "l", "Kitten 10")),
              kittens->upsertStatement(makeKitten("k2", "l", "Kitten 2")),
              tasks->upsertStatement(makeTask("done-late", true, 50)), tasks->upsertStatement(makeTask("open-late", false, 50)),
              tasks->upsertStatement(makeTask("done-undated", true)), tasks->upsertStatement(makeTask("open-early", false, 10)),
              tasks->upsertStatement(makeTask("open-undated", false)), tasks->upsertStatement(makeTask("done-early", true, 10)),
              geneticTests->upsertStatement(makeGeneticTest("undated", "c")), geneticTests->upsertStatement(makeGeneticTest("old", "c", 10)),
              geneticTests->upsertStatement(makeGeneticTest("new", "c", 90)),
              healthRecords->upsertStatement(makeHealthRecord("h-old", "c", 5)),
              healthRecords->upsertStatement(makeHealthRecord("h-new", "c", 500)),
              payments->upsertStatement(makePayment("p-old", std::nullopt, 1)), payments->upsertStatement(makePayment("p-new", std::nullopt, 9)),
              buyers->upsertStatement(makeBuyer("b1", "ana")), buyers->upsertStatement(makeBuyer("b2", "Bruno")),
              litters->upsertStatement(makeLitter("l-old", 1)), litters->upsertStatement(makeLitter("l-new", 2)),
              breedingRecords->upsertStatement(makeBreedingRecord("br-old", 1)),
              breedingRecords->upsertStatement(makeBreedingRecord("br-new", 2)),
              expenses->upsertStatement(makeExpense("e-old", std::nullopt, 1)), expenses->upsertStatement(makeExpense("e-new", std::nullopt, 2)),
              contracts->upsertStatement(makeContract("c-old", 1)), contracts->upsertStatement(makeContract("c-new", 2)),
              documents->upsertStatement(makeDocument("d-old", 1)), documents->upsertStatement(makeDocument("d-new", 2))});

    // Text is compared byte by byte: capitals come before small letters, and the first byte of É
    // in UTF-8 is above every ASCII letter. That puts Zorro before bella and Émile last.
    EXPECT_EQ(catNames(firstValue(cats->watchAll())), (QStringList{"Anna", "Zorro", "bella", QString::fromUtf8("Émile")}));
    QStringList kittenNames;
    for (const Kitten& k : firstValue(kittens->watchAll()))
        kittenNames.append(k.identifier);
    // Digits are compared as text, so \"Kitten 10\" comes before \"Kitten 2\" because 1 is less
    // than 2 at the first place where they differ.
    EXPECT_EQ(kittenNames, (QStringList{"Kitten 1", "Kitten 10", "Kitten 2"}));
    // Open tasks come before completed ones, and within each group the earliest due date comes
    // first. SQLite treats NULL as smaller than any value, so undated tasks lead their group.
    EXPECT_EQ(ids(firstValue(tasks->watchAll())),
              (QStringList{"open-undated", "open-early", "open-late", "done-undated", "done-early", "done-late"}));
    // Newest first is a descending order, so the same rule for NULL puts the undated test at the
    // end here.
    EXPECT_EQ(ids(firstValue(geneticTests->watchAll())), (QStringList{"new", "old", "undated"}));
    EXPECT_EQ(ids(firstValue(geneticTests->watchForCat("c"))), (QStringList{"new", "old", "undated"}));
    EXPECT_EQ(ids(firstValue(healthRecords->watchAll())), (QStringList{"h-new", "h-old"}));
    EXPECT_EQ(ids(firstValue(payments->watchAll())), (QStringList{"p-new", "p-old"}));
    // The capital B sorts before the small a, so Bruno comes before ana.
    EXPECT_EQ(ids(firstValue(buyers->watchAll())), (QStringList{"b2", "b1"}));
    EXPECT_EQ(ids(firstValue(litters->watchAll())), (QStringList{"l-new", "l-old"}));
    EXPECT_EQ(ids(firstValue(breedingRecords->watchAll())), (QStringList{"br-new", "br-old"}));
    EXPECT_EQ(ids(firstValue(expenses->watchAll())), (QStringList{"e-new", "e-old"}));
    EXPECT_EQ(ids(firstValue(contracts->watchAll())), (QStringList{"c-new", "c-old"}));
    EXPECT_EQ(ids(firstValue(documents->watchAll())), (QStringList{"d-new", "d-old"}));
}

TEST_F(Repositories, FilteredListsMatchExactlyAndNeverOnNull)
{
    writeAll({expenses->upsertStatement(makeExpense("e1", QStringLiteral("L1"), 1)),
              expenses->upsertStatement(makeExpense("e2", QStringLiteral("l1"), 2)),
              expenses->upsertStatement(makeExpense("e3", std::nullopt, 3)),
              expenses->upsertStatement(makeExpense("e4", QStringLiteral("L1"), 4)),
              payments->upsertStatement(makePayment("p1", QStringLiteral("b1"))),
              payments->upsertStatement(makePayment("p2", std::nullopt)),
              kittens->upsertStatement(makeKitten("k1", "L1"))});
    // Four expenses, two matches: l1 differs from L1 in case, and e3 has no litter, which an SQL
    // comparison with = never matches. The remaining two come newest first, so e4 with offset 4
    // leads e1 with offset 1.
    EXPECT_EQ(ids(firstValue(expenses->watchForLitter("L1"))), (QStringList{"e4", "e1"}));
    EXPECT_EQ(ids(firstValue(expenses->watchForLitter(""))), QStringList());
    EXPECT_EQ(ids(firstValue(payments->watchForBuyer("b1"))), QStringList{"p1"});
    EXPECT_EQ(ids(firstValue(kittens->watchForLitter("l1"))), QStringList());

    // A watch on a litter without kittens still delivers an empty list at once, and that same
    // watch must then pick up the first kitten written for it.
    Recorder<QList<Kitten>> litterKittens;
    litterKittens.listen(kittens->watchForLitter("empty-litter"));
    ASSERT_TRUE(litterKittens.waitForDeliveries(1));
    EXPECT_TRUE(litterKittens.last().isEmpty());
    await(kittens->upsert(makeKitten("k9", "empty-litter")));
    ASSERT_TRUE(litterKittens.waitForDeliveries(2));
    EXPECT_EQ(ids(litterKittens.last()), QStringList{"k9"});
}

TEST_F(Repositories, CatCountsFollowEveryWrite)
{
    Recorder<CatCounts> counts;
    counts.listen(cats->watchCounts());
    ASSERT_TRUE(counts.waitForDeliveries(1));
    // An empty table still gives one row of counts, with zeros and not with missing values.
    EXPECT_EQ(counts.last(), (CatCounts{.total = 0, .favourites = 0}));

    // This cat shares the id c1 with the later plain cat, so the third step replaces it instead of
    // adding one.
    Cat favourite = makeCat("c1", "Anna");
    favourite.isFavorite = true;
    // Each step builds on the one before. Replacing the favourite keeps the total at 2 and takes
    // the favourites from 1 to 0; deleting c2 then brings the total down to 1.
    const struct {
        const char* what;
        std::function<QFuture<void>()> write;
        CatCounts expected;
    } steps[] = {
        {"a favourite", [&] { return cats->upsert(favourite); }, {1, 1}},
        {"another cat", [&] { return cats->upsert(makeCat("c2", "Bella")); }, {2, 1}},
        {"the favourite no longer", [&] { return cats->upsert(makeCat("c1", "Anna")); }, {2, 0}},
        {"one deleted", [&] { return cats->remove("c2"); }, {1, 0}},
    };
    // The delivery on listening is number 1, so the four steps wait for deliveries 2 to 5. A step
    // that brought no notice would fail its own wait and be named by its text.
    int delivered = 1;
    for (const auto& step : steps) {
        await(step.write());
        ASSERT_TRUE(counts.waitForDeliveries(++delivered)) << step.what;
        EXPECT_EQ(counts.last(), step.expected) << step.what;
    }
}

TEST_F(Repositories, CatSummariesAreTheListedFieldsOfEveryCatInListOrderReadWithoutTheRest)
{
    // One cat with every field set and one with few, so that the summaries are checked for both
    // present and absent values.
    Cat zorro = fullCat(QStringLiteral("c-zorro"));
    zorro.registeredName = QStringLiteral("Zorro");
    zorro.isRetired = true;
    zorro.isFavorite = true;
    Cat bella = bareCat(QStringLiteral("c-bella"));
    bella.registeredName = QStringLiteral("bella");
    bella.sex = Sex::female;
    await(cats->upsert(zorro));
    await(cats->upsert(bella));
    await(cats->upsert(makeCat("c-anna", "Anna")));

    // The expected summaries are made from the whole records in list order, so the two reads are
    // held to the same content and the same order.
    QList<CatSummary> expected;
    for (const Cat& cat : firstValue(cats->watchAll()))
        expected.append(CatSummary::of(cat));
    EXPECT_EQ(ids(expected), (QStringList{"c-anna", "c-zorro", "c-bella"}));
    // Drops the statements of the full read above, so that the SELECT found next belongs to the
    // summaries.
    log().clear();
    EXPECT_EQ(firstValue(cats->watchSummaries()), expected);

    // Only the listed columns are read: a weight history that cannot be read fails the
    // whole records but not the summaries.
    const QStringList selects = log().matching(QStringLiteral("SELECT"));
    ASSERT_EQ(selects.size(), 1);
    EXPECT_FALSE(selects.first().contains(QStringLiteral("*")));
    EXPECT_FALSE(selects.first().contains(QStringLiteral("weight_history_json")));
    reopen();
    // Damages one column of one cat from outside. The row and its other columns stay readable,
    // which sets the two kinds of reading apart.
    sqliteShell(filePath(), QStringLiteral("UPDATE cats SET weight_history_json = 'not json' WHERE id = 'c-zorro';"));
    // Both watches start after the damage, so each of them has to read the damaged row.
    Recorder<QList<Cat>> records;
    records.listen(cats->watchAll());
    Recorder<QList<CatSummary>> afterDamage;
    afterDamage.listen(cats->watchSummaries());
    ASSERT_TRUE(records.waitForDeliveries(1));
    ASSERT_TRUE(afterDamage.waitForDeliveries(1));
    // One unreadable row fails the whole list of records; it is not left out silently.
    EXPECT_EQ(records.errors().size(), 1);
    EXPECT_EQ(afterDamage.last(), expected);

    // A change reaches the summaries as it reaches the records.
    await(cats->remove("c-anna"));
    ASSERT_TRUE(afterDamage.waitForDeliveries(2));
    EXPECT_EQ(ids(afterDamage.last()), (QStringList{"c-zorro", "c-bella"}));
}

TEST_F(Repositories, WatchByIdFollowsInsertDeleteAndInsertAgain)
{
    Recorder<std::optional<Cat>> one;
    one.listen(cats->watchById("c1"));
    // A missing row is delivered as an empty optional, so the listener learns at once that there
    // is no such cat instead of waiting.
    ASSERT_TRUE(one.waitForDeliveries(1));
    EXPECT_FALSE(one.last().has_value());
    await(cats->upsert(makeCat("c1", "Anna")));
    ASSERT_TRUE(one.waitForDeliveries(2));
    EXPECT_EQ(one.last()->registeredName, QStringLiteral("Anna"));
    await(cats->remove("c1"));
    ASSERT_TRUE(one.waitForDeliveries(3));
    EXPECT_FALSE(one.last().has_value());
    // The watch is tied to the id and not to a row, so it lives through the deletion and reports
    // the new row.
    await(cats->upsert(makeCat("c1", "Anna again")));
    ASSERT_TRUE(one.waitForDeliveries(4));
    EXPECT_EQ(one.last()->registeredName, QStringLiteral("Anna again"));
    // An unknown id is an ordinary answer for a single read as well, not an error.
    EXPECT_FALSE(await(tasks->getById("none")).has_value());
}

TEST_F(Repositories, UpsertUpdatesEveryColumnInPlace)
{
    // Every field is set at first, so a column that the second upsert left out would keep its old
    // value and be noticed below.
    Cat cat = fullCat(QStringLiteral("cat-full"));
    writeAll({cats->upsertStatement(cat), healthRecords->upsertStatement(makeHealthRecord("h1", cat.id))});
    // The id column is text, so the rowid is a separate number that shows whether the row itself
    // was kept.
    const QString rowidBefore = sqliteShell(filePath(), QStringLiteral("SELECT rowid FROM cats WHERE id = 'cat-full';"));

    Cat replacement = makeCat(cat.id, QStringLiteral("Plain"));
    // Differs from the creation time of the first cat, so an update that kept the stored creation
    // time would fail.
    replacement.createdAt = at(500);
    replacement.updatedAt = at(501);
    await(cats->upsert(replacement));

    const Cat stored = *await(cats->getById(cat.id));
    EXPECT_EQ(stored.createdAt, at(500)) << "the stored creation time is replaced too";
    // The replacement leaves these fields at their defaults, and the defaults must overwrite the
    // stored values; an absent value is written too and not skipped.
    EXPECT_FALSE(stored.callName.has_value());
    EXPECT_TRUE(stored.weightHistory.isEmpty());
    EXPECT_FALSE(stored.isFavorite);
    EXPECT_EQ(stored.bloodType, BloodType::unknown);
    EXPECT_EQ(sqliteShell(filePath(), QStringLiteral("SELECT rowid FROM cats WHERE id = 'cat-full';")), rowidBefore)
        << "updated, not deleted and inserted again";
    // The health record still finds its cat, as replacing the cat touches nothing that refers to
    // it.
    EXPECT_EQ(firstValue(healthRecords->watchForCat(cat.id)).size(), 1);
}

TEST_F(Repositories, DeletesTouchOnlyTheirOwnTable)
{
    writeAll({cats->upsertStatement(makeCat("c1")), cats->upsertStatement(makeCat("c2")),
              healthRecords->upsertStatement(makeHealthRecord("h1", "c1")),
              geneticTests->upsertStatement(makeGeneticTest("g1", "c1")),
              breedingRecords->upsertStatement(makeBreedingRecord("br1")),
              buyers->upsertStatement(makeBuyer("b1")), kittens->upsertStatement(makeKitten("k1", "l1")),
              payments->upsertStatement(makePayment("p1", QStringLiteral("b1")))});
    await(cats->remove("c1"));
    // No cat has this id, though the breeding record names it as its sire. Removing it is not an
    // error and leaves the breeding record alone.
    await(cats->remove("sire"));
    EXPECT_EQ(ids(firstValue(cats->watchAll())), QStringList{"c2"});
    // The cat c1 is gone, but records that point to it stay and can still be listed by its id.
    EXPECT_EQ(ids(firstValue(healthRecords->watchForCat("c1"))), QStringList{"h1"});
    EXPECT_EQ(ids(firstValue(geneticTests->watchForCat("c1"))), QStringList{"g1"});
    EXPECT_EQ(firstValue(breedingRecords->watchAll()).size(), 1);
    EXPECT_EQ(firstValue(kittens->watchAll()).size(), 1);
    EXPECT_EQ(ids(firstValue(payments->watchForBuyer("b1"))), QStringList{"p1"});

    // Clearing keeps to its own table as well: the last cat goes and the health record stays.
    await(cats->clearAll());
    EXPECT_TRUE(firstValue(cats->watchAll()).isEmpty());
    EXPECT_EQ(firstValue(healthRecords->watchAll()).size(), 1);
}

TEST_F(Repositories, DeletingABuyerClearsItsLinksInTheSameTransaction)
{
    // Sets the buyer, which makeKitten does not take as an argument; nullopt gives a kitten that
    // is not linked to a buyer.
    const auto kitten = [](const char* id, std::optional<QString> buyerId) {
        Kitten k = makeKitten(QString::fromLatin1(id), QStringLiteral("l1"));
        k.buyerId = std::move(buyerId);
        return k;
    };
    const auto contract = [](const char* id, std::optional<QString> buyerId) {
        Contract c = makeContract(QString::fromLatin1(id));
        c.buyerId = std::move(buyerId);
        c.kittenId = QStringLiteral("k1");
        return c;
    };
    // The links cover each case: the buyer to be removed, another buyer, no buyer at all, and the
    // id \"gone\", for which no buyer is stored.
    writeAll({buyers->upsertStatement(makeBuyer("b1")), buyers->upsertStatement(makeBuyer("b2")),
              kittens->upsertStatement(kitten("k1", u"b1"_qs)), kittens->upsertStatement(kitten("k2", u"b2"_qs)),
              kittens->upsertStatement(kitten("k3", std::nullopt)), kittens->upsertStatement(kitten("k4", u"gone"_qs)),
              payments->upsertStatement(makePayment("p1", u"b1"_qs)), payments->upsertStatement(makePayment("p2", u"b2"_qs)),
              payments->upsertStatement(makePayment("p3", u"b1"_qs)),
              contracts->upsertStatement(contract("c1", u"b1"_qs)), contracts->upsertStatement(contract("c2", u"b2"_qs))});
    // Shows the links of three tables as one line of id and buyer, ordered by id, with a dash for
    // NULL. A kitten k1 of buyer b1 reads k1:b1 before the removal and k1:- after it.
    const auto links = [&] {
        return sqliteShell(filePath(), QStringLiteral("SELECT group_concat(id || ':' || ifnull(buyer_id, '-'), ' ') FROM "
                                                      "(SELECT id, buyer_id FROM kittens UNION ALL SELECT id, buyer_id FROM "
                                                      "payments UNION ALL SELECT id, buyer_id FROM contracts ORDER BY id);"))
            .toStdString();
    };
    const auto storedBuyers = [&] {
        return sqliteShell(filePath(), QStringLiteral("SELECT group_concat(id, ' ') FROM (SELECT id FROM buyers ORDER BY id);")).toStdString();
    };
    // Listens before the removal, so that each notice the removal causes can be counted.
    Recorder<QList<Kitten>> kittenList;
    kittenList.listen(kittens->watchAll());
    ASSERT_TRUE(kittenList.waitForDeliveries(1));

    // The buyer goes, and with it every link to it; the other buyer's links stay.
    log().clear();
    await(buyers->remove("b1"));
    // Waits for the work already queued, so that a second notice would have arrived before the
    // deliveries are counted.
    barrier(*db);
    EXPECT_EQ(storedBuyers(), "b2");
    EXPECT_EQ(links(), "c1:- c2:b2 k1:- k2:b2 k3:- k4:gone p1:- p2:b2 p3:-");
    // A single BEGIN and COMMIT show that the cleared links and the deleted buyer share one
    // transaction, so no reader sees one without the other.
    EXPECT_EQ(log().matching(QStringLiteral("BEGIN")).size(), 1);
    EXPECT_EQ(log().matching(QStringLiteral("COMMIT")).size(), 1);
    EXPECT_EQ(kittenList.deliveries(), 2) << "one notice, after the commit";
    EXPECT_EQ(kittenList.last().at(0).buyerId, std::nullopt);

    // A delete that fails keeps the links: they go in the same transaction or not at all.
    await(db->execute(SqlStatement{QStringLiteral("CREATE TRIGGER refuse_delete BEFORE DELETE ON buyers "
                                                  "BEGIN SELECT RAISE(ABORT, 'disk full'); END;"),
                                   {},
                                   std::nullopt}));
    // The trigger stops the delete of the buyer, and the rollback must then also bring back the
    // links of k2, p2 and c2.
    EXPECT_THROW(await(buyers->remove("b2")), StorageError);
    EXPECT_EQ(storedBuyers(), "b2");
    EXPECT_EQ(links(), "c1:- c2:b2 k1:- k2:b2 k3:- k4:gone p1:- p2:b2 p3:-");

    // Links to a buyer whose row is already gone are cleared too, and the lists hear of it.
    await(buyers->remove("gone"));
    // The trigger is still there but does not stop this call: it fires for each row being deleted,
    // and no buyer has this id. Only k4 changes.
    EXPECT_EQ(links(), "c1:- c2:b2 k1:- k2:b2 k3:- k4:- p1:- p2:b2 p3:-");
    EXPECT_TRUE(kittenList.waitForDeliveries(3));
}

TEST_F(Repositories, WritesFailWithoutWritingWhenARowCannotBeStored)
{
    Cat noTimes = makeCat("c1");
    // A default QDateTime is null and has no moment to store; both times are cleared to see
    // whether both get reported.
    noTimes.createdAt = QDateTime();
    noTimes.updatedAt = QDateTime();
    try {
        await(cats->upsert(noTimes));
        ADD_FAILURE() << "written";
    } catch (const StorageError& e) {
        EXPECT_EQ(e.kind(), StorageError::Kind::invalidData);
        const QStringList lines = e.message().split(QLatin1Char('\n'));
        // One line for the record and one for each bad field, so the check does not stop at the
        // first problem it finds.
        ASSERT_EQ(lines.size(), 3);
        EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Invalid data: CatsCompanion(id: Value(c1)")));
        EXPECT_TRUE(lines[1].startsWith(QStringLiteral("createdAt: ")));
        EXPECT_TRUE(lines[2].startsWith(QStringLiteral("updatedAt: ")));
    }
    Kitten heavy = makeKitten("k1", "l1");
    // An infinite weight is a legal double but cannot be stored, and it sits inside a list, so the
    // check must look into the entries as well. The whole kitten is refused, not just the entry.
    heavy.weightHistory = {{.date = at(0), .weightKg = std::numeric_limits<double>::infinity()}};
    EXPECT_THROW(await(kittens->upsert(heavy)), StorageError);
    // Neither refused write may leave a row behind, not even a partial one.
    EXPECT_FALSE(await(cats->getById("c1")).has_value());
    EXPECT_TRUE(firstValue(kittens->watchAll()).isEmpty());
}

TEST_F(Repositories, WritesIssuedWithoutWaitingRunInCallOrder)
{
    // All the writes go to the same row, so the name left at the end shows which of them ran last.
    QList<QFuture<void>> pending;
    for (int i = 0; i < 5; ++i)
        pending.append(cats->upsert(makeCat("c1", QStringLiteral("v%1").arg(i))));
    // A write that must fail is placed between valid ones, to show that it fails alone and does
    // not hold up the write after it.
    Cat invalid = makeCat("c1", QStringLiteral("never"));
    invalid.updatedAt = QDateTime();
    pending.append(cats->upsert(invalid));
    pending.append(cats->upsert(makeCat("c1", QStringLiteral("last"))));
    // Every future is awaited, so the check below comes after all the writes. The failure of the
    // invalid one is expected and must not end the loop.
    for (QFuture<void>& f : pending) {
        try {
            await(f);
        } catch (const StorageError&) {
        }
    }
    // A name of v4 here would mean that the write after the failed one was lost or ran too early.
    EXPECT_EQ(await(cats->getById("c1"))->registeredName, QStringLiteral("last"));
}

TEST_F(Repositories, ABreedWithOneStoredBoundHasNoRange)
{
    // Stores only the lower bound, 3.5, and leaves the upper one NULL. It is written in SQL
    // because a breed object holds its range as a single optional value and cannot express half of
    // one.
    await(db->execute(SqlStatement{QStringLiteral("INSERT INTO breeds (id, name, kind, weight_min_kg) VALUES "
                                                  "('b', '{\"en\":\"B\"}', 'purebred', 3.5);"),
                                   {},
                                   std::nullopt}));
    const Breed breed = *await(breeds->getById("b"));
    EXPECT_FALSE(breed.weightRangeKg.has_value());
    EXPECT_FALSE(breed.countryOfOrigin.has_value());
    EXPECT_TRUE(breed.recommendedHealthTests.isEmpty());
    // Writing the breed back stores what was read, so the lone lower bound is gone afterwards and
    // both columns are NULL.
    await(breeds->upsert(breed));
    EXPECT_EQ(sqliteShell(filePath(), QStringLiteral("SELECT weight_min_kg IS NULL, weight_max_kg IS NULL, country_of_origin = '' "
                                                     "FROM breeds;")),
              QStringLiteral("1|1|1"));
}

TEST_F(Repositories, BreedSearchIgnoresLetterCaseInEveryScriptAndTakesWildcardsAsText)
{
    // The name is given in English only; the texts are read as UTF-8 because several hold letters
    // outside ASCII.
    const auto breed = [](const char* id, const char* name) {
        Breed b;
        b.id = QString::fromUtf8(id);
        b.name = LocalizedText{.en = QString::fromUtf8(name)};
        return b;
    };
    for (const Breed& b : {breed("egee", "Égée Shorthair"), breed("oresund", "Øresund Rex"), breed("percent", "100% Tabby"),
                           breed("underscore", "Snow_Shoe")})
        await(breeds->upsert(b));
    // Pairs a query with the ids it should find; an empty list means that nothing may match.
    struct Case {
        const char* query;
        QStringList ids;
    };
    // The LIKE of SQLite folds the case of ASCII letters only, so ÉGÉE finding Égée needs more
    // than that. Taken as wildcards, a single % or _ would match all four breeds, and w%s would
    // match Snow_Shoe; taken as text, each of the first two finds one breed and the last finds
    // none. Spaces around a query are ignored, but the one inside \"0% t\" counts and matches
    // within \"100% Tabby\".
    const Case cases[] = {
        {"égée", {"egee"}},
        {"ÉGÉE", {"egee"}},
        {"  øresund ", {"oresund"}},
        {"ØRESUND REX", {"oresund"}},
        {"%", {"percent"}},
        {"0% t", {"percent"}},
        {"_", {"underscore"}},
        {"OW_SH", {"underscore"}},
        {"w%s", {}},
        {"\\", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ids(await(breeds->search(QString::fromUtf8(c.query)))), c.ids) << "query '" << c.query << "'";
}
