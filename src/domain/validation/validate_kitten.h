#pragma once

#include "domain/models/enum_names.h"
#include "domain/models/kitten.h"

#include <QDateTime>
#include <QList>

// Failed rules, in this order.
KESTOVA_ENUM(KittenValidationError, missingIdentifier, invalidBirthWeight);

// The rules the record breaks, in rule order; empty when it may be saved.
QList<KittenValidationError> validateKitten(const Kitten& kitten);
