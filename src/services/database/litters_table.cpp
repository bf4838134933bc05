/*
 * Binds each column of "litters" to its field in LitterRow and in LittersCompanion, so the row and
 * companion methods can work from one list.
 */
#include "services/database/litters_table.h"

LittersTable::Schema LittersTable::buildSchema()
{
    Schema s;
    s.name = QStringLiteral("litters");
    s.rowClass = QStringLiteral("LitterRow");
    s.companionClass = QStringLiteral("LittersCompanion");
    // The list order is the column order and must match the rows' documented field order. The
    // references to cats and breeds give no ON DELETE action, so with foreign keys enforced a
    // parent still named by a litter cannot be deleted.
    s.fields = {
        bindColumn("id", &LitterRow::id, &LittersCompanion::id),
        bindColumn("dam_id", &LitterRow::damId, &LittersCompanion::damId, {.constraint = QStringLiteral("REFERENCES cats (id)")}),
        bindColumn("sire_id", &LitterRow::sireId, &LittersCompanion::sireId, {.constraint = QStringLiteral("REFERENCES cats (id)")}),
        bindColumn("breeding_record_id", &LitterRow::breedingRecordId, &LittersCompanion::breedingRecordId),
        bindColumn("kittening_date", &LitterRow::kitteningDate, &LittersCompanion::kitteningDate),
        bindColumn("breed_id", &LitterRow::breedId, &LittersCompanion::breedId, {.constraint = QStringLiteral("REFERENCES breeds (id)")}),
        bindColumn("notes", &LitterRow::notes, &LittersCompanion::notes),
        bindColumn("created_at", &LitterRow::createdAt, &LittersCompanion::createdAt),
        bindColumn("updated_at", &LitterRow::updatedAt, &LittersCompanion::updatedAt),
    };
    return s;
}
