#pragma once

#include "domain/models/blood_type.h"
#include "domain/models/ni_risk.h"

// The risk of neonatal isoerythrolysis for the kittens of a dam and a sire.
NiRisk neonatalIsoerythrolysisRisk(BloodType dam, BloodType sire);
