#pragma once

#include "core/settings/app_theme_mode.h"
#include "domain/models/weight_unit.h"

#include <QFuture>
#include <QObject>
#include <QStringList>

class PreferencesStore;

// Theme mode, weight unit and currency code, kept in the preferences.
class AppSettingsController : public QObject {
    Q_OBJECT
public:
    explicit AppSettingsController(PreferencesStore& store, QObject* parent = nullptr);

    // The twelve currencies the settings offer, in order.
    static const QStringList& currencyChoices();

    AppThemeMode themeMode() const { return _themeMode; }
    WeightUnit weightUnit() const { return _weightUnit; }
    const QString& currencyCode() const { return _currencyCode; }

    // Equal value: nothing happens. Else assign, notify, then write.
    QFuture<void> setThemeMode(AppThemeMode mode);
    QFuture<void> setWeightUnit(WeightUnit unit);
    QFuture<void> setCurrencyCode(const QString& code);

Q_SIGNALS:
    void changed();

private:
    PreferencesStore& _store;
    AppThemeMode _themeMode;
    WeightUnit _weightUnit;
    QString _currencyCode;
};
