#pragma once

#include "domain/models/enum_names.h"
#include "domain/models/cat.h"

#include <QDateTime>
#include <QList>

// Failed rules, in this order.
KESTOVA_ENUM(CatValidationError,
             missingRegisteredName, futureDateOfBirth, invalidBodyConditionScore, invalidHeight,
             catIsOwnParent);

// The rules the record breaks, in rule order; empty when it may be saved.
// Date rules compare full date-times with now.
QList<CatValidationError> validateCat(const Cat& cat, const QDateTime& now = QDateTime::currentDateTime());
