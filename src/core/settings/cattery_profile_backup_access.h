#pragma once

#include "services/backup/cattery_profile_access.h"

class CatteryProfileController;

// The backup's view of the cattery profile: the controller's profile, and its restore.
class CatteryProfileBackupAccess : public CatteryProfileAccess {
public:
    explicit CatteryProfileBackupAccess(CatteryProfileController& controller) : _controller(controller) {}

    CatteryProfile currentProfile() const override;
    QFuture<void> restoreFromBackup(const std::optional<CatteryProfile>& profile) override;

private:
    CatteryProfileController& _controller;
};
