/*
 * Pins the wording of the Italian catalog by calling its accessors and comparing the results with
 * literal Italian strings. Tables of cases drive most of the checks: count texts go through a
 * stored callable and a count, texts with string arguments are evaluated while their table is
 * built, and texts without arguments are reached through the member pointers in catalogTextKeys.
 * The table loops stream the key into the failure message, because the rows of a table share one
 * assertion. The tests have no common state; they build their own catalog object.
 */
#include "l10n/app_localizations_it.h"

#include "catalog_text_keys.h"

#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

// One row of the plural table: text is called with the catalog and count, and its result must
// equal expected. key only labels a failure, so it has to be kept in step with the callable by
// hand.
struct CountCase {
    const char* key;
    std::function<QString(const AppLocalizations&, int)> text;
    int count;
    QString expected;
};

} // namespace

TEST(ItalianCatalog, LocaleNameIsTheBareLanguageCode)
{
    EXPECT_EQ(AppLocalizationsIt().localeName(), u"it"_s);
}

TEST(ItalianCatalog, PluralKeysPickTheirFormAndWriteTheCount)
{
    // The lambdas give differently named accessors the one signature that CountCase::text holds.
    // They take the base type AppLocalizations, so the calls go through the interface while the
    // loop below supplies the Italian object.
    const auto overdue = [](const AppLocalizations& l, int n) { return l.tasksSectionOverdue(n); };
    const auto upcoming = [](const AppLocalizations& l, int n) { return l.tasksSectionUpcoming(n); };
    const auto completed = [](const AppLocalizations& l, int n) { return l.tasksSectionCompleted(n); };
    const auto kittens = [](const AppLocalizations& l, int n) { return l.litterKittenCount(n); };
    const auto age = [](const AppLocalizations& l, int n) { return l.catsAgeYears(n); };
    const auto generations = [](const AppLocalizations& l, int n) { return l.pedigreeGenerationsCount(n); };
    const auto back = [](const AppLocalizations& l, int n) { return l.compatibilityGenerationsBack(n); };
    const auto untilDue = [](const AppLocalizations& l, int n) { return l.pregnancyDaysUntilDue(n); };
    const auto overdueDays = [](const AppLocalizations& l, int n) { return l.pregnancyDaysOverdue(n); };

    // The counts sit at the edges of the plural choice. 0 may have a sentence of its own ("Nessun
    // gattino ancora", "Scade oggi") or fall to the plural ("0 anni"), 1 takes the singular, and
    // larger counts the plural. 1500 must come out as "1500", without a grouping mark, while
    // 1500000 becomes "1,5" and "Mln" joined by a no-break space (U+00A0), which an ordinary space
    // would not match.
    const CountCase cases[] = {
        {"tasksSectionOverdue", overdue, 1, u"1 scaduta"_s},
        {"tasksSectionOverdue", overdue, 12, u"12 scadute"_s},
        {"tasksSectionUpcoming", upcoming, 1, u"1 in arrivo"_s},
        {"tasksSectionUpcoming", upcoming, 3, u"3 in arrivo"_s},
        {"tasksSectionCompleted", completed, 1, u"1 completata"_s},
        {"tasksSectionCompleted", completed, 2, u"2 completate"_s},
        {"tasksSectionOverdue", overdue, 1500, u"1500 scadute"_s},
        // Italian abbreviates only from the millions on ("Mln").
        {"tasksSectionCompleted", completed, 1500000, u"1,5\u00A0Mln completate"_s},
        {"litterKittenCount", kittens, 0, u"Nessun gattino ancora"_s},
        {"litterKittenCount", kittens, 1, u"1 gattino"_s},
        {"litterKittenCount", kittens, 5, u"5 gattini"_s},
        {"catsAgeYears", age, 0, u"0 anni"_s},
        {"catsAgeYears", age, 1, u"1 anno"_s},
        {"catsAgeYears", age, 2, u"2 anni"_s},
        {"pedigreeGenerationsCount", generations, 0, u"0 generazioni"_s},
        {"pedigreeGenerationsCount", generations, 1, u"1 generazione"_s},
        {"pedigreeGenerationsCount", generations, 4, u"4 generazioni"_s},
        {"compatibilityGenerationsBack", back, 0, u"0 generazioni fa"_s},
        {"compatibilityGenerationsBack", back, 1, u"1 generazione fa"_s},
        {"compatibilityGenerationsBack", back, 3, u"3 generazioni fa"_s},
        {"pregnancyDaysUntilDue", untilDue, 0, u"Scade oggi"_s},
        {"pregnancyDaysUntilDue", untilDue, 1, u"Manca 1 giorno"_s},
        {"pregnancyDaysUntilDue", untilDue, 9, u"Mancano 9 giorni"_s},
        {"pregnancyDaysUntilDue", untilDue, 1500, u"Mancano 1500 giorni"_s},
        {"pregnancyDaysOverdue", overdueDays, 1, u"1 giorno di ritardo"_s},
        {"pregnancyDaysOverdue", overdueDays, 4, u"4 giorni di ritardo"_s},
        {"pregnancyDaysOverdue", overdueDays, 1234, u"1234 giorni di ritardo"_s},
    };
    const AppLocalizationsIt italian;
    for (const auto& c : cases)
        EXPECT_EQ(c.text(italian, c.count), c.expected) << c.key << " with " << c.count;
}

