#include "core/utils/steady_local_time.h"

#include <array>
#include <atomic>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace steady_local_time {

namespace {

constexpr qint64 kSecondsPerDay = 86'400;
constexpr int kYears = 300;
// Days from 1970-01-01 to 1900-01-01.
constexpr qint64 kFirstDay = -25'567;
constexpr int kDaysPerBlock = 366;
constexpr qint64 kDays = qint64(kYears) * 36525 / 100;

// A day's entry: 0 not read yet, 1 the offset changes that day, else the offset plus kBias.
constexpr qint32 kUnknown = 0;
constexpr qint32 kChanging = 1;
constexpr qint32 kBias = 1 << 24;

std::optional<int> libraryOffset(qint64 utcSeconds)
{
    const time_t t = time_t(utcSeconds);
    tm local {};
    if (!localtime_r(&t, &local))
        return std::nullopt;
    return int(local.tm_gmtoff);
}

// The days of one zone, in blocks made as they are first needed.
class Table {
public:
    Table(bool zoneSet, std::string zone) : zoneSet(zoneSet), zone(std::move(zone)) {}
    ~Table()
    {
        for (auto& block : _blocks)
            delete[] block.load();
    }

    bool names(const char* tz) const { return tz ? zoneSet && zone == tz : !zoneSet; }

    const bool zoneSet;
    const std::string zone;

    qint32 entry(qint64 day)
    {
        const qint64 index = day - kFirstDay;
        if (index < 0 || index >= kDays)
            return kChanging;
        std::atomic<qint32>& slot = block(size_t(index / kDaysPerBlock))[index % kDaysPerBlock];
        qint32 value = slot.load(std::memory_order_relaxed);
        if (value != kUnknown)
            return value;
        const auto start = libraryOffset(day * kSecondsPerDay);
        const auto end = libraryOffset(day * kSecondsPerDay + kSecondsPerDay - 1);
        value = start && end && *start == *end ? *start + kBias : kChanging;
        slot.store(value, std::memory_order_relaxed);
        return value;
    }

private:
    std::atomic<qint32>* block(size_t n)
    {
        std::atomic<qint32>* made = _blocks[n].load(std::memory_order_acquire);
        if (made)
            return made;
        auto* fresh = new std::atomic<qint32>[kDaysPerBlock];
        for (int i = 0; i < kDaysPerBlock; ++i)
            fresh[i].store(kUnknown, std::memory_order_relaxed);
        if (_blocks[n].compare_exchange_strong(made, fresh, std::memory_order_acq_rel))
            return fresh;
        delete[] fresh;
        return made;
    }

    std::array<std::atomic<std::atomic<qint32>*>, size_t((kDays + kDaysPerBlock - 1) / kDaysPerBlock)> _blocks {};
};

std::mutex tablesMutex;
// Every table made stays until the end: a thread may still be reading an earlier one.
std::vector<std::unique_ptr<Table>> tables;
std::atomic<Table*> current {nullptr};

// The table of the zone TZ names now.
Table& table()
{
    const char* zone = std::getenv("TZ");
    Table* t = current.load(std::memory_order_acquire);
    if (t && t->names(zone))
        return *t;
    std::lock_guard<std::mutex> lock(tablesMutex);
    for (const auto& made : tables) {
        if (made->names(zone)) {
            current.store(made.get(), std::memory_order_release);
            return *made;
        }
    }
    // The C library reads the zone anew.
    tzset();
    tables.push_back(std::make_unique<Table>(zone != nullptr, zone ? zone : ""));
    current.store(tables.back().get(), std::memory_order_release);
    return *tables.back();
}

// Rounded down, before the epoch too.
qint64 floorDivide(qint64 value, qint64 by)
{
    return value >= 0 ? value / by : -((-value + by - 1) / by);
}

qint64 dayOf(qint64 seconds)
{
    return floorDivide(seconds, kSecondsPerDay);
}

} // namespace

std::optional<int> offsetAt(qint64 utcSeconds)
{
    const qint32 value = table().entry(dayOf(utcSeconds));
    if (value == kChanging)
        return std::nullopt;
    return int(value - kBias);
}

std::optional<qint64> instantOf(qint64 localSeconds)
{
    // No zone is a day or more away from UTC, so the instant lies on the reading's own
    // day or one beside it: where those three days have one offset, it is that one.
    Table& t = table();
    const qint64 day = dayOf(localSeconds);
    const qint32 value = t.entry(day);
    if (value == kChanging || t.entry(day - 1) != value || t.entry(day + 1) != value)
        return std::nullopt;
    return localSeconds - (value - kBias);
}

std::optional<qint64> localMSecsOf(qint64 utcMSecs)
{
    const auto offset = offsetAt(floorDivide(utcMSecs, 1000));
    if (!offset)
        return std::nullopt;
    return utcMSecs + qint64(*offset) * 1000;
}

std::optional<qint64> utcMSecsOf(qint64 localMSecs)
{
    const qint64 seconds = floorDivide(localMSecs, 1000);
    const auto instant = instantOf(seconds);
    if (!instant)
        return std::nullopt;
    return *instant * 1000 + (localMSecs - seconds * 1000);
}

} // namespace steady_local_time
