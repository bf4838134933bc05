#pragma once

#include "domain/models/enum_names.h"
#include "domain/models/expense.h"

#include <QDateTime>
#include <QList>

// Failed rules, in this order.
KESTOVA_ENUM(ExpenseValidationError, negativeAmount, futureDate);

// The rules the record breaks, in rule order; empty when it may be saved.
// Date rules compare full date-times with now.
QList<ExpenseValidationError> validateExpense(const Expense& expense,
                                              const QDateTime& now = QDateTime::currentDateTime());
