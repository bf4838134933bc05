/*
 * Turns a temperament axis or rating into its text in the given catalogue. Both functions are
 * switches without state, so the language depends only on the catalogue the caller passes.
 */
#include "presentation/cats/parts/temperament_labels.h"

#include "l10n/app_localizations.h"

QString temperamentAxisLabel(const AppLocalizations& l, TemperamentAxis axis)
{
    // There is no default case, so a compiler that warns about unhandled enumerators points here
    // when an axis is added.
    switch (axis) {
    case TemperamentAxis::people: return l.temperamentPeople();
    case TemperamentAxis::children: return l.temperamentChildren();
    case TemperamentAxis::cats: return l.temperamentCats();
    case TemperamentAxis::otherAnimals: return l.temperamentOtherAnimals();
    case TemperamentAxis::strangers: return l.temperamentStrangers();
    case TemperamentAxis::handling: return l.temperamentHandling();
    case TemperamentAxis::grooming: return l.temperamentGrooming();
    case TemperamentAxis::veterinaryHandling: return l.temperamentVeterinaryHandling();
    case TemperamentAxis::noiseSensitivity: return l.temperamentNoiseSensitivity();
    case TemperamentAxis::fear: return l.temperamentFear();
    case TemperamentAxis::anxiety: return l.temperamentAnxiety();
    case TemperamentAxis::carrierAndTravel: return l.temperamentCarrierAndTravel();
    case TemperamentAxis::aggression: return l.temperamentAggression();
    case TemperamentAxis::litterBoxHabits: return l.temperamentLitterBoxHabits();
    case TemperamentAxis::playfulness: return l.temperamentPlayfulness();
    case TemperamentAxis::environmentalStability: return l.temperamentEnvironmentalStability();
    }
    // Reached only by a value outside the cases above, for example one cast from an integer; the
    // label is then a null string.
    return {};
}

QString temperamentRatingLabel(const AppLocalizations& l, TemperamentRating rating)
{
    switch (rating) {
    case TemperamentRating::notObserved: return l.temperamentRatingNotObserved();
    case TemperamentRating::needsWork: return l.temperamentRatingNeedsWork();
    case TemperamentRating::developing: return l.temperamentRatingDeveloping();
    case TemperamentRating::reliable: return l.temperamentRatingReliable();
    case TemperamentRating::excellent: return l.temperamentRatingExcellent();
    }
    // Unlike an axis, a rating outside the cases still gets a readable text: it is shown as not
    // observed.
    return l.temperamentRatingNotObserved();
}
