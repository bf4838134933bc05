/*
 * Names the kinds of health event; a new HealthRecord starts as veterinaryVisit, not as other.
 */
#pragma once

#include "domain/models/enum_names.h"

KESTOVA_ENUM(HealthRecordType,
             veterinaryVisit, vaccination, deworming, parasitePrevention, dentalCare, surgery,
             laboratoryResult, imaging, specialistReport, orthopedicExam, eyeExam, cardiacExam,
             other);