TEST(ItalianCatalog, TextArgumentsAreInsertedUnchangedInPlace)
{
    const AppLocalizationsIt it;
    // Unlike in the count table, actual is computed while the array is initialised, so the
    // accessors have all run before the first comparison. The arguments must come through
    // untouched: "€1,000.00" keeps its English punctuation inside an Italian sentence, and an
    // empty name leaves "Per " with its trailing space. dataBackupCreatedBody appears twice
    // because its verb follows the count: "Salvati 1234", but "Salvato 1".
    const struct {
        const char* key;
        QString actual;
        QString expected;
    } cases[] = {
        {"routeNotFoundBody", it.routeNotFoundBody(u"/cats/7?tab=health"_s), u"Nessun percorso per «/cats/7?tab=health»."_s},
        {"dataBackupCreatedBody", it.dataBackupCreatedBody(1234, u"backup.json"_s), u"Salvati 1234 record in backup.json."_s},
        {"dataBackupCreatedBody one", it.dataBackupCreatedBody(1, u"a.json"_s), u"Salvato 1 record in a.json."_s},
        {"contractFormPaidInFull", it.contractFormPaidInFull(u"€1,000.00"_s), u"Pagato per intero: €1,000.00"_s},
        {"contractFormDepositBalance", it.contractFormDepositBalance(u"€500.00"_s, u"€500.00"_s),
         u"Acconto (metà): €500.00 · Saldo alla consegna: €500.00"_s},
        {"compatibilityGeneratedOn", it.compatibilityGeneratedOn(u"2031-05-04"_s), u"Generato il 2031-05-04"_s},
        {"compatibilityDiversityForCat", it.compatibilityDiversityForCat(u"Luna"_s, u"87.5"_s),
         u"Luna: il 87.5% degli antenati registrati sono individui distinti"_s},
        {"healthForCat", it.healthForCat(u"Micio"_s), u"Per Micio"_s},
        {"healthForCat empty", it.healthForCat(QString()), u"Per "_s},
        {"kittensForLitter", it.kittensForLitter(u"2031-03-01"_s), u"Da 2031-03-01"_s},
        {"kittenFormLegacyBuyer", it.kittenFormLegacyBuyer(u"Anna · 555"_s),
         u"Nota sull'acquirente precedente all'introduzione degli acquirenti come contatti collegati: Anna · 555"_s},
        {"litterDetailExpensesTotal", it.litterDetailExpensesTotal(u"€12.50"_s), u"Totale: €12.50"_s},
        {"copyrightLine", it.copyrightLine(u"Anna Bianchi"_s, 2031), u"© Anna Bianchi 2031"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.key;
}

// Italian typography: guillemets hug their text, no straight or English double quotes,
// straight apostrophes as in the given texts, and ranges use the en dash.
TEST(ItalianCatalog, TypographyHoldsInEveryText)
{
    const AppLocalizationsIt it;
    // Matches a hyphen only between two digits: "10-12" is caught, while "10–12" with an en dash
    // and a name such as "PK-Def" pass.
    const QRegularExpression hyphenRange(u"\\d-\\d"_s);
    for (const auto& key : catalogTextKeys) {
        // key.text points to a member function without arguments, so it needs an object to be
        // called on. A text added to catalogTextKeys comes under these checks without any change
        // here.
        const QString text = (it.*key.text)();
        EXPECT_FALSE(text.contains(u"« "_s) || text.contains(u" »"_s)) << key.name;
        EXPECT_FALSE(text.contains(u'"') || text.contains(u'“') || text.contains(u'”')) << key.name;
        // Only the curly apostrophe is refused; elisions are written with the straight one, as in
        // "sull'acquirente".
        EXPECT_FALSE(text.contains(u'’')) << key.name;
        EXPECT_FALSE(text.contains(hyphenRange)) << key.name;
    }
}

// The long texts carry every figure and symbol of the facts they state.
TEST(ItalianCatalog, LongTextsKeepTheirFacts)
{
    const AppLocalizationsIt it;
    // Facts are looked up as exact substrings, so case and the kind of dash count. "63–67" is not
    // found if the text has a hyphen there, and "O/O", "O/o" and "o/o" are three separate facts.
    // Rewording a text is free as long as these pieces survive.
    const struct {
        const char* key;
        QString text;
        QStringList facts;
    } cases[] = {
        {"eduEthicsBody", it.eduEthicsBody(), {u"10–12"_s}},
        {"eduHealthCertBody", it.eduHealthCertBody(),
         {u"A/B/AB"_s, u"FeLV"_s, u"FIV"_s, u"PKD1"_s, u"PK-Def"_s, u"PRA"_s, u"SMA"_s, u"HCM"_s}},
        {"eduKitteningBody", it.eduKitteningBody(), {u"63–67"_s, u"65"_s, u"10–60"_s, u"20–30"_s, u"2 ore"_s}},
        {"eduFelineCycleBody", it.eduFelineCycleBody(),
         {u"2–3"_s, u"4–10"_s, u"1–3"_s, u"5–7"_s, u"15–20"_s, u"17–25"_s, u"45"_s, u"DNA"_s}},
        {"eduBloodTypeBody", it.eduBloodTypeBody(),
         {u"AB"_s, u"16–24"_s, u"B × maschio A"_s, u"British Shorthair"_s, u"Devon Rex"_s, u"Cornish Rex"_s}},
        {"eduKittenDevBody", it.eduKittenDevBody(),
         {u"7–10"_s, u"7–14"_s, u"8–9"_s, u"3–4"_s, u"12–13"_s, u"FeLV"_s}},
        {"eduColourGeneticsBody", it.eduColourGeneticsBody(),
         {u"O/O"_s, u"o/o"_s, u"O/o"_s, u"XXY"_s, u"d/d"_s, u"(cs)"_s, u"(A_)"_s, u"a/a"_s, u"l/l"_s, u"(W)"_s, u"BAER"_s}},
        {"eduDominantTraitsBody", it.eduDominantTraitsBody(), {u"Fd"_s, u"Fold × Fold"_s, u"gene M"_s, u"Munchkin"_s}},
        {"niRiskHighBody", it.niRiskHighBody(), {u"gruppo B"_s, u"AB"_s, u"16–24"_s}},
        {"dominantTraitPairingWarning", it.dominantTraitPairingWarning(), {u"orecchie piegate"_s}},
    };
    // The expectations do not stop the loop, so a single run reports each missing fact by name.
    for (const auto& c : cases)
        for (const auto& fact : c.facts)
            EXPECT_TRUE(c.text.contains(fact)) << c.key << " lacks " << fact.toStdString();
}

TEST(ItalianCatalog, SetupWelcomeNamesTheSettingsPathByItsLabels)
{
    const AppLocalizationsIt it;
    // The path is put together from the labels themselves. Renaming the navigation entry or the
    // profile title without changing the welcome text therefore fails here; the arrow and the
    // spaces around it belong to the match.
    EXPECT_TRUE(it.setupWelcomeBody().contains(it.navSettings() + u" → "_s + it.catteryProfileTitle()));
}
