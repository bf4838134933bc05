/*
 * Forwards comparison, JSON, text and hashing to PaymentsTable, so equality and hash both go
 * through the same table description and stay consistent.
 */
#include "services/database/payment_row.h"

#include "services/database/payments_table.h"

bool PaymentRow::operator==(const PaymentRow& other) const
{
    return PaymentsTable::rowsEqual(*this, other);
}

nlohmann::ordered_json PaymentRow::toJson() const
{
    return PaymentsTable::rowToJson(*this);
}

QString PaymentRow::toString() const
{
    return PaymentsTable::rowText(*this);
}

size_t qHash(const PaymentRow& row, size_t seed)
{
    return PaymentsTable::rowHash(row, seed);
}
