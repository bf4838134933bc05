#pragma once

#include "domain/models/enum_names.h"
#include "domain/models/task.h"

#include <QDateTime>
#include <QList>

// Failed rules, in this order.
KESTOVA_ENUM(TaskValidationError, missingTitle);

// The rules the record breaks, in rule order; empty when it may be saved.
QList<TaskValidationError> validateTask(const Task& task);
