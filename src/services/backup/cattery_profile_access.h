#pragma once

#include "domain/models/cattery_profile.h"

#include <QFuture>

#include <optional>

// What the backup needs of the cattery profile; the frame hands over its controller
// behind this.
class CatteryProfileAccess {
public:
    virtual ~CatteryProfileAccess() = default;

    virtual CatteryProfile currentProfile() const = 0;
    // A profile replaces the current one and is stored; none changes nothing.
    virtual QFuture<void> restoreFromBackup(const std::optional<CatteryProfile>& profile) = 0;
};
