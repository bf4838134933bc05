/*
 * Checks the Spanish catalog from three sides: exact strings for texts that take counts or other
 * arguments, typography rules over the shared table of parameterless texts, and fragments that
 * long texts must contain. The table-driven tests name the key when a comparison fails, then go on
 * to the next row. The count table stores functions to be called later, while the argument and
 * fact tables hold strings already produced by the catalog, which must therefore exist first.
 */
#include "l10n/app_localizations_es.h"

#include "catalog_text_keys.h"

#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

struct CountCase {
    const char* key;
    // One signature for all the count keys, so a row can pair any of them with any count; the
    // catalog arrives as its base class.
    std::function<QString(const AppLocalizations&, int)> text;
    int count;
    QString expected;
};

// U+00A0: the Spanish compact form keeps its number and "mil" together.
const QString thousand = u"1,5\u00A0mil"_s;

} // namespace

TEST(SpanishCatalog, LocaleNameIsTheBareLanguageCode)
{
    EXPECT_EQ(AppLocalizationsEs().localeName(), u"es"_s);
}

TEST(SpanishCatalog, PluralKeysPickTheirFormAndWriteTheCount)
{
    const auto overdue = [](const AppLocalizations& l, int n) { return l.tasksSectionOverdue(n); };
    const auto upcoming = [](const AppLocalizations& l, int n) { return l.tasksSectionUpcoming(n); };
    const auto completed = [](const AppLocalizations& l, int n) { return l.tasksSectionCompleted(n); };
    const auto kittens = [](const AppLocalizations& l, int n) { return l.litterKittenCount(n); };
    const auto age = [](const AppLocalizations& l, int n) { return l.catsAgeYears(n); };
    const auto generations = [](const AppLocalizations& l, int n) { return l.pedigreeGenerationsCount(n); };
    const auto back = [](const AppLocalizations& l, int n) { return l.compatibilityGenerationsBack(n); };
    const auto untilDue = [](const AppLocalizations& l, int n) { return l.pregnancyDaysUntilDue(n); };
    const auto overdueDays = [](const AppLocalizations& l, int n) { return l.pregnancyDaysOverdue(n); };

    // One takes the singular and zero the plural: 0 años, 1 año, 2 años. For litterKittenCount and
    // pregnancyDaysUntilDue zero has a sentence of its own instead, and in the latter the verb
    // changes as well: Falta 1 día, Faltan 9 días. At 1500 the overdue tasks and kittens shorten,
    // 1500 / 1000 giving 1,5 before "mil", but the day counts keep all their digits.
    const CountCase cases[] = {
        {"tasksSectionOverdue", overdue, 1, u"1 atrasada"_s},
        {"tasksSectionOverdue", overdue, 12, u"12 atrasadas"_s},
        {"tasksSectionOverdue", overdue, 1500, thousand + u" atrasadas"_s},
        {"tasksSectionUpcoming", upcoming, 1, u"1 próxima"_s},
        {"tasksSectionUpcoming", upcoming, 3, u"3 próximas"_s},
        {"tasksSectionCompleted", completed, 1, u"1 completada"_s},
        {"tasksSectionCompleted", completed, 2, u"2 completadas"_s},
        {"litterKittenCount", kittens, 0, u"Aún no hay gatitos"_s},
        {"litterKittenCount", kittens, 1, u"1 gatito"_s},
        {"litterKittenCount", kittens, 5, u"5 gatitos"_s},
        {"litterKittenCount", kittens, 1500, thousand + u" gatitos"_s},
        {"catsAgeYears", age, 0, u"0 años"_s},
        {"catsAgeYears", age, 1, u"1 año"_s},
        {"catsAgeYears", age, 2, u"2 años"_s},
        {"pedigreeGenerationsCount", generations, 0, u"0 generaciones"_s},
        {"pedigreeGenerationsCount", generations, 1, u"1 generación"_s},
        {"pedigreeGenerationsCount", generations, 4, u"4 generaciones"_s},
        {"compatibilityGenerationsBack", back, 0, u"hace 0 generaciones"_s},
        {"compatibilityGenerationsBack", back, 1, u"hace 1 generación"_s},
        {"compatibilityGenerationsBack", back, 3, u"hace 3 generaciones"_s},
        {"pregnancyDaysUntilDue", untilDue, 0, u"Vence hoy"_s},
        {"pregnancyDaysUntilDue", untilDue, 1, u"Falta 1 día"_s},
        {"pregnancyDaysUntilDue", untilDue, 9, u"Faltan 9 días"_s},
        {"pregnancyDaysUntilDue", untilDue, 1500, u"Faltan 1500 días"_s},
        {"pregnancyDaysOverdue", overdueDays, 1, u"1 día de retraso"_s},
        {"pregnancyDaysOverdue", overdueDays, 4, u"4 días de retraso"_s},
        {"pregnancyDaysOverdue", overdueDays, 1234, u"1234 días de retraso"_s},
    };
    const AppLocalizationsEs spanish;
    // The count goes into the message because several rows share the same key.
    for (const auto& c : cases)
        EXPECT_EQ(c.text(spanish, c.count), c.expected) << c.key << " with " << c.count;
}

