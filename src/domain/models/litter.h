#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// The kittens born to a dam on one date. Note the order: dam before sire.
struct Litter {
    QString id = {};
    QString damId = {};
    QString sireId = {};
    std::optional<QString> breedingRecordId = {};
    QDateTime kitteningDate = {};
    std::optional<QString> breedId = {};
    std::optional<QString> notes = {};
    QDateTime createdAt = {};
    QDateTime updatedAt = {};
};
