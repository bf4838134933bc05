// Jobs may hold the database themselves (a batch store's statements do): whoever lets
// the last reference go, the database ends on the thread that made it, after the jobs
// it was given ran.

#include "database_test_support.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include <sched.h>

namespace {

// Keeps this thread, and the threads it starts meanwhile, on one CPU: the worker and this
// thread then take turns as they would on a single-core machine.
class OnOneCpu {
public:
    OnOneCpu()
    {
        CPU_ZERO(&_before);
        _pinned = sched_getaffinity(0, sizeof(_before), &_before) == 0;
        if (!_pinned)
            return;
        cpu_set_t one;
        CPU_ZERO(&one);
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
            if (CPU_ISSET(cpu, &_before)) {
                CPU_SET(cpu, &one);
                break;
            }
        }
        _pinned = sched_setaffinity(0, sizeof(one), &one) == 0;
    }
    ~OnOneCpu()
    {
        if (_pinned)
            sched_setaffinity(0, sizeof(_before), &_before);
    }
    bool pinned() const { return _pinned; }

private:
    cpu_set_t _before;
    bool _pinned = false;
};

// The threads on which the jobs' holds on the database were let go.
struct Releases {
    std::mutex mutex;
    std::vector<std::thread::id> threads;
    void add()
    {
        std::lock_guard<std::mutex> lock(mutex);
        threads.push_back(std::this_thread::get_id());
    }
    int offThread(std::thread::id owner)
    {
        std::lock_guard<std::mutex> lock(mutex);
        return int(std::count_if(threads.begin(), threads.end(), [&](std::thread::id t) { return t != owner; }));
    }
};

// What a job captures: a hold on the database, noting where it is let go.
struct Hold {
    Hold(std::shared_ptr<AppDatabase> d, std::shared_ptr<Releases> r) : db(std::move(d)), releases(std::move(r)) {}
    Hold(const Hold&) = delete;
    std::shared_ptr<AppDatabase> db;
    std::shared_ptr<Releases> releases;
    ~Hold() { releases->add(); }
};

// A gate a job waits at on the worker until the test opens it.
struct Gate {
    std::mutex mutex;
    std::condition_variable opened;
    bool open = false;
    std::atomic<bool> reached{false};
    void wait()
    {
        reached = true;
        std::unique_lock<std::mutex> lock(mutex);
        opened.wait(lock, [this] { return open; });
    }
    void release()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            open = true;
        }
        opened.notify_all();
    }
};

SqlStatement insertTask(int n)
{
    return SqlStatement{QStringLiteral("INSERT INTO tasks (id, title, category, is_completed, created_at, updated_at) "
                                       "VALUES (?, 'T', 'general', 0, 0, 0);"),
                        {QStringLiteral("t%1").arg(n)},
                        TableChange{QStringLiteral("tasks"), TableChangeKind::insert}};
}

} // namespace

using LastReference = DatabaseFixture;

TEST_F(LastReference, TheDatabaseEndsOnItsOwnThreadWhenJobsHoldItLast)
{
    OnOneCpu oneCpu;
    ASSERT_TRUE(oneCpu.pinned());
    const std::thread::id owner = std::this_thread::get_id();

    // When this thread lets its reference go, relative to the jobs that hold one too.
    enum class Drop { whileQueued, whileRunning, asTheLastFinishes, rightAfterSubmitting };
    struct Case {
        const char* name;
        Drop drop;
    };
    const Case cases[] = {
        {"while the jobs are queued", Drop::whileQueued},
        {"while a job runs", Drop::whileRunning},
        {"as soon as the last job's result is here", Drop::asTheLastFinishes},
        {"right after submitting", Drop::rightAfterSubmitting},
    };
    constexpr int kRounds = 40;
    constexpr int kJobs = 4;
    int round = 0;
    for (const Case& c : cases) {
        for (int r = 0; r < kRounds; ++r, ++round) {
            auto releases = std::make_shared<Releases>();
            auto ran = std::make_shared<std::atomic<int>>(0);
            auto gate = std::make_shared<Gate>();
            std::shared_ptr<AppDatabase> db = open(dirPath() + QStringLiteral("/round-%1.sqlite").arg(round));
            std::weak_ptr<AppDatabase> watched = db;
            barrier(*db);

            const bool gated = c.drop == Drop::whileQueued || c.drop == Drop::whileRunning;
            QList<QFuture<void>> jobs;
            for (int j = 0; j < kJobs; ++j) {
                auto hold = std::make_shared<Hold>(db, releases);
                // Jobs that fail let their holds go as well as those that commit.
                const bool fails = j == 1;
                const bool waits = gated && j == (c.drop == Drop::whileQueued ? 0 : kJobs - 1);
                jobs.append(db->transaction([hold, ran, gate, waits, fails, n = round * kJobs + j](SqlSession& session) {
                    if (waits)
                        gate->wait();
                    session.execute(insertTask(n));
                    ++*ran;
                    if (fails)
                        throw std::runtime_error("refused");
                }));
            }
            QFuture<void> last = jobs.constLast();
            switch (c.drop) {
            case Drop::whileQueued:
                db.reset();
                gate->release();
                break;
            case Drop::whileRunning:
                ASSERT_TRUE(waitUntil([&] { return gate->reached.load(); })) << c.name;
                db.reset();
                gate->release();
                break;
            case Drop::asTheLastFinishes:
                ASSERT_TRUE(waitUntil([&] { return last.isFinished(); })) << c.name;
                db.reset();
                break;
            case Drop::rightAfterSubmitting:
                db.reset();
                break;
            }
            ASSERT_TRUE(waitUntil([&] { return watched.expired(); })) << c.name << ", round " << r;
            EXPECT_EQ(ran->load(), kJobs) << c.name << ": queued jobs still run";
            EXPECT_EQ(releases->offThread(owner), 0) << c.name << ", round " << r;
        }
    }
}
