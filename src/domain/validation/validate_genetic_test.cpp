/*
 * Checks a genetic test for its two required names and for a test date that lies between the cat's
 * birth and now, reporting broken rules in enum order.
 */
#include "domain/validation/validate_genetic_test.h"

#include "domain/validation/is_blank.h"

QList<GeneticTestValidationError> validateGeneticTest(const GeneticTest& test,
                                                      const std::optional<QDateTime>& dateOfBirth,
                                                      const QDateTime& now)
{
    QList<GeneticTestValidationError> errors;
    if (isBlank(test.geneName))
        errors.append(GeneticTestValidationError::missingGeneName);
    if (isBlank(test.diseaseOrTraitName))
        errors.append(GeneticTestValidationError::missingDiseaseOrTraitName);
    if (test.testDate && *test.testDate > now)
        errors.append(GeneticTestValidationError::futureTestDate);
    // Needs both dates; with either one unknown there is nothing to compare and the rule is
    // skipped.
    if (test.testDate && dateOfBirth && *test.testDate < *dateOfBirth)
        errors.append(GeneticTestValidationError::testDateBeforeSubjectBirth);
    return errors;
}
