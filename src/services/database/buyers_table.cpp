/*
 * Describes the "buyers" table once, pairing every column with its BuyerRow field and its
 * BuyersCompanion entry.
 */
#include "services/database/buyers_table.h"

BuyersTable::Schema BuyersTable::buildSchema()
{
    Schema s;
    s.name = QStringLiteral("buyers");
    s.rowClass = QStringLiteral("BuyerRow");
    s.companionClass = QStringLiteral("BuyersCompanion");
    // No column has a default here; the non-optional ones, id, name, created_at and updated_at,
    // are exactly those BuyersCompanion::insert asks for.
    s.fields = {
        bindColumn("id", &BuyerRow::id, &BuyersCompanion::id),
        bindColumn("name", &BuyerRow::name, &BuyersCompanion::name),
        bindColumn("email", &BuyerRow::email, &BuyersCompanion::email),
        bindColumn("phone", &BuyerRow::phone, &BuyersCompanion::phone),
        bindColumn("address", &BuyerRow::address, &BuyersCompanion::address),
        bindColumn("notes", &BuyerRow::notes, &BuyersCompanion::notes),
        bindColumn("created_at", &BuyerRow::createdAt, &BuyersCompanion::createdAt),
        bindColumn("updated_at", &BuyerRow::updatedAt, &BuyersCompanion::updatedAt),
    };
    return s;
}
