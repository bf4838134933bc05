/*
 * Turns a failed task check into the localized text shown at the form field.
 */
#include "presentation/tasks/parts/task_validation_error_label.h"

#include "l10n/app_localizations.h"

QString taskValidationErrorLabel(const AppLocalizations& l, TaskValidationError error)
{
    switch (error) {
    case TaskValidationError::missingTitle: return l.errorMissingTaskTitle();
    }
    return l.errorMissingTaskTitle();
}