TEST(SpanishCatalog, TextArgumentsAreInsertedUnchangedInPlace)
{
    const AppLocalizationsEs es;
    // Calls with different parameter lists fit one table because each row runs its call while the
    // table is built and keeps only the result. Amounts, dates and percentages arrive as finished
    // text and keep their own punctuation: €1,000.00 and 87.5 are not rewritten with Spanish
    // separators. The record count is a number, and 1 selects both the singular verb and noun, "Se
    // guardó 1 registro". An empty name leaves the word and its trailing space.
    const struct {
        const char* key;
        QString actual;
        QString expected;
    } cases[] = {
        {"routeNotFoundBody", es.routeNotFoundBody(u"/cats/7?tab=health"_s),
         u"No hay ninguna ruta para «/cats/7?tab=health»."_s},
        {"dataBackupCreatedBody", es.dataBackupCreatedBody(1234, u"copia.json"_s),
         u"Se guardaron 1234 registros en copia.json."_s},
        {"dataBackupCreatedBody one", es.dataBackupCreatedBody(1, u"a.json"_s), u"Se guardó 1 registro en a.json."_s},
        {"contractFormPaidInFull", es.contractFormPaidInFull(u"€1,000.00"_s), u"Pagado en su totalidad: €1,000.00"_s},
        {"contractFormDepositBalance", es.contractFormDepositBalance(u"$500.00"_s, u"$500.00"_s),
         u"Depósito (la mitad): $500.00 · Saldo a la entrega: $500.00"_s},
        {"compatibilityGeneratedOn", es.compatibilityGeneratedOn(u"2031-05-04"_s), u"Generado el 2031-05-04"_s},
        {"compatibilityDiversityForCat", es.compatibilityDiversityForCat(u"Luna"_s, u"87.5"_s),
         u"Luna: 87.5% de los ancestros registrados son individuos distintos"_s},
        {"healthForCat", es.healthForCat(u"Misi"_s), u"Para Misi"_s},
        {"healthForCat empty", es.healthForCat(QString()), u"Para "_s},
        {"kittensForLitter", es.kittensForLitter(u"2031-03-01"_s), u"De 2031-03-01"_s},
        {"kittenFormLegacyBuyer", es.kittenFormLegacyBuyer(u"Ana · 555"_s),
         u"Nota de comprador de antes de que los compradores fueran contactos vinculados: Ana · 555"_s},
        {"litterDetailExpensesTotal", es.litterDetailExpensesTotal(u"$12.50"_s), u"Total: $12.50"_s},
        {"copyrightLine", es.copyrightLine(u"Ana Ruiz"_s, 2031), u"© Ana Ruiz 2031"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.key;
}

// Spanish typography: guillemets hug their text, no straight or English quotes,
// every question opens with "¿" and ranges use the en dash.
TEST(SpanishCatalog, TypographyHoldsInEveryText)
{
    const AppLocalizationsEs es;
    // Built once, outside the loop. It matches 10-12 with a hyphen, not 10–12 with an en dash.
    const QRegularExpression hyphenRange(u"\\d-\\d"_s);
    for (const auto& key : catalogTextKeys) {
        const QString text = (es.*key.text)();
        EXPECT_FALSE(text.contains(u"« "_s) || text.contains(u" »"_s)) << key.name;
        EXPECT_FALSE(text.contains(u'"') || text.contains(u'“') || text.contains(u'”')) << key.name;
        EXPECT_FALSE(text.contains(u'’')) << key.name;
        // Compares totals, so a text with two questions needs two of each mark. A fixed text
        // quoting a path with a query, such as /cats/7?tab=health, would upset the count.
        EXPECT_EQ(text.count(u'?'), text.count(u'¿')) << key.name;
        EXPECT_FALSE(text.contains(hyphenRange)) << key.name;
    }
}

// The long texts carry every figure and symbol of the facts they state.
TEST(SpanishCatalog, LongTextsKeepTheirFacts)
{
    const AppLocalizationsEs es;
    const struct {
        const char* key;
        QString text;
        // Each entry must occur literally, case and dash included: 63-67 with a hyphen does not
        // satisfy 63–67. Order and position do not matter.
        QStringList facts;
    } cases[] = {
        {"eduEthicsBody", es.eduEthicsBody(), {u"10–12"_s}},
        {"eduHealthCertBody", es.eduHealthCertBody(),
         {u"A/B/AB"_s, u"FeLV"_s, u"FIV"_s, u"PKD1"_s, u"PK-Def"_s, u"PRA"_s, u"SMA"_s, u"MCH"_s}},
        {"eduKitteningBody", es.eduKitteningBody(), {u"63–67"_s, u"65"_s, u"10–60"_s, u"20–30"_s, u"2 horas"_s}},
        {"eduFelineCycleBody", es.eduFelineCycleBody(),
         {u"2–3"_s, u"4–10"_s, u"1–3"_s, u"5–7"_s, u"15–20"_s, u"17–25"_s, u"45"_s, u"ADN"_s}},
        {"eduBloodTypeBody", es.eduBloodTypeBody(),
         {u"AB"_s, u"16–24"_s, u"B × macho A"_s, u"British Shorthair"_s, u"Devon Rex"_s, u"Cornish Rex"_s}},
        {"eduKittenDevBody", es.eduKittenDevBody(),
         {u"7–10"_s, u"7–14"_s, u"8–9"_s, u"3–4"_s, u"12–13"_s, u"FeLV"_s}},
        {"eduColourGeneticsBody", es.eduColourGeneticsBody(),
         {u"O/O"_s, u"o/o"_s, u"O/o"_s, u"XXY"_s, u"d/d"_s, u"(cs)"_s, u"(A_)"_s, u"a/a"_s, u"l/l"_s, u"(W)"_s, u"BAER"_s}},
        {"eduDominantTraitsBody", es.eduDominantTraitsBody(), {u"Fd"_s, u"Fold × Fold"_s, u"gen M"_s, u"Munchkin"_s}},
        {"niRiskHighBody", es.niRiskHighBody(), {u"grupo B"_s, u"AB"_s, u"16–24"_s}},
        {"dominantTraitPairingWarning", es.dominantTraitPairingWarning(), {u"orejas plegadas"_s}},
    };
    // A separate expectation per fact names each missing one instead of stopping at the first. The
    // conversion to std::string gives UTF-8, so signs such as × and – survive in the message.
    for (const auto& c : cases)
        for (const auto& fact : c.facts)
            EXPECT_TRUE(c.text.contains(fact)) << c.key << " lacks " << fact.toStdString();
}

TEST(SpanishCatalog, SetupWelcomeNamesTheSettingsPathByItsLabels)
{
    const AppLocalizationsEs es;
    // The path is assembled from the two labels at run time, so renaming either one also requires
    // the new wording in the welcome text, with the arrow and its single spaces.
    EXPECT_TRUE(es.setupWelcomeBody().contains(es.navSettings() + u" → "_s + es.catteryProfileTitle()));
}
