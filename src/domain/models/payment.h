/*
 * Record of money received, with optional links by id to a buyer and a kitten.
 */
#pragma once

#include "domain/models/payment_category.h"

#include <QDateTime>
#include <QString>

#include <optional>

// Money received, in the currency of the settings.
struct Payment {
    QString id = {};
    // Independent of kittenId: either, both or neither may be set.
    std::optional<QString> buyerId = {};
    std::optional<QString> kittenId = {};
    PaymentCategory category = PaymentCategory::other;
    double amount = 0.0;
    QDateTime date = {};
    std::optional<QString> notes = {};
    QDateTime createdAt = {};
    QDateTime updatedAt = {};
};
