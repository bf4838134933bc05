/*
 * Describes the "kittens" table once, tying each SQL column name to its member in KittenRow and in
 * KittensCompanion.
 */
#include "services/database/kittens_table.h"

KittensTable::Schema KittensTable::buildSchema()
{
    Schema s;
    s.name = QStringLiteral("kittens");
    s.rowClass = QStringLiteral("KittenRow");
    s.companionClass = QStringLiteral("KittensCompanion");
    // A new column needs a member in both structs and an entry here, in the same order as the
    // fields of KittenRow. The options in braces carry SQL text: the quotes inside '[]' belong to
    // the literal, which is an empty JSON array. Deleting a litter deletes its kittens, as
    // litterId cannot be none; deleting a buyer keeps the kitten and clears buyer_id, while
    // buyer_name and buyer_contact are columns of their own and stay.
    s.fields = {
        bindColumn("id", &KittenRow::id, &KittensCompanion::id),
        bindColumn("litter_id", &KittenRow::litterId, &KittensCompanion::litterId, {.constraint = QStringLiteral("REFERENCES litters (id) ON DELETE CASCADE")}),
        bindColumn("identifier", &KittenRow::identifier, &KittensCompanion::identifier),
        bindColumn("sex", &KittenRow::sex, &KittensCompanion::sex),
        bindColumn("color", &KittenRow::color, &KittensCompanion::color),
        bindColumn("markings", &KittenRow::markings, &KittensCompanion::markings),
        bindColumn("birth_weight_kg", &KittenRow::birthWeightKg, &KittensCompanion::birthWeightKg),
        bindColumn("weight_history_json", &KittenRow::weightHistoryJson, &KittensCompanion::weightHistoryJson, {.defaultValue = QStringLiteral("'[]'")}),
        bindColumn("microchip_number", &KittenRow::microchipNumber, &KittensCompanion::microchipNumber),
        bindColumn("registration_number", &KittenRow::registrationNumber, &KittensCompanion::registrationNumber),
        bindColumn("placement_status", &KittenRow::placementStatus, &KittensCompanion::placementStatus),
        bindColumn("buyer_name", &KittenRow::buyerName, &KittensCompanion::buyerName),
        bindColumn("buyer_contact", &KittenRow::buyerContact, &KittensCompanion::buyerContact),
        bindColumn("contract_document_path", &KittenRow::contractDocumentPath, &KittensCompanion::contractDocumentPath),
        bindColumn("buyer_id", &KittenRow::buyerId, &KittensCompanion::buyerId, {.constraint = QStringLiteral("REFERENCES buyers (id) ON DELETE SET NULL")}),
        bindColumn("notes", &KittenRow::notes, &KittensCompanion::notes),
        bindColumn("created_at", &KittenRow::createdAt, &KittensCompanion::createdAt),
        bindColumn("updated_at", &KittenRow::updatedAt, &KittensCompanion::updatedAt),
    };
    return s;
}
