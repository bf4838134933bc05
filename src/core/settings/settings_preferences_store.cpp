/*
 * Implements the preferences on QSettings. Each write changes the value and then calls _flushed(),
 * which syncs on the calling thread, so the returned future is already finished, either ready or
 * failed.
 */
#include "core/settings/settings_preferences_store.h"

#include <QMetaType>
#include <QFuture>

#include <stdexcept>

SettingsPreferencesStore::SettingsPreferencesStore()
    : _settings(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                            u"Kestova"_qs, u"Kestova"_qs))
{
}

SettingsPreferencesStore::SettingsPreferencesStore(const QString& iniFile)
    : _settings(std::make_unique<QSettings>(iniFile, QSettings::IniFormat))
{
}

std::optional<QString> SettingsPreferencesStore::getString(const QString& key) const
{
    const QVariant v = _settings->value(key);
    // A value held as a boolean is not text and reads as none, instead of being converted to
    // "true" or "false".
    if (!v.isValid() || v.typeId() == QMetaType::Bool)
        return std::nullopt;
    return v.toString();
}

std::optional<bool> SettingsPreferencesStore::getBool(const QString& key) const
{
    const QVariant v = _settings->value(key);
    if (!v.isValid())
        return std::nullopt;
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    // Text-based stores give booleans back as "true"/"false".
    const QString text = v.toString();
    // Only these exact lowercase words count; "True" or "1" reads as none, the same as a missing
    // key.
    if (text == u"true")
        return true;
    if (text == u"false")
        return false;
    return std::nullopt;
}

QFuture<void> SettingsPreferencesStore::_flushed()
{
    _settings->sync();
    // sync() reports no result of its own, so the status tells whether it worked. The exception
    // travels in the future and is not thrown here.
    if (_settings->status() != QSettings::NoError)
        return QtFuture::makeExceptionalFuture(
            std::make_exception_ptr(std::runtime_error("The settings could not be written.")));
    return QtFuture::makeReadyFuture();
}

QFuture<void> SettingsPreferencesStore::setString(const QString& key, const QString& value)
{
    _settings->setValue(key, value);
    return _flushed();
}

QFuture<void> SettingsPreferencesStore::setBool(const QString& key, bool value)
{
    _settings->setValue(key, value);
    return _flushed();
}

QFuture<void> SettingsPreferencesStore::remove(const QString& key)
{
    _settings->remove(key);
    return _flushed();
}
