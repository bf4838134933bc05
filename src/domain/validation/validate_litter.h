#pragma once

#include "domain/models/enum_names.h"
#include "domain/models/litter.h"

#include <QDateTime>
#include <QList>

// Failed rules, in this order.
KESTOVA_ENUM(LitterValidationError, sireIsDam, futureKitteningDate);

// The rules the record breaks, in rule order; empty when it may be saved.
// Date rules compare full date-times with now.
QList<LitterValidationError> validateLitter(const Litter& litter,
                                            const QDateTime& now = QDateTime::currentDateTime());
