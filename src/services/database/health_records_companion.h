#pragma once

#include "domain/models/health_attachment.h"
#include "domain/models/health_record_type.h"
#include "services/database/companion_value.h"
#include "services/database/table_info.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

// An insert or update of "health_records": each entry absent (left out) or present.
struct HealthRecordsCompanion {
    Value<QString> id;
    Value<QString> catId;
    Value<HealthRecordType> type;
    Value<QDateTime> date;
    Value<std::optional<QString>> veterinarian;
    Value<std::optional<QString>> reason;
    Value<std::optional<QString>> diagnosis;
    Value<std::optional<QString>> treatment;
    Value<std::optional<QString>> medication;
    Value<std::optional<QString>> dosage;
    Value<std::optional<qint64>> durationDays;
    Value<std::optional<double>> weightKg;
    Value<std::optional<QString>> notes;
    Value<QList<HealthAttachment>> attachmentsJson;
    Value<QDateTime> createdAt;
    Value<QDateTime> updatedAt;

    // The entries an insert must give, as plain values; every other entry absent.
    static HealthRecordsCompanion insert(QString id, QString catId, HealthRecordType type, QDateTime date, QDateTime createdAt, QDateTime updatedAt);

    // The present entries in column order, as they are bound. Throws StorageError when
    // a value has no stored form.
    ColumnValues toColumns() const;
    QString toString() const;
};
