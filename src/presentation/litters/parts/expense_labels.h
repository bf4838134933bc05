#pragma once

#include "domain/models/expense_category.h"
#include "domain/validation/validate_expense.h"

#include <QString>

class AppLocalizations;

// The localized name of an expense category.
QString expenseCategoryLabel(const AppLocalizations& l, ExpenseCategory category);
// The message of a failed expense rule.
QString expenseValidationErrorLabel(const AppLocalizations& l, ExpenseValidationError error);
