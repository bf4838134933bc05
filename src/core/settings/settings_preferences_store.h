/*
 * Puts QSettings behind the PreferencesStore interface; the constructor picks the place, and
 * everything after that is the same for both.
 */
#pragma once

#include "core/settings/preferences_store.h"

#include <QSettings>

#include <memory>

// Preferences kept in the platform's native settings store.
class SettingsPreferencesStore : public PreferencesStore {
public:
    SettingsPreferencesStore();  // the application's own native store
    // Uses the given INI file, where booleans come back as text.
    explicit SettingsPreferencesStore(const QString& iniFile);

    std::optional<QString> getString(const QString& key) const override;
    std::optional<bool> getBool(const QString& key) const override;
    QFuture<void> setString(const QString& key, const QString& value) override;
    QFuture<void> setBool(const QString& key, bool value) override;
    QFuture<void> remove(const QString& key) override;

private:
    // Call it after the change, since it writes out what is pending.
    QFuture<void> _flushed();
    std::unique_ptr<QSettings> _settings;
};
