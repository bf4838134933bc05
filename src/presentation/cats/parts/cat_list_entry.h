#pragma once

#include "domain/models/cat_summary.h"

#include <QString>

#include <optional>

// What the search compares of one cat, worked out once per delivered list when a search
// needs it rather than on every keystroke. The cat itself stays in the delivered list.
struct CatListEntry {
    QString registeredNameKey;            // lower-cased, not trimmed
    std::optional<QString> callNameKey;   // lower-cased; absent without a call name
    bool isFavorite = false;

    static CatListEntry from(const CatSummary& cat);
};
