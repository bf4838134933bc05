/*
 * Derives changed copies and computed values from a cat without altering it; the age rule sits in
 * ageInYearsOn, which CatSummary uses too.
 */
#include "domain/models/cat.h"

Cat Cat::copyWith(const CatChanges& changes) const
{
    Cat copy = *this;
    copy.updatedAt = changes.updatedAt;
    // The current link is passed in because a change may leave it as it is, set it or clear it.
    copy.sireId = changes.sireId.applyTo(sireId);
    copy.damId = changes.damId.applyTo(damId);
    copy.isFavorite = changes.isFavorite.value_or(isFavorite);
    return copy;
}

std::optional<double> Cat::currentWeightKg() const
{
    if (weightHistory.isEmpty())
        return std::nullopt;
    return weightHistory.constLast().weightKg;
}

std::optional<int> Cat::ageInYears(const QDate& today) const
{
    return ageInYearsOn(dateOfBirth, today);
}

std::optional<int> ageInYearsOn(const std::optional<QDateTime>& dateOfBirth, const QDate& today)
{
    if (!dateOfBirth)
        return std::nullopt;
    const QDate birth = dateOfBirth->date();
    int age = today.year() - birth.year();
    // Born on 10 June, a cat still counts one year less on 9 June. Born on 29 February, it turns a
    // year older on 1 March in common years.
    if (today.month() < birth.month() || (today.month() == birth.month() && today.day() < birth.day()))
        --age;
    return age;
}
