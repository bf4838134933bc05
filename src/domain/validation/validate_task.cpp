/*
 * Checks a task for its one required field, a title that is not just white space.
 */
#include "domain/validation/validate_task.h"

#include "domain/validation/is_blank.h"

QList<TaskValidationError> validateTask(const Task& task)
{
    QList<TaskValidationError> errors;
    if (isBlank(task.title))
        errors.append(TaskValidationError::missingTitle);
    return errors;
}
