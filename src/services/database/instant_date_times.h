#pragma once

// While one lives on a thread, the date-times that thread reads from the database are
// instants in UTC rather than local date-times. They are cheaper to make, and the same
// once shown in local time: for a reader that only writes them out again as local times
// (writeBackupDateTimeText), never for records the program goes on to use.
class InstantDateTimes {
public:
    InstantDateTimes() : _outer(_active) { _active = true; }
    ~InstantDateTimes() { _active = _outer; }
    InstantDateTimes(const InstantDateTimes&) = delete;
    InstantDateTimes& operator=(const InstantDateTimes&) = delete;

    static bool active() { return _active; }

private:
    static inline thread_local bool _active = false;
    bool _outer;
};
