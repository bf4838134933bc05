/*
 * Holds the three display settings in memory, read from the store once at construction, so the
 * getters never touch the store. A setter changes the member, emits changed() and then hands back
 * the store's write as its future.
 */
#include "core/settings/app_settings_controller.h"

#include "core/settings/preference_keys.h"
#include "core/settings/preferences_store.h"

namespace {

// A missing key is passed on as an empty name, so enumFromNameOrDefault() settles that case as
// well as a name it does not know.
template <class E>
E readMember(const PreferencesStore& store, const QString& key)
{
    return enumFromNameOrDefault<E>(store.getString(key).value_or(QString()));
}

// The stored code when it is one of the choices, exactly; anything else reads as "USD".
QString readCurrencyCode(const PreferencesStore& store)
{
    const std::optional<QString> stored = store.getString(PreferenceKeys::currencyCode);
    if (stored && AppSettingsController::currencyChoices().contains(*stored))
        return *stored;
    return u"USD"_qs;
}

}  // namespace

AppSettingsController::AppSettingsController(PreferencesStore& store, QObject* parent)
    : QObject(parent),
      _store(store),
      _themeMode(readMember<AppThemeMode>(store, PreferenceKeys::themeMode)),
      _weightUnit(readMember<WeightUnit>(store, PreferenceKeys::weightUnit)),
      _currencyCode(readCurrencyCode(store))
{
}

const QStringList& AppSettingsController::currencyChoices()
{
    static const QStringList codes = {u"USD"_qs, u"EUR"_qs, u"GBP"_qs, u"CAD"_qs, u"AUD"_qs, u"NZD"_qs,
                                      u"CHF"_qs, u"SEK"_qs, u"NOK"_qs, u"DKK"_qs, u"JPY"_qs, u"MXN"_qs};
    return codes;
}

QFuture<void> AppSettingsController::setThemeMode(AppThemeMode mode)
{
    // Without this check, setting the current value again would notify and write for nothing.
    if (mode == _themeMode)
        return QtFuture::makeReadyFuture();
    // Assigned before the signal, so a directly connected slot already reads the new mode. A
    // failed write shows only in the returned future; the member keeps the new value.
    _themeMode = mode;
    Q_EMIT changed();
    return _store.setString(PreferenceKeys::themeMode, enumName(mode));
}

QFuture<void> AppSettingsController::setWeightUnit(WeightUnit unit)
{
    if (unit == _weightUnit)
        return QtFuture::makeReadyFuture();
    _weightUnit = unit;
    Q_EMIT changed();
    return _store.setString(PreferenceKeys::weightUnit, enumName(unit));
}

QFuture<void> AppSettingsController::setCurrencyCode(const QString& code)
{
    if (code == _currencyCode)
        return QtFuture::makeReadyFuture();
    _currencyCode = code;
    Q_EMIT changed();
    return _store.setString(PreferenceKeys::currencyCode, code);
}
