/*
 * Names the spending categories an Expense carries; a new Expense starts as other, the last
 * member.
 */
#pragma once

#include "domain/models/enum_names.h"

KESTOVA_ENUM(ExpenseCategory,
             veterinary, dna, healthTesting, studFee, reproductiveServices, food, supplies,
             vaccinations, microchips, registration, transportation, advertising, emergencyCare,
             other);
