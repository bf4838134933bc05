/*
 * Describes the table health_records by pairing each SQL column with its member in the row and in
 * the companion.
 */
#include "services/database/health_records_table.h"

HealthRecordsTable::Schema HealthRecordsTable::buildSchema()
{
    Schema s;
    s.name = QStringLiteral("health_records");
    s.rowClass = QStringLiteral("HealthRecordRow");
    s.companionClass = QStringLiteral("HealthRecordsCompanion");
    // CASCADE removes the records together with their cat, as catId has no null form. The default
    // of attachments_json carries its own single quotes because it is an SQL literal: an insert
    // that leaves the column out stores the text [], an empty JSON array, which fits the
    // non-optional list in the row. SQLite keeps the defaults and constraints a table was created
    // with, so changing the text here does not alter a table that already exists.
    s.fields = {
        bindColumn("id", &HealthRecordRow::id, &HealthRecordsCompanion::id),
        bindColumn("cat_id", &HealthRecordRow::catId, &HealthRecordsCompanion::catId, {.constraint = QStringLiteral("REFERENCES cats (id) ON DELETE CASCADE")}),
        bindColumn("type", &HealthRecordRow::type, &HealthRecordsCompanion::type),
        bindColumn("date", &HealthRecordRow::date, &HealthRecordsCompanion::date),
        bindColumn("veterinarian", &HealthRecordRow::veterinarian, &HealthRecordsCompanion::veterinarian),
        bindColumn("reason", &HealthRecordRow::reason, &HealthRecordsCompanion::reason),
        bindColumn("diagnosis", &HealthRecordRow::diagnosis, &HealthRecordsCompanion::diagnosis),
        bindColumn("treatment", &HealthRecordRow::treatment, &HealthRecordsCompanion::treatment),
        bindColumn("medication", &HealthRecordRow::medication, &HealthRecordsCompanion::medication),
        bindColumn("dosage", &HealthRecordRow::dosage, &HealthRecordsCompanion::dosage),
        bindColumn("duration_days", &HealthRecordRow::durationDays, &HealthRecordsCompanion::durationDays),
        bindColumn("weight_kg", &HealthRecordRow::weightKg, &HealthRecordsCompanion::weightKg),
        bindColumn("notes", &HealthRecordRow::notes, &HealthRecordsCompanion::notes),
        bindColumn("attachments_json", &HealthRecordRow::attachmentsJson, &HealthRecordsCompanion::attachmentsJson, {.defaultValue = QStringLiteral("'[]'")}),
        bindColumn("created_at", &HealthRecordRow::createdAt, &HealthRecordsCompanion::createdAt),
        bindColumn("updated_at", &HealthRecordRow::updatedAt, &HealthRecordsCompanion::updatedAt),
    };
    return s;
}
