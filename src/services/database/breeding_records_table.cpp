/*
 * Describes the "breeding_records" table once, tying each column to its member in the row and in
 * the companion. The row and companion classes reach this description through BreedingRecordsTable
 * for their own operations. AppDatabase takes the create statement from the same class, after the
 * one for "cats", which two columns here refer to.
 */
#include "services/database/breeding_records_table.h"

BreedingRecordsTable::Schema BreedingRecordsTable::buildSchema()
{
    Schema s;
    s.name = QStringLiteral("breeding_records");
    s.rowClass = QStringLiteral("BreedingRecordRow");
    s.companionClass = QStringLiteral("BreedingRecordsCompanion");
    // The list order is the column order and matches the members of both structs. All three parts
    // of an entry must name the same field: swapping the sireId and damId members would still
    // compile, as their types are equal, but would exchange the parents. The default "0" lets an
    // insert leave out pregnancy_confirmed, which BreedingRecordsCompanion::insert does. A column
    // added here reaches only newly created files, because AppDatabase::migration() sets create
    // and index steps alone.
    s.fields = {
        bindColumn("id", &BreedingRecordRow::id, &BreedingRecordsCompanion::id),
        bindColumn("sire_id", &BreedingRecordRow::sireId, &BreedingRecordsCompanion::sireId, {.constraint = QStringLiteral("REFERENCES cats (id)")}),
        bindColumn("dam_id", &BreedingRecordRow::damId, &BreedingRecordsCompanion::damId, {.constraint = QStringLiteral("REFERENCES cats (id)")}),
        bindColumn("mating_date", &BreedingRecordRow::matingDate, &BreedingRecordsCompanion::matingDate),
        bindColumn("mating_method", &BreedingRecordRow::matingMethod, &BreedingRecordsCompanion::matingMethod),
        bindColumn("progesterone_notes", &BreedingRecordRow::progesteroneNotes, &BreedingRecordsCompanion::progesteroneNotes),
        bindColumn("pregnancy_confirmed", &BreedingRecordRow::pregnancyConfirmed, &BreedingRecordsCompanion::pregnancyConfirmed, {.defaultValue = QStringLiteral("0")}),
        bindColumn("pregnancy_confirmed_date", &BreedingRecordRow::pregnancyConfirmedDate, &BreedingRecordsCompanion::pregnancyConfirmedDate),
        bindColumn("pregnancy_confirmation_method", &BreedingRecordRow::pregnancyConfirmationMethod, &BreedingRecordsCompanion::pregnancyConfirmationMethod),
        bindColumn("estimated_due_date", &BreedingRecordRow::estimatedDueDate, &BreedingRecordsCompanion::estimatedDueDate),
        bindColumn("kittening_date", &BreedingRecordRow::kitteningDate, &BreedingRecordsCompanion::kitteningDate),
        bindColumn("live_births", &BreedingRecordRow::liveBirths, &BreedingRecordsCompanion::liveBirths),
        bindColumn("stillbirths", &BreedingRecordRow::stillbirths, &BreedingRecordsCompanion::stillbirths),
        bindColumn("kittening_complications_notes", &BreedingRecordRow::kitteningComplicationsNotes, &BreedingRecordsCompanion::kitteningComplicationsNotes),
        bindColumn("general_notes", &BreedingRecordRow::generalNotes, &BreedingRecordsCompanion::generalNotes),
        bindColumn("created_at", &BreedingRecordRow::createdAt, &BreedingRecordsCompanion::createdAt),
        bindColumn("updated_at", &BreedingRecordRow::updatedAt, &BreedingRecordsCompanion::updatedAt),
    };
    return s;
}
