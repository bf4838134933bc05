#pragma once

#include "services/database/companion_value.h"
#include "services/database/table_info.h"

#include <QDateTime>
#include <QString>
#include <optional>

// An insert or update of "litters": each entry absent (left out) or present.
struct LittersCompanion {
    Value<QString> id;
    Value<QString> damId;
    Value<QString> sireId;
    Value<std::optional<QString>> breedingRecordId;
    Value<QDateTime> kitteningDate;
    Value<std::optional<QString>> breedId;
    Value<std::optional<QString>> notes;
    Value<QDateTime> createdAt;
    Value<QDateTime> updatedAt;

    // The entries an insert must give, as plain values; every other entry absent.
    static LittersCompanion insert(QString id, QString damId, QString sireId, QDateTime kitteningDate, QDateTime createdAt, QDateTime updatedAt);

    // The present entries in column order, as they are bound. Throws StorageError when
    // a value has no stored form.
    ColumnValues toColumns() const;
    QString toString() const;
};
