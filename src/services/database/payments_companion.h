#pragma once

#include "domain/models/payment_category.h"
#include "services/database/companion_value.h"
#include "services/database/table_info.h"

#include <QDateTime>
#include <QString>
#include <optional>

// An insert or update of "payments": each entry absent (left out) or present.
struct PaymentsCompanion {
    Value<QString> id;
    Value<std::optional<QString>> buyerId;
    Value<std::optional<QString>> kittenId;
    Value<PaymentCategory> category;
    Value<double> amount;
    Value<QDateTime> date;
    Value<std::optional<QString>> notes;
    Value<QDateTime> createdAt;
    Value<QDateTime> updatedAt;

    // The entries an insert must give, as plain values; every other entry absent.
    static PaymentsCompanion insert(QString id, PaymentCategory category, double amount, QDateTime date, QDateTime createdAt, QDateTime updatedAt);

    // The present entries in column order, as they are bound. Throws StorageError when
    // a value has no stored form.
    ColumnValues toColumns() const;
    QString toString() const;
};
