#pragma once

#include "core/theme/app_theme.h"
#include "core/settings/app_theme_mode.h"

#include <QObject>

class QDBusMessage;

// Whether the desktop prefers dark applications. On Linux the desktop portal's
// org.freedesktop.appearance color-scheme setting tells it and reports its changes; on
// Windows the personalisation setting for applications is read; elsewhere, or when none
// can be read, the preference is light.
class SystemColorScheme : public QObject {
    Q_OBJECT

public:
    explicit SystemColorScheme(QObject* parent = nullptr);

    bool prefersDark() const { return _prefersDark; }

    // The theme that the mode shows under the current preference.
    AppTheme themeFor(AppThemeMode mode) const;

    // Takes a value of the portal's color-scheme setting: 1 prefers dark, 0 (no
    // preference) and 2 (prefers light) are light.
    void applyPortalValue(uint value);

signals:
    void prefersDarkChanged(bool prefersDark);

private slots:
    void onPortalSettingChanged(const QDBusMessage& message);

private:
    void setPrefersDark(bool prefersDark);
    void readPortal();
    void readWindowsSetting();

    bool _prefersDark = false;
};
