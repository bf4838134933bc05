/*
 * Reads look straight into the value table, while the three changing calls share one private
 * helper that logs the change, applies it and returns a finished future. Nothing runs later, so a
 * caller can read the new value as soon as the call returns.
 */
#pragma once

#include "core/settings/preferences_store.h"

#include <QHash>
#include <QStringList>
#include <QVariant>
#include <QFuture>

#include <stdexcept>

// Preferences in memory; records every write in order and can be told to fail.
class MemoryPreferencesStore : public PreferencesStore {
public:
    QHash<QString, QVariant> values;
    QStringList writes;  // "set key=value" / "remove key", in order
    bool failWrites = false;

    std::optional<QString> getString(const QString& key) const override
    {
        const auto it = values.find(key);
        // The stored type has to match exactly: a bool kept under the key reads as absent here,
        // not as "true".
        if (it == values.end() || it->typeId() != QMetaType::QString)
            return std::nullopt;
        return it->toString();
    }
    std::optional<bool> getBool(const QString& key) const override
    {
        const auto it = values.find(key);
        if (it == values.end() || it->typeId() != QMetaType::Bool)
            return std::nullopt;
        return it->toBool();
    }
    QFuture<void> setString(const QString& key, const QString& value) override
    {
        return write(u"set "_qs + key + u'=' + value, [&] { values.insert(key, value); });
    }
    QFuture<void> setBool(const QString& key, bool value) override
    {
        return write(u"set "_qs + key + u'=' + (value ? u"true"_qs : u"false"_qs), [&] { values.insert(key, value); });
    }
    QFuture<void> remove(const QString& key) override
    {
        return write(u"remove "_qs + key, [&] { values.remove(key); });
    }

private:
    // Runs apply before returning, which is why callers may pass lambdas that capture their
    // arguments by reference.
    template <class F>
    QFuture<void> write(const QString& what, F apply)
    {
        // A refused write leaves no log entry and no changed value.
        if (failWrites)
            return QtFuture::makeExceptionalFuture(std::make_exception_ptr(std::runtime_error("write failed")));
        writes << what;
        apply();
        return QtFuture::makeReadyFuture();
    }
};
