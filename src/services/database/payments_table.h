/*
 * Passes PaymentsTable itself to SqlTable, so the base can reach its static buildSchema(), and
 * adds no state of its own.
 */
#pragma once

#include "services/database/payments_companion.h"
#include "services/database/payment_row.h"
#include "services/database/sql_table.h"

// The description of the table "payments".
class PaymentsTable : public SqlTable<PaymentsTable, PaymentRow, PaymentsCompanion> {
public:
    using SqlTable::SqlTable;
    static Schema buildSchema();
};
