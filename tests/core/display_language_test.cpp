/*
 * Checks the choice of the display language from a stored code and the list of system languages.
 */
#include "core/localization/display_language.h"

#include <gtest/gtest.h>

TEST(DisplayLanguage, ChosenLanguageElseFirstSupportedSystemLanguageElseGerman)
{
    struct Case {
        std::optional<QString> chosen;
        QStringList system;
        const char* want;
    };
    // Region parts are dropped after either separator, so "fr-FR" gives fr and "en_GB" gives en.
    // An unsupported stored code goes straight to German, even when the system offers French.
    const Case cases[] = {
        {u"it"_qs, {u"en-US"_qs}, "it"},
        {std::nullopt, {u"pt-BR"_qs, u"fr-FR"_qs}, "fr"},
        {std::nullopt, {u"pt-PT"_qs}, "de"},
        {std::nullopt, {}, "de"},
        {std::nullopt, {u"de-CH"_qs}, "de"},
        {std::nullopt, {u"en_GB"_qs, u"it"_qs}, "en"},
        {u"pt"_qs, {u"fr"_qs}, "de"},  // a stored code outside the five shows German
    };
    for (const auto& c : cases)
        EXPECT_EQ(resolveDisplayLanguage(c.chosen, c.system), QString::fromLatin1(c.want));
}
