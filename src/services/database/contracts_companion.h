#pragma once

#include "domain/models/contract_type.h"
#include "services/database/companion_value.h"
#include "services/database/table_info.h"

#include <QDateTime>
#include <QString>
#include <optional>

// An insert or update of "contracts": each entry absent (left out) or present.
struct ContractsCompanion {
    Value<QString> id;
    Value<ContractType> type;
    Value<QDateTime> date;
    Value<std::optional<QString>> buyerId;
    Value<std::optional<QString>> kittenId;
    Value<bool> isSigned;
    Value<std::optional<double>> purchasePrice;
    Value<std::optional<QString>> notes;
    Value<QDateTime> createdAt;
    Value<QDateTime> updatedAt;

    // The entries an insert must give, as plain values; every other entry absent.
    static ContractsCompanion insert(QString id, ContractType type, QDateTime date, QDateTime createdAt, QDateTime updatedAt);

    // The present entries in column order, as they are bound. Throws StorageError when
    // a value has no stored form.
    ColumnValues toColumns() const;
    QString toString() const;
};
