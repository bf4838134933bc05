/*
 * Compares French texts with exact strings or required fragments: the locale name, large counts,
 * one empty argument, and two long texts tied to screen titles or to a fixed opening. The count
 * table pairs a function taking the base class with a number, and the function is called only in
 * the loop at the end of that test, on a French catalog.
 */
#include "l10n/app_localizations_fr.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

// The unnamed namespace keeps this type local to its file, so another test file can define its own
// CountCase without a clash.
struct CountCase {
    const char* key;
    std::function<QString(const AppLocalizations&, int)> text;
    int count;
    QString expected;
};

// U+00A0: the French compact form keeps its number and "k" together.
const QString thousandAndAHalf = u"1,5\u00A0k"_s;

} // namespace

TEST(FrenchCatalog, LocaleNameIsTheBareLanguageCode)
{
    EXPECT_EQ(AppLocalizationsFr().localeName(), u"fr"_s);
}

// Large counts: the compact keys write the French short form, the day counts stay
// plain digits (no French thousands separator).
TEST(FrenchCatalog, LargeCountsFollowTheKeysCountStyle)
{
    const auto overdue = [](const AppLocalizations& l, int n) { return l.tasksSectionOverdue(n); };
    const auto completed = [](const AppLocalizations& l, int n) { return l.tasksSectionCompleted(n); };
    const auto kittens = [](const AppLocalizations& l, int n) { return l.litterKittenCount(n); };
    const auto age = [](const AppLocalizations& l, int n) { return l.catsAgeYears(n); };
    const auto back = [](const AppLocalizations& l, int n) { return l.compatibilityGenerationsBack(n); };
    const auto untilDue = [](const AppLocalizations& l, int n) { return l.pregnancyDaysUntilDue(n); };
    const auto overdueDays = [](const AppLocalizations& l, int n) { return l.pregnancyDaysOverdue(n); };

    // For 1500 the compact keys are expected as 1500 / 1000 with a decimal comma, 1,5 before the
    // "k", while 1500 days stays 1500. The age row uses 999, the highest count below a thousand,
    // and expects it whole.
    const CountCase cases[] = {
        {"tasksSectionOverdue", overdue, 1500, thousandAndAHalf + u" en retard"_s},
        {"tasksSectionCompleted", completed, 1500, thousandAndAHalf + u" terminées"_s},
        {"litterKittenCount", kittens, 1500, thousandAndAHalf + u" chatons"_s},
        {"catsAgeYears", age, 999, u"999 ans"_s},
        {"compatibilityGenerationsBack", back, 1500, thousandAndAHalf + u" générations en arrière"_s},
        {"pregnancyDaysUntilDue", untilDue, 1500, u"Terme dans 1500 jours"_s},
        {"pregnancyDaysOverdue", overdueDays, 1234, u"1234 jours de retard"_s},
    };
    const AppLocalizationsFr french;
    for (const auto& c : cases)
        EXPECT_EQ(c.text(french, c.count), c.expected) << c.key << " with " << c.count;
}

TEST(FrenchCatalog, AnEmptyNameLeavesTheWordAndItsSpace)
{
    EXPECT_EQ(AppLocalizationsFr().healthForCat(QString()), u"Pour "_s);
}

// The welcome text points to the profile through the screens' own French titles.
TEST(FrenchCatalog, WelcomeNamesTheSettingsPathWithTheScreenTitles)
{
    const AppLocalizationsFr fr;
    EXPECT_TRUE(fr.setupWelcomeBody().contains(fr.navSettings() + u" → "_s + fr.catteryProfileTitle()));
}

TEST(FrenchCatalog, EthicalBreedingOpensWithBothMottos)
{
    // The match is exact down to the final space, so both mottos must stand first, in this order,
    // with a space rather than a line break after the second.
    EXPECT_TRUE(AppLocalizationsFr().ethicalBreedingBody().startsWith(
        u"La santé avant l'apparence. Le bien-être avant le profit. "_s));
}
