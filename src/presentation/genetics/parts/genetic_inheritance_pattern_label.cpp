/*
 * Maps an inheritance pattern to its localized name through a switch without a default label,
 * which lets a compiler warn when a new enumerator is not handled.
 */
#include "presentation/genetics/parts/genetic_inheritance_pattern_label.h"

#include "l10n/app_localizations.h"

QString geneticInheritancePatternLabel(const AppLocalizations& l, GeneticInheritancePattern pattern)
{
    switch (pattern) {
    case GeneticInheritancePattern::autosomalRecessive: return l.geneticPatternAutosomalRecessive();
    case GeneticInheritancePattern::autosomalDominant: return l.geneticPatternAutosomalDominant();
    case GeneticInheritancePattern::xLinkedRecessive: return l.geneticPatternXLinkedRecessive();
    case GeneticInheritancePattern::unknownOrComplex: return l.geneticPatternUnknownOrComplex();
    }
    // Reached only by a value outside the listed enumerators.
    return l.geneticPatternUnknownOrComplex();
}
