#pragma once

#include <QFuture>
#include <QString>

#include <optional>

// Key-value preferences: reads answer at once from what was loaded; writes complete later.
class PreferencesStore {
public:
    virtual ~PreferencesStore() = default;
    virtual std::optional<QString> getString(const QString& key) const = 0;
    virtual std::optional<bool> getBool(const QString& key) const = 0;
    virtual QFuture<void> setString(const QString& key, const QString& value) = 0;
    virtual QFuture<void> setBool(const QString& key, bool value) = 0;
    virtual QFuture<void> remove(const QString& key) = 0;
};
