/*
 * Maps expense categories and failed expense rules to localized texts by plain switches over the
 * enums, keeping no state.
 */
#include "presentation/litters/parts/expense_labels.h"

#include "l10n/app_localizations.h"

QString expenseCategoryLabel(const AppLocalizations& l, ExpenseCategory category)
{
    // There is no default case, so compilers that check switches can warn when a category is added
    // without a label here.
    switch (category) {
    case ExpenseCategory::veterinary: return l.expenseCategoryVeterinary();
    case ExpenseCategory::dna: return l.expenseCategoryDna();
    case ExpenseCategory::healthTesting: return l.expenseCategoryHealthTesting();
    case ExpenseCategory::studFee: return l.expenseCategoryStudFee();
    case ExpenseCategory::reproductiveServices: return l.expenseCategoryReproductiveServices();
    case ExpenseCategory::food: return l.expenseCategoryFood();
    case ExpenseCategory::supplies: return l.expenseCategorySupplies();
    case ExpenseCategory::vaccinations: return l.expenseCategoryVaccinations();
    case ExpenseCategory::microchips: return l.expenseCategoryMicrochips();
    case ExpenseCategory::registration: return l.expenseCategoryRegistration();
    case ExpenseCategory::transportation: return l.expenseCategoryTransportation();
    case ExpenseCategory::advertising: return l.expenseCategoryAdvertising();
    case ExpenseCategory::emergencyCare: return l.expenseCategoryEmergencyCare();
    case ExpenseCategory::other: return l.expenseCategoryOther();
    }
    // Reached only by a value outside the cases above, such as a number cast to the enum; it is
    // labelled as "other".
    return l.expenseCategoryOther();
}

QString expenseValidationErrorLabel(const AppLocalizations& l, ExpenseValidationError error)
{
    switch (error) {
    case ExpenseValidationError::negativeAmount: return l.errorNegativeAmount();
    case ExpenseValidationError::futureDate: return l.errorFutureDate();
    }
    // A value outside the cases gets the general message to fix the form before saving.
    return l.errorFixBeforeSaving();
}
