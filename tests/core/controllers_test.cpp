/*
 * Checks how the settings, language and cattery profile controllers read stored preferences, when
 * they write and when they notify. Each test fills a store in memory, builds a controller over it
 * and looks at the values, the log of writes and the changed signal. The order differs on purpose
 * between them: language and settings setters take effect without waiting for a future, and
 * settings notify before writing, while the profile is written first and changes only if that
 * succeeds.
 */
#include "core/settings/app_settings_controller.h"
#include "core/settings/cattery_profile_controller.h"
#include "core/settings/locale_controller.h"
#include "support/memory_preferences_store.h"
#include "support/wait_until.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

// Waits for a future the controllers continue on the event loop.
void settle(QFuture<void> future)
{
    ASSERT_TRUE(waitUntil([&] { return future.isFinished(); }));
    // One more round of events, so that work queued when the future finished has run before the
    // caller checks its effects.
    QCoreApplication::processEvents();
}

// Waiting on a finished future throws the exception it holds. Call settle first: this wait blocks
// the thread and would not run the events that the controllers continue on.
bool carriesError(QFuture<void>& future)
{
    try {
        future.waitForFinished();
        return false;
    } catch (...) {
        return true;
    }
}

}  // namespace

TEST(AppSettingsController, ReadsStoredValuesExactlyAndFallsBackToDefaults)
{
    struct Case {
        std::optional<QString> theme, unit, currency;
        AppThemeMode wantTheme;
        WeightUnit wantUnit;
        QString wantCurrency;
    };
    // Stored names must match exactly, so "Dark" and "Pounds" count as unknown. Each value falls
    // back by itself: in the last case the theme stays light while the unit and the currency take
    // their defaults.
    const Case cases[] = {
        {std::nullopt, std::nullopt, std::nullopt, AppThemeMode::system, WeightUnit::kilograms, u"USD"_qs},
        {u"dark"_qs, u"pounds"_qs, u"EUR"_qs, AppThemeMode::dark, WeightUnit::pounds, u"EUR"_qs},
        {u"Dark"_qs, u"Pounds"_qs, u""_qs, AppThemeMode::system, WeightUnit::kilograms, u"USD"_qs},
        {u"light"_qs, u"stone"_qs, u"XYZ"_qs, AppThemeMode::light, WeightUnit::kilograms, u"USD"_qs},
    };
    for (const auto& c : cases) {
        MemoryPreferencesStore store;
        // A missing value leaves its key out of the store, which is a different case from a key
        // that holds an empty text.
        if (c.theme) store.values.insert(u"app_theme_mode"_qs, *c.theme);
        if (c.unit) store.values.insert(u"app_weight_unit"_qs, *c.unit);
        if (c.currency) store.values.insert(u"app_currency_code"_qs, *c.currency);
        AppSettingsController controller(store);
        EXPECT_EQ(controller.themeMode(), c.wantTheme);
        EXPECT_EQ(controller.weightUnit(), c.wantUnit);
        EXPECT_EQ(controller.currencyCode(), c.wantCurrency);
        EXPECT_TRUE(store.writes.isEmpty()) << "defaults are never written back";
    }
}

TEST(AppSettingsController, AStoredCurrencyOtherThanTheTwelveChoicesReadsAsTheDefault)
{
    for (const QString& code : AppSettingsController::currencyChoices()) {
        MemoryPreferencesStore store;
        store.values.insert(u"app_currency_code"_qs, code);
        EXPECT_EQ(AppSettingsController(store).currencyCode(), code);
    }
    // Near misses show that reading neither trims nor folds case: "usd" and "EUR " are as unknown
    // as "XYZ".
    const QString unknown[] = {u""_qs, u"usd"_qs, u"Eur"_qs, u" EUR"_qs, u"EUR "_qs, u"EURO"_qs, u"XYZ"_qs,
                               u"BTC"_qs, u"\u20AC"_qs, u"USD"_qs + QChar(u'\0'), u"<b>GBP</b>"_qs};
    for (const QString& code : unknown) {
        MemoryPreferencesStore store;
        store.values.insert(u"app_currency_code"_qs, code);
        AppSettingsController controller(store);
        EXPECT_EQ(controller.currencyCode(), u"USD"_qs) << code.toStdString();
        EXPECT_TRUE(store.writes.isEmpty()) << "the stored text is left as it is";
    }
}

