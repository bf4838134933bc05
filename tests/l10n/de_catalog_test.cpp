/*
 * Checks the German catalog in two ways: texts with parameters against exact expected strings, and
 * parameterless texts against a list of forbidden patterns. The first group sits in a table of
 * lambdas that the test calls with a German catalog; the second walks the shared key table and
 * calls each entry's member pointer on such an object. Expectations are non-fatal, so a run goes
 * on past a mismatch and reports the later ones too.
 */
#include "catalog_text_keys.h"
#include "l10n/app_localizations_de.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

struct GermanCase {
    const char* call;
    // Takes the catalog as its base class and runs only when the test calls it, so the table
    // itself holds no catalog object.
    std::function<QString(const AppLocalizations&)> text;
    QString expected;
};

// One spelling of the call gives both the failure label and the code that runs: for
// catsAgeYears(1000) the row stores that text as its label and a lambda returning
// l.catsAgeYears(1000). Commas inside the call's own parentheses do not split the macro arguments,
// so calls with two arguments work too.
#define CASE(call, expected) \
    GermanCase { #call, [](const AppLocalizations& l) { return l.call; }, expected }

// Large counts: German shortens only from the millions on ("Mio."); below that the
// compact form is the whole number. Plain counts never group or shorten.
const GermanCase germanCases[] = {
    CASE(tasksSectionOverdue(1500), u"1500 überfällig"_s),
    CASE(litterKittenCount(2500), u"2500 Kitten"_s),
    CASE(catsAgeYears(1000), u"1000 Jahre"_s),
    CASE(tasksSectionCompleted(1500000), u"1,5\u00A0Mio. erledigt"_s),
    CASE(pedigreeGenerationsCount(2000000), u"2\u00A0Mio. Generationen"_s),
    CASE(pregnancyDaysUntilDue(1500), u"Noch 1500 Tage bis zum Termin"_s),
    CASE(pregnancyDaysOverdue(12345), u"12345 Tage überfällig"_s),
    CASE(dataBackupCreatedBody(1000000, u"b.json"_s), u"1000000 Datensätze in b.json gespeichert."_s),
    // Arguments go in as they are, an empty one included.
    CASE(healthForCat(QString()), u"Für "_s),
    CASE(kittensForLitter(QString()), u"Aus "_s),
    CASE(routeNotFoundBody(u"/x?a=„b“"_s), u"Keine Route für „/x?a=„b““."_s),
    CASE(compatibilityDiversityForCat(QString(), u"100"_s),
         u": 100 % der erfassten Vorfahren sind eigenständige Individuen"_s),
};

#undef CASE

} // namespace

TEST(GermanCatalog, LocaleNameIsTheBareLanguageCode)
{
    EXPECT_EQ(AppLocalizationsDe().localeName(), u"de"_s);
}

TEST(GermanCatalog, LargeCountsAndPlainArgumentsFollowGermanRules)
{
    const AppLocalizationsDe german;
    for (const auto& c : germanCases)
        EXPECT_EQ(c.text(german), c.expected) << c.call;
}

// German typography and register across every fixed text: low-high quotation marks
// only, en dash in number ranges, formal address, and one word per thing.
TEST(GermanCatalog, TextsKeepGermanTypographyRegisterAndTerms)
{
    struct Rule {
        const char* fault;
        QRegularExpression pattern;
    };
    // A text breaks a rule when the pattern matches anywhere in it. The quote rule leaves out “
    // because that mark closes a German quotation, and the range rule rejects 10-12 but accepts
    // 10–12. The address rule needs Unicode properties so that umlauts count as word characters
    // for \b and \w.
    const Rule rules[] = {
        {"straight or English quotation mark", QRegularExpression(u"[\"'‘”]"_s)},
        {"hyphen in a number range", QRegularExpression(u"\\d-\\d"_s)},
        {"informal address", QRegularExpression(u"\\b(du|dich|dir|dein\\w*|euch|euer|eure\\w*)\\b"_s,
                                                QRegularExpression::CaseInsensitiveOption
                                                    | QRegularExpression::UseUnicodePropertiesOption)},
        {"human pregnancy instead of Trächtigkeit", QRegularExpression(u"schwanger"_s,
                                                   QRegularExpression::CaseInsensitiveOption)},
        {"Stammbaum instead of Ahnentafel/Abstammung", QRegularExpression(u"stammbaum"_s,
                                                      QRegularExpression::CaseInsensitiveOption)},
        {"Weibchen/Männchen instead of Kätzin/Kater", QRegularExpression(u"(weibchen|männchen)"_s,
                                                      QRegularExpression::CaseInsensitiveOption)},
        {"Halter instead of Besitzer", QRegularExpression(u"\\bHalter"_s)},
        {"blood type other than Blutgruppe", QRegularExpression(u"(bluttyp|blutart)"_s,
                                             QRegularExpression::CaseInsensitiveOption)},
    };
    const AppLocalizationsDe german;
    for (const auto& key : catalogTextKeys) {
        const QString text = (german.*key.text)();
        for (const auto& rule : rules)
            EXPECT_FALSE(rule.pattern.match(text).hasMatch()) << key.name << ": " << rule.fault;
        // Catches a “ used without its „, which the quote rule above lets through. Only the totals
        // are compared, not order or nesting.
        EXPECT_EQ(text.count(u'„'), text.count(u'“')) << key.name << ": unbalanced quotes";
    }
}
