/*
 * Binds each column of "payments" to its field in PaymentRow and in PaymentsCompanion, so the row
 * and companion methods can work from one list.
 */
#include "services/database/payments_table.h"

PaymentsTable::Schema PaymentsTable::buildSchema()
{
    Schema s;
    s.name = QStringLiteral("payments");
    s.rowClass = QStringLiteral("PaymentRow");
    s.companionClass = QStringLiteral("PaymentsCompanion");
    // The list order is the column order. With foreign keys enforced, deleting a buyer or kitten
    // keeps its payments and sets buyer_id or kitten_id to null, so those two fields must stay
    // optional.
    s.fields = {
        bindColumn("id", &PaymentRow::id, &PaymentsCompanion::id),
        bindColumn("buyer_id", &PaymentRow::buyerId, &PaymentsCompanion::buyerId, {.constraint = QStringLiteral("REFERENCES buyers (id) ON DELETE SET NULL")}),
        bindColumn("kitten_id", &PaymentRow::kittenId, &PaymentsCompanion::kittenId, {.constraint = QStringLiteral("REFERENCES kittens (id) ON DELETE SET NULL")}),
        bindColumn("category", &PaymentRow::category, &PaymentsCompanion::category),
        bindColumn("amount", &PaymentRow::amount, &PaymentsCompanion::amount),
        bindColumn("date", &PaymentRow::date, &PaymentsCompanion::date),
        bindColumn("notes", &PaymentRow::notes, &PaymentsCompanion::notes),
        bindColumn("created_at", &PaymentRow::createdAt, &PaymentsCompanion::createdAt),
        bindColumn("updated_at", &PaymentRow::updatedAt, &PaymentsCompanion::updatedAt),
    };
    return s;
}
