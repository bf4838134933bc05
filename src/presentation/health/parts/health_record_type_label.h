#pragma once

#include "domain/models/health_record_type.h"

#include <QString>

class AppLocalizations;

// The localized name of a health record type.
QString healthRecordTypeLabel(const AppLocalizations& l, HealthRecordType type);
