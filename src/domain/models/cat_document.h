#pragma once

#include "domain/models/cat_document_category.h"

#include <QDateTime>
#include <QString>

#include <optional>

// A filed document, optionally about one cat. fileReference is a note on where the
// file is found; the file itself is not stored.
struct CatDocument {
    QString id = {};
    QString title = {};
    CatDocumentCategory category = CatDocumentCategory::other;
    std::optional<QString> catId = {};
    QDateTime date = {};
    std::optional<QString> fileReference = {};
    std::optional<QString> notes = {};
    QDateTime createdAt = {};
    QDateTime updatedAt = {};
};
