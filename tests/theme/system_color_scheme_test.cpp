/*
 * Tests how the desktop's colour preference becomes a light or dark theme, with the session bus
 * hidden so that the setting of the machine running the tests cannot decide the result.
 * NoSessionBus has to be created before SystemColorScheme, and portal values are then fed in by
 * hand through applyPortalValue.
 */
#include "core/theme/system_color_scheme.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs a test as on a machine without a desktop session bus.
class NoSessionBus {
public:
    NoSessionBus()
        : _address(qgetenv("DBUS_SESSION_BUS_ADDRESS"))
        , _runtime(qgetenv("XDG_RUNTIME_DIR"))
    {
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        // Clearing the address is not enough, as D-Bus clients can fall back to a socket in the
        // runtime folder. An empty temporary folder has none.
        qputenv("XDG_RUNTIME_DIR", _empty.path().toLocal8Bit());
    }
    ~NoSessionBus()
    {
        restore("DBUS_SESSION_BUS_ADDRESS", _address);
        restore("XDG_RUNTIME_DIR", _runtime);
    }

private:
    static void restore(const char* name, const QByteArray& value)
    {
        // qgetenv returns an empty array for a variable that is not set, so an empty value is put
        // back by unsetting it.
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    QByteArray _address;
    QByteArray _runtime;
    QTemporaryDir _empty;
};

} // namespace

TEST(SystemColorScheme, WithoutASessionBusPrefersLightAtOnce)
{
    NoSessionBus noBus;
    QElapsedTimer timer;
    timer.start();
    SystemColorScheme system;
    // The limit in milliseconds catches a constructor that waits for a bus reply to time out.
    EXPECT_LT(timer.elapsed(), 200);
    EXPECT_FALSE(system.prefersDark());
    EXPECT_FALSE(system.themeFor(AppThemeMode::system).isDark());
}

TEST(SystemColorScheme, ModeChoosesTheTheme)
{
    NoSessionBus noBus;
    SystemColorScheme system;
    EXPECT_FALSE(system.themeFor(AppThemeMode::light).isDark());
    EXPECT_TRUE(system.themeFor(AppThemeMode::dark).isDark());
    system.applyPortalValue(1);
    EXPECT_TRUE(system.themeFor(AppThemeMode::system).isDark());
    EXPECT_FALSE(system.themeFor(AppThemeMode::light).isDark());
}

// The portal's color-scheme values: 0 no preference, 1 prefer dark, 2 prefer light.
TEST(SystemColorScheme, PortalValuesAndChangeNotices)
{
    NoSessionBus noBus;
    SystemColorScheme system;
    QSignalSpy changes(&system, &SystemColorScheme::prefersDarkChanged);
    struct Step {
        uint value;
        bool dark;
        int notices;
    };
    // The last number is the running total of notices, not those of the step. The repeated 1
    // leaves it at 1, going to 2 raises it to 2, and the unknown value 7 counts as not dark, so
    // after 0 it stays at 4.
    const Step steps[] = {{0, false, 0}, {1, true, 1}, {1, true, 1}, {2, false, 2}, {1, true, 3}, {0, false, 4},
                          {7, false, 4}};
    for (const Step& step : steps) {
        system.applyPortalValue(step.value);
        EXPECT_EQ(system.prefersDark(), step.dark) << step.value;
        EXPECT_EQ(changes.size(), step.notices) << step.value;
    }
}
