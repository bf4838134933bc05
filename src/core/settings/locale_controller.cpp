/*
 * Keeps the language in memory and in the store. Choosing none removes the key instead of storing
 * an empty text, so the next start reads none again and follows the system.
 */
#include "core/settings/locale_controller.h"

#include "core/settings/preference_keys.h"
#include "core/settings/preferences_store.h"

LocaleController::LocaleController(PreferencesStore& store, QObject* parent)
    : QObject(parent), _store(store), _locale(store.getString(PreferenceKeys::localeCode))
{
}

QFuture<void> LocaleController::setLocale(const std::optional<QString>& languageCode)
{
    if (languageCode == _locale)
        return QtFuture::makeReadyFuture();
    _locale = languageCode;
    Q_EMIT changed();
    if (!_locale)
        return _store.remove(PreferenceKeys::localeCode);
    return _store.setString(PreferenceKeys::localeCode, *_locale);
}
