#pragma once

#include "services/backup/cattery_profile_access.h"

#include <QPromise>

#include <functional>
#include <stdexcept>

// A cattery profile held in memory; records what restores handed it.
class MemoryCatteryProfile : public CatteryProfileAccess {
public:
    CatteryProfile profile;
    QList<std::optional<CatteryProfile>> restored;
    bool failRestore = false;
    // Runs when a restore hands over the profile, before it is taken.
    std::function<void()> onRestore;

    CatteryProfile currentProfile() const override { return profile; }

    QFuture<void> restoreFromBackup(const std::optional<CatteryProfile>& value) override
    {
        if (onRestore)
            onRestore();
        restored.append(value);
        QPromise<void> promise;
        promise.start();
        if (failRestore)
            promise.setException(std::make_exception_ptr(std::runtime_error("preferences not writable")));
        else if (value)
            profile = *value;
        promise.finish();
        return promise.future();
    }
};