TEST(SettingsSetters, EqualValuesDoNothingOthersNotifyBeforeTheWrite)
{
    MemoryPreferencesStore store;
    LocaleController locale(store);
    AppSettingsController settings(store);
    // Records the notifications in order. Those of the settings also note how many writes the
    // store had seen at that moment, which is what reveals the order of the two.
    QStringList events;
    QObject::connect(&locale, &LocaleController::changed, [&] { events << u"notify locale"_qs; });
    QObject::connect(&settings, &AppSettingsController::changed, [&] {
        events << u"notify settings; writes so far "_qs + QString::number(store.writes.size());
    });

    // The store is empty, so these are the values already in force, and setting them again must
    // neither notify nor write.
    locale.setLocale(std::nullopt);            // already following the system
    settings.setThemeMode(AppThemeMode::system);
    settings.setCurrencyCode(u"USD"_qs);
    EXPECT_TRUE(events.isEmpty());
    EXPECT_TRUE(store.writes.isEmpty());

    locale.setLocale(u"fr"_qs);
    locale.setLocale(std::nullopt);
    settings.setWeightUnit(WeightUnit::pounds);
    settings.setCurrencyCode(u"usd"_qs);  // case-sensitive: a change
    // Going back to the system language removes the key and does not store an empty code.
    EXPECT_EQ(store.writes, (QStringList{u"set app_locale_code=fr"_qs, u"remove app_locale_code"_qs,
                                         u"set app_weight_unit=pounds"_qs, u"set app_currency_code=usd"_qs}));
    // The two locale calls account for two writes. The unit's notification still sees 2, so its
    // own write comes afterwards; the currency's then sees 3, again without its own.
    EXPECT_EQ(events, (QStringList{u"notify locale"_qs, u"notify locale"_qs, u"notify settings; writes so far 2"_qs,
                                   u"notify settings; writes so far 3"_qs}));
    EXPECT_FALSE(locale.locale());
}

TEST(CatteryProfileController, ReadsLenientlyAndDecidesTheFirstRun)
{
    struct Case {
        std::optional<QString> json;
        QString wantName;
    };
    // Text that is no JSON, JSON that is no object, and a name that is no string all read as an
    // empty profile without an error. With no setup flag stored, the first run is due exactly when
    // the name is empty.
    const Case cases[] = {
        {std::nullopt, QString()},
        {u"{\"catteryName\":\"Mondschein\"}"_qs, u"Mondschein"_qs},
        {u"not json"_qs, QString()},
        {u"[1,2]"_qs, QString()},
        {u"{\"catteryName\":5}"_qs, QString()},
    };
    for (const auto& c : cases) {
        MemoryPreferencesStore store;
        if (c.json) store.values.insert(u"cattery_profile_json"_qs, *c.json);
        CatteryProfileController controller(store);
        EXPECT_EQ(controller.catteryProfile().catteryName, c.wantName);
        EXPECT_EQ(controller.needsFirstRunSetup(), c.wantName.isEmpty());
    }
}

TEST(CatteryProfileController, SaveWritesFirstAndAFailedWriteChangesNothing)
{
    MemoryPreferencesStore store;
    CatteryProfileController controller(store);
    int notified = 0;
    QObject::connect(&controller, &CatteryProfileController::changed, [&] {
        ++notified;
        EXPECT_FALSE(store.writes.isEmpty()) << "the write completed before the notification";
    });

    CatteryProfile profile;
    profile.catteryName = u"Mondschein"_qs;
    store.failWrites = true;
    // The future is kept in a variable because its error is examined after it has finished.
    auto failed = controller.save(profile);
    settle(failed);
    EXPECT_TRUE(carriesError(failed)) << "the failure reaches the caller";
    // A failed write must leave no trace in memory: no notification, no profile, and the setup
    // still due.
    EXPECT_EQ(notified, 0);
    EXPECT_TRUE(controller.catteryProfile().isEmpty());
    EXPECT_TRUE(controller.needsFirstRunSetup());

    store.failWrites = false;
    settle(controller.save(profile));
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(controller.catteryProfile().catteryName, u"Mondschein"_qs);
    EXPECT_FALSE(controller.needsFirstRunSetup());

    // Restoring a backup without a profile keeps the current one and notifies nobody.
    settle(controller.restoreFromBackup(std::nullopt));
    // The count still stands at the one notification from the successful save.
    EXPECT_EQ(notified, 1);
}

TEST(CatteryProfileController, SkippingOrSavingEmptyEndsTheSetupOnlyThroughTheFlag)
{
    MemoryPreferencesStore store;
    CatteryProfileController controller(store);
    // Starts as true, so it can become false only if a notification comes when the setup is no
    // longer due.
    bool dueWhenNotified = true;
    QObject::connect(&controller, &CatteryProfileController::changed,
                     [&] { dueWhenNotified = controller.needsFirstRunSetup(); });
    settle(controller.save(CatteryProfile{}));
    EXPECT_TRUE(controller.needsFirstRunSetup()) << "an all-empty profile leaves the setup due";
    // The listener asks the controller from inside the signal, so the flag must already hold when
    // changed is emitted; a later change would leave true behind.
    settle(controller.markSetupPrompted());
    EXPECT_FALSE(dueWhenNotified) << "the flag is set before the router hears of it";
    EXPECT_EQ(store.writes.last(), u"set cattery_setup_prompted=true"_qs);
}
