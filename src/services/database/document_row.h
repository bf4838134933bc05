#pragma once

#include "domain/models/cat_document_category.h"

#include <QDateTime>
#include <QHashFunctions>
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

// One stored row of "documents", its fields in column order.
struct DocumentRow {
    QString id = {};
    QString title = {};
    CatDocumentCategory category = {};
    std::optional<QString> catId = {};
    QDateTime date = {};
    std::optional<QString> fileReference = {};
    std::optional<QString> notes = {};
    QDateTime createdAt = {};
    QDateTime updatedAt = {};

    bool operator==(const DocumentRow& other) const;
    // The fields by name; date-times as milliseconds since the epoch, JSON columns decoded.
    nlohmann::ordered_json toJson() const;
    QString toString() const;
};

size_t qHash(const DocumentRow& row, size_t seed = 0);
