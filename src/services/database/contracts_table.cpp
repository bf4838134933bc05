/*
 * Describes the contracts table by tying each SQL column to one member of the row and one of the
 * companion.
 */
#include "services/database/contracts_table.h"

ContractsTable::Schema ContractsTable::buildSchema()
{
    Schema s;
    s.name = QStringLiteral("contracts");
    s.rowClass = QStringLiteral("ContractRow");
    s.companionClass = QStringLiteral("ContractsCompanion");
    // The list follows the member order of ContractRow, so a new column needs its place in both.
    // With foreign keys enforced, deleting a buyer or kitten keeps the contract and sets its
    // reference to NULL, which is why those members are optional. The default of signed is SQL
    // text, not a bool.
    s.fields = {
        bindColumn("id", &ContractRow::id, &ContractsCompanion::id),
        bindColumn("type", &ContractRow::type, &ContractsCompanion::type),
        bindColumn("date", &ContractRow::date, &ContractsCompanion::date),
        bindColumn("buyer_id", &ContractRow::buyerId, &ContractsCompanion::buyerId, {.constraint = QStringLiteral("REFERENCES buyers (id) ON DELETE SET NULL")}),
        bindColumn("kitten_id", &ContractRow::kittenId, &ContractsCompanion::kittenId, {.constraint = QStringLiteral("REFERENCES kittens (id) ON DELETE SET NULL")}),
        bindColumn("signed", &ContractRow::isSigned, &ContractsCompanion::isSigned, {.defaultValue = QStringLiteral("0")}),
        bindColumn("purchase_price", &ContractRow::purchasePrice, &ContractsCompanion::purchasePrice),
        bindColumn("notes", &ContractRow::notes, &ContractsCompanion::notes),
        bindColumn("created_at", &ContractRow::createdAt, &ContractsCompanion::createdAt),
        bindColumn("updated_at", &ContractRow::updatedAt, &ContractsCompanion::updatedAt),
    };
    return s;
}
