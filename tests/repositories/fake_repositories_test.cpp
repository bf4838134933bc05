/*
 * Checks that the in-memory repositories behave as code using them expects: lists come back in
 * fixed orders, observables report writes, and injected errors arrive through futures. Records are
 * put in with setRecords or upsert and read back through records(), a watch or getById. Watches
 * and continuations run on a context object, so the tests must let the event loop turn before they
 * look at the results.
 */
#include "support/fake_repositories.h"
#include "support/wait_until.h"

#include <QCoreApplication>
#include <QObject>

#include <gtest/gtest.h>

#include <stdexcept>

static QDateTime day(int d)
{
    return QDateTime(QDate(2024, 1, d), QTime(12, 0));
}

// Reduces records to one text field each, in list order, so that a whole ordering can be compared
// at once.
template <class T, class F>
static QStringList collect(const QList<T>& records, F field)
{
    QStringList out;
    for (const T& r : records)
        out.append(field(r));
    return out;
}

TEST(FakeRepositories, ListsKeepTheDatabaseOrders)
{
    FakeRepositories repos;
    // Names compare by character code, where capitals come before small letters, so Zorro precedes
    // bella.
    repos.cats.setRecords({{.id = "1", .registeredName = "bella"}, {.id = "2", .registeredName = "Zorro"},
                           {.id = "3", .registeredName = "Anna"}});
    EXPECT_EQ(collect(repos.cats.records(), [](const Cat& c) { return c.registeredName; }),
              QStringList({"Anna", "Zorro", "bella"}));

    // Digits compare as text too: "Kitten 10" comes before "Kitten 2" because 1 is less than 2 at
    // the first differing character.
    repos.kittens.setRecords({{.id = "a", .identifier = "Kitten 2"}, {.id = "b", .identifier = "Kitten 10"},
                              {.id = "c", .identifier = "Kitten 1"}});
    EXPECT_EQ(collect(repos.kittens.records(), [](const Kitten& k) { return k.identifier; }),
              QStringList({"Kitten 1", "Kitten 10", "Kitten 2"}));

    // Open tasks come before completed ones. Within each group undated tasks lead and dated ones
    // follow, earliest first: day 2 before day 9.
    repos.tasks.setRecords({
        {.id = "done-dated", .dueDate = day(1), .isCompleted = true},
        {.id = "open-late", .dueDate = day(9)},
        {.id = "done-undated", .isCompleted = true},
        {.id = "open-early", .dueDate = day(2)},
        {.id = "open-undated"},
    });
    EXPECT_EQ(collect(repos.tasks.records(), [](const Task& t) { return t.id; }),
              QStringList({"open-undated", "open-early", "open-late", "done-undated", "done-dated"}));

    // Newest first, with undated tests last, the opposite end from undated tasks.
    repos.geneticTests.setRecords({{.id = "undated"}, {.id = "old", .testDate = day(1)}, {.id = "new", .testDate = day(5)}});
    EXPECT_EQ(collect(repos.geneticTests.records(), [](const GeneticTest& t) { return t.id; }),
              QStringList({"new", "old", "undated"}));

    repos.healthRecords.setRecords({{.id = "old", .date = day(1)}, {.id = "new", .date = day(3)}});
    EXPECT_EQ(collect(repos.healthRecords.records(), [](const HealthRecord& r) { return r.id; }),
              QStringList({"new", "old"}));
}

TEST(FakeRepositories, ObservablesFollowWrites)
{
    FakeKittenRepository kittens;
    FakeCatRepository cats;
    QObject context;
    QList<QList<Kitten>> litterResults;
    // The outer optional tells whether the listener has run at all, the inner one whether the cat
    // exists. A single optional could not tell "not called yet" from "no such cat".
    std::optional<std::optional<Cat>> lastCat;

    Subscription a = kittens.watchForLitter("L1").listen(&context, [&](const QList<Kitten>& list) {
        litterResults.append(list);
    });
    Subscription b = cats.watchById("c1").listen(&context, [&](const std::optional<Cat>& cat) { lastCat = cat; });
    // The first delivery arrives without a write: an empty list for the litter and an empty
    // optional for the cat.
    QCoreApplication::processEvents();
    ASSERT_EQ(litterResults.size(), 1);
    EXPECT_TRUE(litterResults[0].isEmpty());
    ASSERT_TRUE(lastCat.has_value());
    EXPECT_FALSE(lastCat->has_value());

    // k1 belongs to another litter, so the L1 watch must leave it out and end with k2 alone.
    kittens.upsert({.id = "k1", .litterId = "L2", .identifier = "Other"});
    kittens.upsert({.id = "k2", .litterId = "L1", .identifier = "Blue"});
    cats.upsert({.id = "c1", .registeredName = "Aria"});
    QCoreApplication::processEvents();
    EXPECT_EQ(litterResults.last().size(), 1);
    EXPECT_EQ(litterResults.last().first().id, "k2");
    ASSERT_TRUE(lastCat->has_value());
    EXPECT_EQ((*lastCat)->registeredName, "Aria");

    cats.remove("c1");
    QCoreApplication::processEvents();
    EXPECT_FALSE(lastCat->has_value());
}

TEST(FakeRepositories, InjectedFailuresFailTheFutureAndChangeNothing)
{
    FakeCatRepository cats;
    cats.setRecords({{.id = "c1", .registeredName = "Aria"}});
    cats.upsertError = std::make_exception_ptr(std::runtime_error("disk full"));
    cats.removeError = cats.upsertError;

    // The calls themselves return normally; the injected error is thrown when the future is waited
    // on.
    QFuture<void> save = cats.upsert({.id = "c2", .registeredName = "Bella"});
    QFuture<void> del = cats.remove("c1");
    EXPECT_THROW(save.waitForFinished(), std::runtime_error);
    EXPECT_THROW(del.waitForFinished(), std::runtime_error);
    EXPECT_EQ(cats.records().size(), 1);
    // The failed attempt counts, while c1, put in by setRecords, does not.
    EXPECT_EQ(cats.upsertCount, 1);

    cats.upsertError = nullptr;
    cats.upsert({.id = "c2", .registeredName = "Bella"}).waitForFinished();
    EXPECT_EQ(cats.records().size(), 2);
}

TEST(FakeRepositories, ContinuationsOnTheContextSeeResultAndFailure)
{
    FakeTaskRepository tasks;
    tasks.setRecords({{.id = "t1", .title = "Weigh"}});
    QObject context;
    QString title;
    bool failed = false;
    tasks.getById("t1").then(&context, [&](const std::optional<Task>& task) { title = task ? task->title : "none"; });
    // Set after the first read was started, so that read must still give "Weigh" even if its
    // continuation runs later. The second read fails, which skips its then and reaches onFailed.
    tasks.readError = std::make_exception_ptr(std::runtime_error("locked"));
    tasks.getById("t1")
        .then(&context, [&](const std::optional<Task>&) {})
        .onFailed(&context, [&](const std::runtime_error&) { failed = true; });
    EXPECT_TRUE(waitUntil([&] { return !title.isEmpty() && failed; }));
    EXPECT_EQ(title, "Weigh");
}
