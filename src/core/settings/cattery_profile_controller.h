#pragma once

#include "domain/models/cattery_profile.h"

#include <QFuture>
#include <QObject>

#include <optional>

class PreferencesStore;

// The breeder's cattery profile and the first-run state.
class CatteryProfileController : public QObject {
    Q_OBJECT
public:
    explicit CatteryProfileController(PreferencesStore& store, QObject* parent = nullptr);

    const CatteryProfile& catteryProfile() const { return _profile; }

    // Writes first; only a completed write assigns the profile and notifies. A failed
    // write leaves everything as it was and fails the result.
    QFuture<void> save(const CatteryProfile& profile);
    // Writes the flag, then notifies.
    QFuture<void> markSetupPrompted();
    // The first-run setup's save: save, then mark the setup prompted. Runs to its end on
    // the controller, whatever happens to the page that asked; fails when either write fails.
    QFuture<void> saveAndCompleteSetup(const CatteryProfile& profile);
    // With a profile: save it. With none: nothing happens.
    QFuture<void> restoreFromBackup(const std::optional<CatteryProfile>& profile);

    // True while the flag is not set and the profile is empty.
    bool needsFirstRunSetup() const;

Q_SIGNALS:
    void changed();

private:
    PreferencesStore& _store;
    CatteryProfile _profile;
};
