#pragma once

#include "domain/models/cat_document_category.h"
#include "services/database/companion_value.h"
#include "services/database/table_info.h"

#include <QDateTime>
#include <QString>
#include <optional>

// An insert or update of "documents": each entry absent (left out) or present.
struct DocumentsCompanion {
    Value<QString> id;
    Value<QString> title;
    Value<CatDocumentCategory> category;
    Value<std::optional<QString>> catId;
    Value<QDateTime> date;
    Value<std::optional<QString>> fileReference;
    Value<std::optional<QString>> notes;
    Value<QDateTime> createdAt;
    Value<QDateTime> updatedAt;

    // The entries an insert must give, as plain values; every other entry absent.
    static DocumentsCompanion insert(QString id, QString title, CatDocumentCategory category, QDateTime date, QDateTime createdAt, QDateTime updatedAt);

    // The present entries in column order, as they are bound. Throws StorageError when
    // a value has no stored form.
    ColumnValues toColumns() const;
    QString toString() const;
};
