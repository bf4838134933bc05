/*
 * Builds the companion for a new payment and hands its column and text forms to PaymentsTable,
 * which knows the columns.
 */
#include "services/database/payments_companion.h"

#include "services/database/payments_table.h"

PaymentsCompanion PaymentsCompanion::insert(QString id, PaymentCategory category, double amount, QDateTime date, QDateTime createdAt, QDateTime updatedAt)
{
    // buyerId, kittenId and notes stay absent, which differs from present and null: an absent
    // entry is left out of the columns.
    PaymentsCompanion c;
    c.id = std::move(id);
    c.category = std::move(category);
    c.amount = std::move(amount);
    c.date = std::move(date);
    c.createdAt = std::move(createdAt);
    c.updatedAt = std::move(updatedAt);
    return c;
}

ColumnValues PaymentsCompanion::toColumns() const
{
    return PaymentsTable::toColumns(*this);
}

QString PaymentsCompanion::toString() const
{
    return PaymentsTable::companionText(*this);
}
