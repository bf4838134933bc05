#pragma once

#include "services/database/companion_value.h"
#include "services/database/table_info.h"

#include <QDateTime>
#include <QString>
#include <optional>

// An insert or update of "buyers": each entry absent (left out) or present.
struct BuyersCompanion {
    Value<QString> id;
    Value<QString> name;
    Value<std::optional<QString>> email;
    Value<std::optional<QString>> phone;
    Value<std::optional<QString>> address;
    Value<std::optional<QString>> notes;
    Value<QDateTime> createdAt;
    Value<QDateTime> updatedAt;

    // The entries an insert must give, as plain values; every other entry absent.
    static BuyersCompanion insert(QString id, QString name, QDateTime createdAt, QDateTime updatedAt);

    // The present entries in column order, as they are bound. Throws StorageError when
    // a value has no stored form.
    ColumnValues toColumns() const;
    QString toString() const;
};
