/*
 * Maps each task category to its localized text for the form's drop-down and the list's subtitles.
 */
#include "presentation/tasks/parts/task_category_label.h"

#include "l10n/app_localizations.h"

QString taskCategoryLabel(const AppLocalizations& l, TaskCategory category)
{
    // Without a default branch, compilers can warn about an unhandled enumerator; other values
    // fall through to general.
    switch (category) {
    case TaskCategory::general: return l.taskCategoryGeneral();
    case TaskCategory::veterinary: return l.taskCategoryVeterinary();
    case TaskCategory::breeding: return l.taskCategoryBreeding();
    case TaskCategory::litter: return l.taskCategoryLitter();
    case TaskCategory::kitten: return l.taskCategoryKitten();
    case TaskCategory::administrative: return l.taskCategoryAdministrative();
    }
    return l.taskCategoryGeneral();
}
