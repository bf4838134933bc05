/*
 * Reads the desktop's light or dark preference during construction and picks the theme for a mode
 * from it. On Unix the constructor subscribes to the settings portal's change signal and then asks
 * for the current value; later changes reach a slot and pass through a setter that emits only when
 * the preference flips. On Windows the registry is read once, with no subscription. Both initial
 * reads write the field directly, and a failed read leaves it light.
 */
#include "core/theme/system_color_scheme.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QFileInfo>
#include <QSettings>
#include <QVariant>

#include <optional>

namespace {

const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kPortalSettings = QStringLiteral("org.freedesktop.portal.Settings");
const QString kAppearance = QStringLiteral("org.freedesktop.appearance");
const QString kColorScheme = QStringLiteral("color-scheme");
// Limits each blocking call. Two calls can follow each other, so construction may wait about 500
// ms when nothing answers.
constexpr int kPortalTimeoutMs = 250;

// Without a session bus address, connecting would try to start a bus of its own.
bool sessionBusReachable()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}

// Read and ReadOne wrap the value in one or two variants.
QVariant unwrap(QVariant value)
{
    // Loops because the nesting depth varies: a value inside two variants takes two passes, a
    // plain one none.
    while (value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = qvariant_cast<QDBusVariant>(value).variant();
    return value;
}

// Blocks until the portal answers or the timeout passes. An error, a timeout, an empty reply and a
// value that is not a number all give nullopt, so the caller can try another method.
std::optional<uint> callPortal(const QString& method)
{
    QDBusMessage call = QDBusMessage::createMethodCall(kPortalService, kPortalPath, kPortalSettings, method);
    call << kAppearance << kColorScheme;
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, kPortalTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    bool ok = false;
    const uint value = unwrap(reply.arguments().front()).toUInt(&ok);
    return ok ? std::optional<uint>(value) : std::nullopt;
}

} // namespace

SystemColorScheme::SystemColorScheme(QObject* parent)
    : QObject(parent)
{
#if defined(Q_OS_WIN)
    readWindowsSetting();
#elif defined(Q_OS_UNIX)
    readPortal();
#endif
}

AppTheme SystemColorScheme::themeFor(AppThemeMode mode) const
{
    switch (mode) {
    case AppThemeMode::light:
        return AppTheme::light();
    case AppThemeMode::dark:
        return AppTheme::dark();
    case AppThemeMode::system:
        // Shares the return below with values outside the enumerators, so every path yields a
        // theme.
        break;
    }
    return _prefersDark ? AppTheme::dark() : AppTheme::light();
}

void SystemColorScheme::applyPortalValue(uint value)
{
    setPrefersDark(value == 1);
}

void SystemColorScheme::setPrefersDark(bool prefersDark)
{
    // A change from 0 to 2 stops here, since both mean light.
    if (_prefersDark == prefersDark)
        return;
    _prefersDark = prefersDark;
    emit prefersDarkChanged(prefersDark);
}

void SystemColorScheme::readPortal()
{
    if (!sessionBusReachable())
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // Subscribed before the first read, so that a change made between the two is not missed.
    bus.connect(kPortalService, kPortalPath, kPortalSettings, QStringLiteral("SettingChanged"),
                this, SLOT(onPortalSettingChanged(QDBusMessage)));
    std::optional<uint> value = callPortal(QStringLiteral("ReadOne"));
    if (!value)
        value = callPortal(QStringLiteral("Read")); // portals before version 2
    // No signal is needed: this runs inside the constructor, before anything can connect to the
    // object.
    if (value)
        _prefersDark = *value == 1;
}

void SystemColorScheme::onPortalSettingChanged(const QDBusMessage& message)
{
    const QList<QVariant> arguments = message.arguments();
    // The signal also reports other settings, so namespace and key must both match. The size test
    // comes first because the indexing depends on it.
    if (arguments.size() < 3 || arguments[0].toString() != kAppearance || arguments[1].toString() != kColorScheme)
        return;
    bool ok = false;
    const uint value = unwrap(arguments[2]).toUInt(&ok);
    if (ok)
        applyPortalValue(value);
}

void SystemColorScheme::readWindowsSetting()
{
    const QSettings personalize(
        QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize"),
        QSettings::NativeFormat);
    const QVariant light = personalize.value(QStringLiteral("AppsUseLightTheme"));
    // The stored flag is about light, so 0 means dark; a missing value keeps the default.
    if (light.isValid())
        _prefersDark = light.toInt() == 0;
}
