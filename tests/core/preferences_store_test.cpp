/*
 * Checks that stored preferences are still there for a second store on the same file, and that a
 * removed key or a value of another type reads as no value.
 */
#include "core/settings/settings_preferences_store.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(SettingsPreferencesStore, ValuesSurviveAReopenAndRemovedKeysAreAbsent)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"prefs.ini"_qs);
    {
        SettingsPreferencesStore store(file);
        EXPECT_FALSE(store.getString(u"app_locale_code"_qs));
        // Waiting on each future makes sure the write is done before the store is destroyed at the
        // end of the block.
        store.setString(u"app_locale_code"_qs, u"fr"_qs).waitForFinished();
        // An empty text is a value: it must come back as an empty string, not as an absent key.
        store.setString(u"app_currency_code"_qs, QString()).waitForFinished();
        store.setBool(u"cattery_setup_prompted"_qs, true).waitForFinished();
        store.setString(u"gone"_qs, u"x"_qs).waitForFinished();
        store.remove(u"gone"_qs).waitForFinished();
    }
    SettingsPreferencesStore reopened(file);
    EXPECT_EQ(reopened.getString(u"app_locale_code"_qs), u"fr"_qs);
    EXPECT_EQ(reopened.getString(u"app_currency_code"_qs), QString());
    EXPECT_EQ(reopened.getBool(u"cattery_setup_prompted"_qs), true);
    EXPECT_FALSE(reopened.getString(u"gone"_qs));
    EXPECT_FALSE(reopened.getBool(u"app_locale_code"_qs)) << "a text is not a boolean";
}
