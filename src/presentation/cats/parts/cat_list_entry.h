#pragma once

#include "domain/models/cat.h"

#include <QDate>
#include <QString>

#include <optional>

// One cat as the list holds it: the record plus what the search and the row need,
// worked out once per delivered list rather than on every keystroke or paint.
struct CatListEntry {
    Cat cat;
    QString registeredNameKey;            // lower-cased, not trimmed
    std::optional<QString> callNameKey;   // lower-cased; absent without a call name
    QString title;                        // the display name
    std::optional<int> ageInYears;        // as of the day the list was delivered

    static CatListEntry from(const Cat& cat, const QDate& today);
};
