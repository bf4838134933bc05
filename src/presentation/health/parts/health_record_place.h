#pragma once

#include "domain/models/health_record_type.h"

// Where the record lists show a health record: screening results under "/health",
// routine care in one of the three tabs of "/vet-records". Every type has one place.
enum class HealthRecordPlace { screening, vetVisits, vetVaccinations, vetDewormings };

HealthRecordPlace healthRecordPlace(HealthRecordType type);
