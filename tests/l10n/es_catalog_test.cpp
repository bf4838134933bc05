#include "l10n/app_localizations_es.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

struct CountCase {
    const char* key;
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
    for (const auto& c : cases)
        EXPECT_EQ(c.text(spanish, c.count), c.expected) << c.key << " with " << c.count;
}

TEST(SpanishCatalog, TextArgumentsAreInsertedUnchangedInPlace)
{
    const AppLocalizationsEs es;
    const struct {
        const char* key;
        QString actual;
        QString expected;
    } cases[] = {
        {"routeNotFoundBody", es.routeNotFoundBody(u"/cats/7?tab=health"_s),
         u"No hay ninguna ruta para «/cats/7?tab=health»."_s},
        {"dataBackupCreatedBody", es.dataBackupCreatedBody(1234, u"copia.json"_s),
         u"Se guardaron 1234 registros en copia.json."_s},
        {"dataBackupCreatedBody one", es.dataBackupCreatedBody(1, u"a.json"_s), u"Se guardaron 1 registros en a.json."_s},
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
