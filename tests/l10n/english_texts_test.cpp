/*
 * Fails for each parameterless catalog key whose English text is empty or only whitespace.
 */
#include "catalog_text_keys.h"

#include "l10n/app_localizations_en.h"

#include <gtest/gtest.h>

TEST(EnglishTexts, EveryKeyWithoutParametersHasText)
{
    const AppLocalizationsEn english;
    for (const auto& key : catalogTextKeys)
        EXPECT_FALSE((english.*key.text)().trimmed().isEmpty()) << key.name;
}
