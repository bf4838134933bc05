/*
 * Checks how a locale name or a QLocale leads to a catalog, both through lookupAppLocalizations
 * and through the delegate, and how the current catalog is set and read. An unsupported locale
 * shows up in three ways: the lookup throws std::invalid_argument, isSupported gives false, and
 * load returns a future that carries the exception. The current catalog is held by
 * AppLocalizations outside any one test, so the last test sets it explicitly before reading it.
 */
#include "available_catalogs.h"

#include "l10n/app_localizations_delegate.h"
#include "l10n/lookup_app_localizations.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace Qt::Literals::StringLiterals;

namespace {

struct LookupCase {
    const char* localeName;
    const char* language;
};

// Country, script and separator never matter; only the language code does.
const LookupCase lookupCases[] = {
    {"de", "de"}, {"de-CH", "de"}, {"de_AT", "de"}, {"en", "en"},       {"en-GB", "en"},
    {"en_US", "en"}, {"EN-us", "en"}, {"es-MX", "es"}, {"fr", "fr"},     {"fr-CA", "fr"},
    {"fr_BE", "fr"}, {"it", "it"},    {"it-CH", "it"}, {"en_GB.UTF-8", "en"},
};

// Returns the text of the refusal, or "(no error)" if the lookup succeeds, so an unexpected
// success appears as a plain mismatch in the caller's comparison. Exceptions of other types are
// not caught here.
std::string messageOfLookup(const QString& localeName)
{
    try {
        lookupAppLocalizations(localeName);
    } catch (const std::invalid_argument& error) {
        return error.what();
    }
    return "(no error)";
}

} // namespace

TEST(LookupAppLocalizations, ChoosesByLanguageCodeOnly)
{
    for (const auto& c : lookupCases) {
        const QString language = QString::fromLatin1(c.language);
        const QString name = QString::fromLatin1(c.localeName);
        EXPECT_EQ(lookupAppLocalizations(name)->localeName(), language) << c.localeName;
        // QLocale parses the name itself before the lookup sees it, so this checks that both
        // overloads arrive at the same language, even for a spelling such as "EN-us".
        EXPECT_EQ(lookupAppLocalizations(QLocale(name))->localeName(), language) << c.localeName;
    }
}

TEST(LookupAppLocalizations, KnowsEveryCatalogInTheTree)
{
    for (const auto& catalog : availableCatalogs()) {
        EXPECT_EQ(catalog.make()->localeName(), catalog.code);
        // A catalog that is listed but not known to the lookup fails here; the line above ties the
        // catalog's own name to the code it is listed under.
        EXPECT_NO_THROW(lookupAppLocalizations(catalog.code)) << catalog.code.toStdString();
    }
}

TEST(LookupAppLocalizations, RefusesOtherLanguagesWithAMessageNamingTheLocale)
{
    // Searching backwards from position 0 can only match at the very start, so a result of 0 means
    // the message begins with this sentence. Text that follows it is left open.
    EXPECT_EQ(messageOfLookup(u"ja"_s).rfind("AppLocalizations.delegate failed to load unsupported locale \"ja\".", 0), 0u)
        << messageOfLookup(u"ja"_s);
    EXPECT_EQ(messageOfLookup(u"pt-BR"_s).rfind("AppLocalizations.delegate failed to load unsupported locale \"pt-BR\".", 0),
              0u);
    // Near misses that a loose match would let through: "eng" and "english" must not be cut down
    // to "en", and "-en" has nothing before its separator, so its language part is empty.
    for (const QString& name : {u""_s, u"C"_s, u"e"_s, u"eng"_s, u"english"_s, u"-en"_s}) {
        EXPECT_THROW(lookupAppLocalizations(name), std::invalid_argument) << name.toStdString();
        EXPECT_FALSE(AppLocalizationsDelegate::instance().isSupported(name)) << name.toStdString();
    }
    EXPECT_THROW(lookupAppLocalizations(QLocale(QLocale::Japanese)), std::invalid_argument);
    EXPECT_THROW(lookupAppLocalizations(QLocale::c()), std::invalid_argument);
}

TEST(AppLocalizationsDelegate, SupportsTheFiveLanguagesInOrder)
{
    const auto& delegate = AppLocalizationsDelegate::instance();
    QStringList names;
    for (const QLocale& locale : AppLocalizationsDelegate::supportedLocales())
        names.append(QLocale::languageToCode(locale.language()));
    EXPECT_EQ(names, (QStringList{u"de"_s, u"en"_s, u"es"_s, u"fr"_s, u"it"_s}));

    for (const QString& name : {u"de-CH"_s, u"en"_s, u"es_ES"_s, u"fr-CA"_s, u"it"_s}) {
        EXPECT_TRUE(delegate.isSupported(name)) << name.toStdString();
        EXPECT_TRUE(delegate.isSupported(QLocale(name))) << name.toStdString();
    }
    EXPECT_FALSE(delegate.isSupported(QLocale(QLocale::Japanese)));
    EXPECT_FALSE(delegate.isSupported(u"ja-JP"_s));
    EXPECT_FALSE(delegate.shouldReload(delegate));
}

TEST(AppLocalizationsDelegate, LoadIsFinishedAtOnce)
{
    auto loaded = AppLocalizationsDelegate::instance().load(QLocale(u"en-GB"_s));
    // result() would block on an unfinished future, so this has to hold before the result is read.
    ASSERT_TRUE(loaded.isFinished());
    EXPECT_EQ(loaded.result()->localeName(), u"en"_s);

    // load itself returns normally for a refused locale. The exception is stored in the finished
    // future and comes out only at waitForFinished.
    auto refused = AppLocalizationsDelegate::instance().load(QLocale(QLocale::Japanese));
    ASSERT_TRUE(refused.isFinished());
    EXPECT_THROW(refused.waitForFinished(), std::invalid_argument);
}

TEST(AppLocalizationsOf, FailsWithoutACatalogAndOtherwiseGivesTheCurrentOne)
{
    // Clears whatever an earlier test in the same process may have set; otherwise the two throws
    // below would depend on the order of the tests.
    AppLocalizations::setCurrent(nullptr);
    EXPECT_THROW(AppLocalizations::of(nullptr), std::logic_error);
    EXPECT_THROW(AppLocalizations::current(), std::logic_error);

    std::shared_ptr<const AppLocalizations> english = lookupAppLocalizations(u"en"_s);
    AppLocalizations::setCurrent(english);
    // Compares addresses, not texts: the very object handed to setCurrent must come back, not
    // another English catalog.
    EXPECT_EQ(&AppLocalizations::of(nullptr), english.get());
    EXPECT_EQ(AppLocalizations::current(), english);
}
