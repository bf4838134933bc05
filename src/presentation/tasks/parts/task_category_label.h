#pragma once

#include "domain/models/task_category.h"

#include <QString>

class AppLocalizations;

// The localized name of a task category.
QString taskCategoryLabel(const AppLocalizations& l, TaskCategory category);
