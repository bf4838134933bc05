/*
 * Turns the figures of one CompatibilityData into the strings that the compatibility screen and
 * its report print. Numbers go through percentText() and names through catDisplayName(), so a
 * value reads the same wherever it appears. compatibilityReportData() sits on top: it calls the
 * other helpers and packs their strings with the localized labels into one report structure.
 * Nothing is stored between calls, and the date and footer come from the caller.
 */
#include "presentation/genetics/parts/compatibility_texts.h"

#include "l10n/app_localizations.h"
#include "presentation/genetics/parts/genetic_result_status_label.h"
#include "presentation/genetics/parts/outcome_rows.h"
#include "presentation/genetics/parts/percent_text.h"
#include "presentation/parts/cat_display_name.h"
#include "presentation/parts/format_date.h"

QString coiText(const CompatibilityData& data)
{
    // A coi of 0.03125 becomes "3.13%", because percentText() multiplies by 100 and rounds halves
    // up.
    return percentText(data.coi, 2) + u'%';
}

QString relatednessText(const CompatibilityData& data)
{
    return percentText(data.relatedness.coefficient(), 2) + u'%';
}

QString diversityLine(const AppLocalizations& l, const Cat& cat, double diversity)
{
    return l.compatibilityDiversityForCat(catDisplayName(cat), percentText(diversity, 0));
}

QString commonAncestorText(const AppLocalizations& l, const CommonAncestor& ancestor)
{
    // The sire's side comes first, so depths 1 and 2 mean one generation back through the sire and
    // two through the dam.
    return catDisplayName(ancestor.cat()) + u" ("_qs + l.compatibilityGenerationsBack(ancestor.sireSideDepth()) +
           u" / "_qs + l.compatibilityGenerationsBack(ancestor.damSideDepth()) + u')';
}

bool isAtRisk(const GeneticMatch& match)
{
    // Both sexes are checked because they can differ: with an X-linked recessive trait, a carrier
    // dam and a clear sire give affected sons but no affected daughters.
    return probabilityOf(match.outcome().sons(), GeneticResultStatus::affected) > 0 ||
           probabilityOf(match.outcome().daughters(), GeneticResultStatus::affected) > 0;
}

namespace {

QStringList lines(const AppLocalizations& l, const GeneticCrossResult::Outcome& outcome, const QString& indent)
{
    QStringList out;
    // Rows keep the outcome's order and statuses at zero are dropped, so an outcome without a
    // positive probability gives an empty list.
    for (const auto& [status, probability] : occurringRows(outcome))
        out << indent + geneticResultStatusLabel(l, status) + u": "_qs + probabilityText(probability);
    return out;
}

}  // namespace

QStringList screenOutcomeLines(const AppLocalizations& l, const GeneticCrossResult& outcome)
{
    return lines(l, outcome.sons(), QString());
}

QStringList reportOutcomeLines(const AppLocalizations& l, const GeneticCrossResult& outcome)
{
    // When the sexes agree within sameOutcome()'s tolerance, the sons' figures stand for both and
    // no headings are added.
    if (sameOutcome(outcome.sons(), outcome.daughters()))
        return lines(l, outcome.sons(), QString());
    QStringList out{l.calculatorSons()};
    out << lines(l, outcome.sons(), u"  "_qs);
    out << l.calculatorDaughters();
    out << lines(l, outcome.daughters(), u"  "_qs);
    return out;
}

BreedingCompatibilityReportData compatibilityReportData(const AppLocalizations& l, const CompatibilityData& data,
                                                        const QDate& today, const QString& footer)
{
    QStringList ancestors;
    for (const CommonAncestor& ancestor : data.relatedness.commonAncestors())
        ancestors << commonAncestorText(l, ancestor);
    QList<GeneticMatchSection> sections;
    for (const GeneticMatch& match : data.matches)
        sections.append({match.traitName(), reportOutcomeLines(l, match.outcome()), isAtRisk(match)});
    // Designated initializers must follow the declaration order of the structure's fields, so a
    // new field goes in at its declared place.
    return BreedingCompatibilityReportData{
        .title = l.compatibilityScreenTitle(),
        .generatedOn = l.compatibilityGeneratedOn(formatDate(today)),
        .sireLabel = l.catFormSire(),
        .sireName = catDisplayName(data.sire),
        .damLabel = l.catFormDam(),
        .damName = catDisplayName(data.dam),
        .coiLabel = l.compatibilityCoiLabel(),
        .coiValue = coiText(data),
        .coiDisclaimer = l.pedigreeCoiDisclaimer(),
        .relatednessLabel = l.compatibilityRelatednessLabel(),
        .relatednessValue = relatednessText(data),
        .commonAncestorsLabel = l.pedigreeDuplicateAncestor(),
        .commonAncestors = ancestors,
        .diversityLabel = l.compatibilityDiversityLabel(),
        .sireDiversity = diversityLine(l, data.sire, data.sireDiversity),
        .damDiversity = diversityLine(l, data.dam, data.damDiversity),
        .diversityDisclaimer = l.compatibilityDiversityDisclaimer(),
        .geneticRiskLabel = l.compatibilityGeneticRiskLabel(),
        .geneticSections = sections,
        .calculatorDisclaimer = l.calculatorDisclaimer(),
        .footer = footer,
    };
}
