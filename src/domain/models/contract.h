#pragma once

#include "domain/models/contract_type.h"

#include <QDateTime>
#include <QString>

#include <optional>

// A sale or breeding agreement. isSigned is stored and exchanged as "signed".
struct Contract {
    QString id = {};
    ContractType type = ContractType::other;
    QDateTime date = {};
    std::optional<QString> buyerId = {};
    std::optional<QString> kittenId = {};
    bool isSigned = false;
    std::optional<double> purchasePrice = {};
    std::optional<QString> notes = {};
    QDateTime createdAt = {};
    QDateTime updatedAt = {};
};
