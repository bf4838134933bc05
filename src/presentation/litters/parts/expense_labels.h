#pragma once

#include "domain/models/expense_category.h"

#include <QString>

class AppLocalizations;

// The localized name of an expense category.
QString expenseCategoryLabel(const AppLocalizations& l, ExpenseCategory value);
