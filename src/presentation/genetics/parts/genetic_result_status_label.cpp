/*
 * Maps a genetic test status to its localized name, with one case for each status and no default
 * label, so a compiler can warn about an enumerator left out.
 */
#include "presentation/genetics/parts/genetic_result_status_label.h"

#include "l10n/app_localizations.h"

QString geneticResultStatusLabel(const AppLocalizations& l, GeneticResultStatus status)
{
    switch (status) {
    case GeneticResultStatus::clear: return l.geneticResultClear();
    case GeneticResultStatus::carrier: return l.geneticResultCarrier();
    case GeneticResultStatus::affected: return l.geneticResultAffected();
    case GeneticResultStatus::atRisk: return l.geneticResultAtRisk();
    case GeneticResultStatus::unknown: return l.geneticResultUnknown();
    case GeneticResultStatus::notTested: return l.geneticResultNotTested();
    }
    // A value outside the enumeration reads as unknown.
    return l.geneticResultUnknown();
}
