#pragma once

#include "domain/models/mating_method.h"
#include "domain/models/pregnancy_confirmation_method.h"
#include "services/database/companion_value.h"
#include "services/database/table_info.h"

#include <QDateTime>
#include <QString>
#include <optional>

// An insert or update of "breeding_records": each entry absent (left out) or present.
struct BreedingRecordsCompanion {
    Value<QString> id;
    Value<QString> sireId;
    Value<QString> damId;
    Value<QDateTime> matingDate;
    Value<MatingMethod> matingMethod;
    Value<std::optional<QString>> progesteroneNotes;
    Value<bool> pregnancyConfirmed;
    Value<std::optional<QDateTime>> pregnancyConfirmedDate;
    Value<PregnancyConfirmationMethod> pregnancyConfirmationMethod;
    Value<std::optional<QDateTime>> estimatedDueDate;
    Value<std::optional<QDateTime>> kitteningDate;
    Value<std::optional<qint64>> liveBirths;
    Value<std::optional<qint64>> stillbirths;
    Value<std::optional<QString>> kitteningComplicationsNotes;
    Value<std::optional<QString>> generalNotes;
    Value<QDateTime> createdAt;
    Value<QDateTime> updatedAt;

    // The entries an insert must give, as plain values; every other entry absent.
    static BreedingRecordsCompanion insert(QString id, QString sireId, QString damId, QDateTime matingDate, MatingMethod matingMethod, PregnancyConfirmationMethod pregnancyConfirmationMethod, QDateTime createdAt, QDateTime updatedAt);

    // The present entries in column order, as they are bound. Throws StorageError when
    // a value has no stored form.
    ColumnValues toColumns() const;
    QString toString() const;
};
