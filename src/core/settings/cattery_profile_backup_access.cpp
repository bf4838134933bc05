/*
 * Forwards to the controller, so a restored profile is written, assigned and announced just like
 * one the user saves.
 */
#include "core/settings/cattery_profile_backup_access.h"

#include "core/settings/cattery_profile_controller.h"

CatteryProfile CatteryProfileBackupAccess::currentProfile() const
{
    return _controller.catteryProfile();
}

QFuture<void> CatteryProfileBackupAccess::restoreFromBackup(const std::optional<CatteryProfile>& profile)
{
    return _controller.restoreFromBackup(profile);
}
