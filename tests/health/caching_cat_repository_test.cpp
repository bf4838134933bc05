/*
 * Checks a caching layer over a cat repository by counting the reads that reach the source beneath
 * it. One test takes it through overlapping, later, failed and repeated reads, and the count runs
 * on from step to step.
 */
#include "presentation/genetics/parts/caching_cat_repository.h"

#include "support/fake_repositories.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

struct CountingCats : FakeCatRepository {
    int reads = 0;
    QFuture<std::optional<Cat>> getById(const QString& id) override
    {
        // Counted before the fake answers, so a read that ends in an error counts as well.
        ++reads;
        return FakeCatRepository::getById(id);
    }
};

}  // namespace

TEST(CachingCatRepository, ReadsEachCatOnceSharesAReadInFlightAndAsksAgainAfterAFailure)
{
    CountingCats source;
    source.setRecords({Cat{.id = u"a"_qs, .registeredName = u"Aria"_qs}, Cat{.id = u"b"_qs, .registeredName = u"Balto"_qs}});
    const auto cache = CachingCatRepository::create(source);

    // Two callers while the read is on its way, then one after it: one read.
    QFuture<std::optional<Cat>> first = cache->getById(u"a"_qs);
    QFuture<std::optional<Cat>> second = cache->getById(u"a"_qs);
    ASSERT_TRUE(waitUntil([&] { return first.isFinished() && second.isFinished(); }));
    QFuture<std::optional<Cat>> later = cache->getById(u"a"_qs);
    ASSERT_TRUE(waitUntil([&] { return later.isFinished(); }));
    for (QFuture<std::optional<Cat>>* answer : {&first, &second, &later}) {
        ASSERT_TRUE(answer->result().has_value());
        EXPECT_EQ(answer->result()->registeredName, u"Aria"_qs);
    }
    EXPECT_EQ(source.reads, 1);

    // A failed read is passed on and not kept.
    source.readError = std::make_exception_ptr(std::runtime_error("disk I/O error"));
    QFuture<std::optional<Cat>> failed = cache->getById(u"b"_qs);
    ASSERT_TRUE(waitUntil([&] { return failed.isFinished(); }));
    EXPECT_ANY_THROW(failed.waitForFinished());
    source.readError = nullptr;
    QFuture<std::optional<Cat>> retried = cache->getById(u"b"_qs);
    ASSERT_TRUE(waitUntil([&] { return retried.isFinished(); }));
    ASSERT_TRUE(retried.result().has_value());
    EXPECT_EQ(retried.result()->registeredName, u"Balto"_qs);
    // One read for a, then the failed and the repeated one for b: 1 + 1 + 1 = 3. A kept failure
    // would leave the count at 2.
    EXPECT_EQ(source.reads, 3);
}
