#pragma once

#include <memory>

// Lets one backup, restore or deletion run at a time. Used on the UI thread.
//
//     auto hold = lock.tryAcquire();
//     if (!hold) ... refuse ...
//     // the lock is free again once the last copy of hold is gone
class DataOperationLock {
public:
    using Hold = std::shared_ptr<void>;

    // The one lock that the application's services share.
    static DataOperationLock& shared();

    // A hold on the lock, or an empty one while another operation holds it.
    Hold tryAcquire();
    bool isHeld() const { return _held; }

private:
    bool _held = false;
};
