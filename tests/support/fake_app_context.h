/*
 * Assembles an AppContext for tests from in-memory fakes. Three controllers are built over one
 * preferences store, so preferences go in through the constructor to be there before the
 * controllers are. context() then hands out pointers to these members, and a test keeps the struct
 * at hand to seed records, set errors and read counters.
 */
#pragma once

#include "core/data/app_context.h"
#include "core/settings/app_settings_controller.h"
#include "core/settings/cattery_profile_controller.h"
#include "core/settings/locale_controller.h"
#include "support/fake_platform_services.h"
#include "support/fake_repositories.h"
#include "support/memory_preferences_store.h"

// Fake repositories, a memory preferences store and the three controllers over it.
struct FakeAppContext {
    FakeRepositories repositories;
    // Declared before the controllers because members are built in declaration order and each
    // controller takes this store.
    MemoryPreferencesStore store;
    LocaleController locale{store};
    AppSettingsController settings{store};
    CatteryProfileController catteryProfile{store};
    FakePlatformServices platform;

    FakeAppContext() = default;
    // Preferences set before the controllers read them.
    explicit FakeAppContext(const QHash<QString, QVariant>& preferences)
        : store(withValues(preferences)), locale(store), settings(store), catteryProfile(store)
    {
    }

    // The pointers lead into this object, so it must outlive the returned context and must not be
    // moved meanwhile.
    AppContext context()
    {
        AppContext c;
        c.data = {&repositories.cats, &repositories.breeds, &repositories.healthRecords,
                  &repositories.geneticTests, &repositories.breedingRecords, &repositories.litters,
                  &repositories.kittens, &repositories.buyers, &repositories.payments,
                  &repositories.expenses, &repositories.tasks, &repositories.contracts,
                  &repositories.documents};
        c.locale = &locale;
        c.settings = &settings;
        c.catteryProfile = &catteryProfile;
        c.platform = platform.services();
        return c;
    }

private:
    static MemoryPreferencesStore withValues(const QHash<QString, QVariant>& values)
    {
        MemoryPreferencesStore s;
        s.values = values;
        return s;
    }
};
