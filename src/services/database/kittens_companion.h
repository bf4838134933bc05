#pragma once

#include "domain/models/kitten_placement_status.h"
#include "domain/models/sex.h"
#include "domain/models/weight_entry.h"
#include "services/database/companion_value.h"
#include "services/database/table_info.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

// An insert or update of "kittens": each entry absent (left out) or present.
struct KittensCompanion {
    Value<QString> id;
    Value<QString> litterId;
    Value<QString> identifier;
    Value<Sex> sex;
    Value<std::optional<QString>> color;
    Value<std::optional<QString>> markings;
    Value<std::optional<double>> birthWeightKg;
    Value<QList<WeightEntry>> weightHistoryJson;
    Value<std::optional<QString>> microchipNumber;
    Value<std::optional<QString>> registrationNumber;
    Value<KittenPlacementStatus> placementStatus;
    Value<std::optional<QString>> buyerName;
    Value<std::optional<QString>> buyerContact;
    Value<std::optional<QString>> contractDocumentPath;
    Value<std::optional<QString>> buyerId;
    Value<std::optional<QString>> notes;
    Value<QDateTime> createdAt;
    Value<QDateTime> updatedAt;

    // The entries an insert must give, as plain values; every other entry absent.
    static KittensCompanion insert(QString id, QString litterId, QString identifier, Sex sex, KittenPlacementStatus placementStatus, QDateTime createdAt, QDateTime updatedAt);

    // The present entries in column order, as they are bound. Throws StorageError when
    // a value has no stored form.
    ColumnValues toColumns() const;
    QString toString() const;
};
