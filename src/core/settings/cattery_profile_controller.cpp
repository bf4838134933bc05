/*
 * Keeps the profile as JSON text in the store and a parsed copy in memory. Each change goes
 * through save(), and the copy follows only when the write has succeeded.
 */
#include "core/settings/cattery_profile_controller.h"

#include "core/settings/preference_keys.h"
#include "core/settings/preferences_store.h"

namespace {

CatteryProfile readProfile(const PreferencesStore& store)
{
    const auto text = store.getString(PreferenceKeys::catteryProfileJson);
    if (!text)
        return {};
    try {
        const auto json = nlohmann::ordered_json::parse(text->toStdString());
        return CatteryProfile::fromJson(json);
    } catch (const nlohmann::json::exception&) {
        // Not JSON, not an object, or a value of the wrong kind: the empty profile.
        return {};
    }
}

}  // namespace

CatteryProfileController::CatteryProfileController(PreferencesStore& store, QObject* parent)
    : QObject(parent), _store(store), _profile(readProfile(store))
{
}

QFuture<void> CatteryProfileController::save(const CatteryProfile& profile)
{
    const QString text = QString::fromStdString(profile.toJson().dump());
    // The continuation is skipped when the write fails, and the error passes on to the returned
    // future. Giving it this as context runs it in the controller's thread.
    return _store.setString(PreferenceKeys::catteryProfileJson, text).then(this, [this, profile] {
        _profile = profile;
        Q_EMIT changed();
    });
}

QFuture<void> CatteryProfileController::markSetupPrompted()
{
    return _store.setBool(PreferenceKeys::catterySetupPrompted, true).then(this, [this] { Q_EMIT changed(); });
}

QFuture<void> CatteryProfileController::saveAndCompleteSetup(const CatteryProfile& profile)
{
    // The flag is written only after the profile is stored. The step itself returns a future, so
    // unwrap() makes the result wait for the second write too.
    return save(profile).then(this, [this] { return markSetupPrompted(); }).unwrap();
}

QFuture<void> CatteryProfileController::restoreFromBackup(const std::optional<CatteryProfile>& profile)
{
    if (!profile)
        return QtFuture::makeReadyFuture();
    return save(*profile);
}

bool CatteryProfileController::needsFirstRunSetup() const
{
    // A missing flag differs from true just as a stored false does, so both count as not prompted.
    return _store.getBool(PreferenceKeys::catterySetupPrompted) != true && _profile.isEmpty();
}
