/*
 * Copies the summary's fields out of a full cat; a field added to CatSummary needs a line here, in
 * declaration order, or keeps its default.
 */
#include "domain/models/cat_summary.h"

CatSummary CatSummary::of(const Cat& cat)
{
    return {.id = cat.id,
            .registeredName = cat.registeredName,
            .callName = cat.callName,
            .sex = cat.sex,
            .dateOfBirth = cat.dateOfBirth,
            .photoPath = cat.photoPath,
            .isRetired = cat.isRetired,
            .isFavorite = cat.isFavorite};
}
