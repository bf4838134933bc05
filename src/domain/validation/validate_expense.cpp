/*
 * Checks an expense for a negative amount and a future date; an amount of exactly 0 is accepted.
 */
#include "domain/validation/validate_expense.h"

QList<ExpenseValidationError> validateExpense(const Expense& expense, const QDateTime& now)
{
    QList<ExpenseValidationError> errors;
    if (expense.amount < 0.0)
        errors.append(ExpenseValidationError::negativeAmount);
    if (expense.date > now)
        errors.append(ExpenseValidationError::futureDate);
    return errors;
}
