#pragma once

#include "domain/models/health_attachment.h"
#include "domain/models/temperament_profile.h"
#include "domain/models/weight_entry.h"
#include "domain/models/welfare_review_profile.h"

#include <nlohmann/json.hpp>

// The nested values inside the cat, kitten and health-record objects of a backup, in the
// same JSON shapes as their database columns. Readers throw BackupRecordError.

nlohmann::ordered_json weightEntryToJson(const WeightEntry& entry);
void weightEntryToJson(const WeightEntry& entry, nlohmann::ordered_json& out);
WeightEntry weightEntryFromJson(const nlohmann::ordered_json& object);

nlohmann::ordered_json healthAttachmentToJson(const HealthAttachment& attachment);
void healthAttachmentToJson(const HealthAttachment& attachment, nlohmann::ordered_json& out);
HealthAttachment healthAttachmentFromJson(const nlohmann::ordered_json& object);

// All 16 axes and "generalNotes", always.
nlohmann::ordered_json temperamentProfileToJson(const TemperamentProfile& profile);
void temperamentProfileToJson(const TemperamentProfile& profile, nlohmann::ordered_json& out);
// A missing or null axis is notObserved without notes; an unknown rating is notObserved.
TemperamentProfile temperamentProfileFromJson(const nlohmann::ordered_json& object);

// All 15 concerns and "generalNotes", always.
nlohmann::ordered_json welfareReviewProfileToJson(const WelfareReviewProfile& profile);
void welfareReviewProfileToJson(const WelfareReviewProfile& profile, nlohmann::ordered_json& out);
// A missing or null concern is notAssessed without notes; an unknown status is notAssessed.
WelfareReviewProfile welfareReviewProfileFromJson(const nlohmann::ordered_json& object);
