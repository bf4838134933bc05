/*
 * Turns health records and genetic tests into list cards. The caller first builds a lookup with
 * catsById; both card functions use it to find the cat's name and to decide whether the card gets
 * a route. The subtitles are functions over copied values, so they can be resolved again in
 * another language after the record and the lookup are gone.
 */
#include "presentation/health/parts/record_cards.h"

#include "core/routing/app_routes.h"
#include "l10n/app_localizations.h"
#include "presentation/genetics/parts/genetic_result_status_label.h"
#include "presentation/health/parts/health_record_type_label.h"
#include "presentation/parts/cat_display_name.h"
#include "presentation/parts/format_date.h"

CatsById catsById(const QList<Cat>& cats)
{
    CatsById map;
    map.reserve(cats.size());
    // When two cats share an id the later one wins, because insert replaces the value of an
    // existing key.
    for (const Cat& cat : cats)
        map.insert(cat.id, cat);
    return map;
}

RecordCard healthRecordCard(const HealthRecord& record, const CatsById& cats, HealthCardDetail detail,
                            const QString& glyph)
{
    const auto cat = cats.constFind(record.catId);
    const bool known = cat != cats.constEnd();
    const QString date = formatDate(record.date);
    // The iterator may be read only when the cat was found, as constEnd has no value behind it.
    const std::optional<QString> name = known ? std::optional(catDisplayName(*cat)) : std::nullopt;
    const std::optional<QString>& detailText =
        detail == HealthCardDetail::reason ? record.reason : record.veterinarian;
    const QString extra = detailText.value_or(QString());
    const HealthRecordType type = record.type;

    RecordCard card;
    card.glyph = glyph;
    card.title = [type](const AppLocalizations& l) { return healthRecordTypeLabel(l, type); };
    card.subtitle = [date, name, extra](const AppLocalizations& l) {
        // The date is the one fixed piece. Joining at the end keeps separators strictly between
        // pieces: a known cat and no detail give two pieces and one " · ".
        QStringList pieces{date};
        if (name)
            pieces << l.healthForCat(*name);
        if (!extra.isEmpty())
            pieces << extra;
        return pieces.join(u" · "_qs);
    };
    if (known)
        card.route = AppRoutes::catHealthEdit(record.catId, record.id);
    return card;
}

RecordCard geneticTestCard(const GeneticTest& test, const CatsById& cats)
{
    const auto cat = cats.constFind(test.catId);
    const bool known = cat != cats.constEnd();
    const std::optional<QString> name = known ? std::optional(catDisplayName(*cat)) : std::nullopt;
    const GeneticResultStatus result = test.result;

    RecordCard card;
    card.glyph = u"science"_qs;
    card.title = UiText::plain(test.diseaseOrTraitName);
    card.subtitle = [result, name](const AppLocalizations& l) {
        QString text = geneticResultStatusLabel(l, result);
        if (name)
            text += u" · "_qs + l.healthForCat(*name);
        return text;
    };
    if (known)
        card.route = AppRoutes::catGeneticsEdit(test.catId, test.id);
    return card;
}
