#pragma once

#include "domain/models/cat.h"

#include <QDate>
#include <QString>

#include <optional>

// What the search and the row need of one cat, worked out once per delivered list rather
// than on every keystroke or paint. The cat itself stays in the delivered list.
struct CatListEntry {
    QString registeredNameKey;            // lower-cased, not trimmed
    std::optional<QString> callNameKey;   // lower-cased; absent without a call name
    std::optional<int> ageInYears;        // as of the day the list was delivered
    bool isFavorite = false;

    static CatListEntry from(const Cat& cat, const QDate& today);
};
